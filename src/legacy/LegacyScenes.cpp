#include "legacy/LegacyScenes.h"

#include "customise/menus/EnvironmentMenuScenes.h"
#include "platform/core/Scene.h"

namespace talvero {

void registerLegacyScenes(platform::SceneRegistry& registry) {
    registry.add("MainMenu", buildLoadingScene);
    registry.add(kLegacyHomeScene, buildLoadingScene);
    registry.add("Visualise", buildVisualiseScene);
    registry.add("Visualise 1", buildCustomiseUiEnvironmentScene);
    registry.add("ARW", buildCustoMiseARWindScene);
    registry.add("WindowVisualisation", buildWindowVisualisationScene);
    registry.add("DoorVisualisationBal", buildDoorVisualisationScene);
    // The window-selection step goes back to the room choice; the window environment menu is
    // that choice.
    registry.add("Live_MenuSel", buildCustomiseMenuScene);
}

} // namespace talvero
