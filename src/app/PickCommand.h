#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace talvero::app {

// `pick <file>`: the file answers the next gallery or camera pick. False, with the reason in
// error, when the file is not a usable picture or no desktop picker is installed.
bool runPickCommand(platform::Engine& engine, const std::string& file, std::string& error);

} // namespace talvero::app
