#pragma once

#include <iosfwd>
#include <string>

namespace platform {
class Engine;
}

namespace talvero::app {

// Runs a script against the engine; returns the process exit code (0 at the end of the
// script, 1 at the first unmet expectation or bad command).
int runScript(platform::Engine& engine, const std::string& path, std::ostream& out,
              std::ostream& err);
int runScriptText(platform::Engine& engine, const std::string& text, std::ostream& out,
                  std::ostream& err);

} // namespace talvero::app
