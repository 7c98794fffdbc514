/*
 * Connects script commands to the picture, capture and input modules. Each command reads its
 * arguments, runs the module's function on the script's engine and turns a false result into
 * ctx.fail with what was expected and what happened.
 */
#include "app/AppCommands.h"

#include "app/CaptureCommand.h"
#include "app/InputCommands.h"
#include "app/PickCommand.h"
#include "app/ScriptRunner.h"

#include <string>
#include <vector>

namespace talvero::app {

void registerAppCommands() {
    addScriptCommand("pick", [](ScriptContext& ctx, ScriptArgs& a) {
        std::string file, error;
        if (!a.rest(file))
            return ctx.fail("pick <file>", "no file");
        if (!runPickCommand(ctx.engine, file, error))
            return ctx.fail("a picture to answer the next pick", error);
        return true;
    });
    addScriptCommand("capture", [](ScriptContext& ctx, ScriptArgs& a) {
        std::string path, error;
        if (!a.rest(path))
            return ctx.fail("capture <file.png>", "no file");
        if (!runCaptureCommand(ctx.engine, path, error))
            return ctx.fail("a capture written to " + path, error);
        return true;
    });
    for (const char* name : {"touch", "drag", "pinch", "mouse", "wheel", "gyro", "gyro-rate"}) {
        std::string command = name;
        // The name is captured by value because the command runs after this loop has ended. It
        // also goes first in args, so the shared function knows which input to produce.
        addScriptCommand(command, [command](ScriptContext& ctx, ScriptArgs& a) {
            std::vector<std::string> args{command};
            std::string word;
            while (a.next(word))
                args.push_back(word);
            std::string error;
            // The callback lets an input command advance frames while it is still running. A
            // failure without a reason is reported as "none".
            if (!runInputCommand(ctx.engine, args, error, [&ctx] { ctx.stepFrame(); }))
                return ctx.fail(command + " with valid arguments", error.empty() ? "none" : error);
            return true;
        });
    }
}

} // namespace talvero::app
