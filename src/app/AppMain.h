#pragma once

#include <functional>

namespace platform {
class SceneRegistry;
}

namespace talvero::app {

// Adds scenes beyond the app's own (a test binary's).
using SceneAdder = std::function<void(platform::SceneRegistry&)>;

// The whole app from its command line: settings, data folder, engine, scenes, then a script,
// the desktop window or a short headless run. Returns the process exit code.
int runApp(int argc, char** argv, const SceneAdder& addScenes = {});

} // namespace talvero::app
