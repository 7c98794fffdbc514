#pragma once

#include <string>
#include <vector>

namespace platform {
class SceneRegistry;
}

namespace talvero::app {

// Every scene name the app loads.
const std::vector<std::string>& loadedSceneNames();

// Registers a stand-in for each of those names that nothing registered yet: it shows the name
// and a button "placeholderBack" back to "Menu 1". Call it after every real registration.
void registerPlaceholders(platform::SceneRegistry& registry);

// Names whose registered builder is still a stand-in, in the order of loadedSceneNames().
std::vector<std::string> placeholderSceneNames(const platform::SceneRegistry& registry);

} // namespace talvero::app
