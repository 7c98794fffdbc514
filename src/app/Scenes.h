#pragma once

namespace platform {
class SceneRegistry;
}

namespace talvero::app {

// Every scene of the app by its system name.
void registerAllScenes(platform::SceneRegistry& registry);

} // namespace talvero::app
