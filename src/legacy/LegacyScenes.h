#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

// The older home screen's scene, where the older screens' back buttons lead.
inline constexpr const char* kLegacyHomeScene = "Menu";

// "MainMenu" and "Menu" (the older home screen), "Visualise", "Visualise 1", "ARW",
// "WindowVisualisation", "DoorVisualisationBal" and "Live_MenuSel".
void registerLegacyScenes(platform::SceneRegistry& registry);

void buildLoadingScene(platform::Engine& engine);
void buildVisualiseScene(platform::Engine& engine);
void buildCustomiseUiEnvironmentScene(platform::Engine& engine);
void buildCustoMiseARWindScene(platform::Engine& engine);
void buildWindowVisualisationScene(platform::Engine& engine);
void buildDoorVisualisationScene(platform::Engine& engine);

} // namespace talvero
