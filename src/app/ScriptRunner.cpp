#include "app/ScriptRunner.h"

#include "platform/core/Engine.h"
#include "platform/io/Files.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace talvero::app {

namespace {
void stepFrame(platform::Engine& e) {
    if (e.outsideWorkPending())
        e.waitForOutsideWork(50);
    e.step();
}
} // namespace

int runScriptText(platform::Engine& engine, const std::string& text, std::ostream& out,
                  std::ostream& err) {
    (void)out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream ls(line);
        std::string cmd;
        ls >> cmd;
        if (cmd.empty() || cmd[0] == '#')
            continue;
        if (cmd == "frames") {
            int k = 0;
            ls >> k;
            for (int i = 0; i < k; ++i)
                stepFrame(engine);
            continue;
        }
        if (cmd == "wait") {
            double s = 0;
            ls >> s;
            int k = int(std::lround(60.0 * s));
            for (int i = 0; i < k; ++i)
                stepFrame(engine);
            continue;
        }
        err << "line " << n << ": unknown command \"" << cmd << "\"\n";
        return 1;
    }
    return 0;
}

int runScript(platform::Engine& engine, const std::string& path, std::ostream& out,
              std::ostream& err) {
    auto text = platform::files::readAll(path, 4u << 20);
    if (!text) {
        err << "cannot read script " << path << "\n";
        return 1;
    }
    return runScriptText(engine, *text, out, err);
}

} // namespace talvero::app
