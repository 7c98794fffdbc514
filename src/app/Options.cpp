#include "app/Options.h"

#include "platform/io/Files.h"

#include <cstdlib>
#include <fmt/format.h>

namespace talvero::app {

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs a value", a);
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script))
                return std::nullopt;
        } else if (a == "--settings") {
            if (!value(o.settings))
                return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene))
                return std::nullopt;
        } else if (a == "--size") {
            std::string s;
            if (!value(s))
                return std::nullopt;
            int w = 0, h = 0;
            char x = 0;
            if (std::sscanf(s.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = fmt::format("--size wants WxH, got \"{}\"", s);
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else {
            error = fmt::format("unknown argument \"{}\"", a);
            return std::nullopt;
        }
    }
    return o;
}

std::string usage() {
    return "usage: talvero [options]\n"
           "  --headless          run without a window (also when there is no display)\n"
           "  --script FILE       drive the app by a script, one command a line (headless)\n"
           "  --settings FILE     settings file (else $TALVERO_SETTINGS, else\n"
           "                      $XDG_CONFIG_HOME/talvero/settings.json)\n"
           "  --data-dir DIR      data folder (else $XDG_DATA_HOME/talvero, else\n"
           "                      ~/.local/share/talvero): preferences.json, device-id, gallery/\n"
           "  --size WxH          logical screen size, default 1080x1920\n"
           "  --scene NAME        start in this scene instead of \"Splash\"\n"
           "  --help              this text\n";
}

std::string resolveDataDir(const Options& options) {
    if (!options.dataDir.empty())
        return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return platform::files::join(xdg, "talvero");
    const char* home = std::getenv("HOME");
    return platform::files::join(platform::files::join(home && *home ? home : ".", ".local/share"),
                                 "talvero");
}

} // namespace talvero::app
