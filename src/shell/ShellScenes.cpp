/*
 * Ties scene names to the functions that build them, and creates the root objects that carry state
 * from one scene to the next.
 */
#include "shell/ShellScenes.h"

#include "shell/Statics_NonDestructables.h"

namespace talvero {

void registerShellScenes(platform::SceneRegistry& registry) {
    registry.add("Splash", buildSplashScene);
    registry.add("Menu 1", buildMenuManagerScene);
}

void addSurvivingObjects(platform::Engine& engine) {
    engine.createObject("Statics").addComponent<Statics>();
    engine.createObject("Statics_NonDestructables").addComponent<Statics_NonDestructables>();
}

} // namespace talvero
