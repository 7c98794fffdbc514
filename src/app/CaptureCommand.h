#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace talvero::app {

// Draws the current frame and writes it as an RGB PNG to path (replacing a file there). False
// with a reason in error when the frame cannot be encoded or the file written.
bool runCaptureCommand(platform::Engine& engine, const std::string& path, std::string& error);

} // namespace talvero::app
