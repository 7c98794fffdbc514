/*
 * Declares the builders of the four environment menu scenes and the function that registers them
 * by name, after which the engine can load them like other scenes.
 */
#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

void buildCustomiseMenuScene(platform::Engine& engine);
void buildCustomiseMenuDoorScene(platform::Engine& engine);
void buildCustomiseMenu_ALScene(platform::Engine& engine);
void buildCustomiseMenuDoor_ALScene(platform::Engine& engine);

// "Live_MenuSel 1", "Live_MenuSelDoor", "Live_MenuSel_AL" and "Live_MenuSelDoor_AL".
void registerEnvironmentMenuScenes(platform::SceneRegistry& registry);

} // namespace talvero
