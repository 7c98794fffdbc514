#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talvero::app {

struct Options {
    bool headless = false;
    bool help = false;
    std::string script;
    std::string settings;
    std::string dataDir;
    std::string scene;
    int width = 1080;
    int height = 1920;
};

// Parses argv; on a bad argument returns nullopt and sets error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();
// --data-dir, else $XDG_DATA_HOME/talvero, else ~/.local/share/talvero.
std::string resolveDataDir(const Options& options);

} // namespace talvero::app
