#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::app {

// The arguments of one script line after the command word. A non-last argument is a word or
// a double-quoted text; the last argument is the rest of the line (quotes around all of it
// are removed, so "" is an empty text).
class ScriptArgs {
public:
    explicit ScriptArgs(std::string_view text) : text_(text) {}
    // Next argument; false when there is none.
    bool next(std::string& out);
    // The rest of the line; false when it is empty.
    bool rest(std::string& out);
    bool atEnd() const;

private:
    std::string_view text_;
};

// What a command sees: the engine, the streams and the line, plus the helpers every command
// needs. Commands return false after fail() (or a message of their own on err).
class ScriptContext {
public:
    ScriptContext(platform::Engine& e, std::ostream& o, std::ostream& r)
        : engine(e), out(o), err(r) {}
    platform::Engine& engine;
    std::ostream& out;
    std::ostream& err;
    int line = 0;
    // Set by a command that must not end with the usual frame (`frames 0`).
    bool skipFrame = false;

    // One simulated frame; while outside work is pending it first waits up to 50 ms for it.
    void stepFrame();
    void stepFrames(int n);
    // Prints "line N: expected <expected>, found <found>" and returns false.
    bool fail(const std::string& expected, const std::string& found);
    // An object by name or Parent/Child path, active or not (null when there is none).
    platform::SceneObject* findObject(const std::string& pathOrName) const;
    // The text an object shows: an input's raw text, a dropdown's chosen option, a label's
    // text, else the first label below it.
    static std::string textOf(const platform::SceneObject& object);
};

// A command handler. The runner steps one frame after every command that returns true.
using ScriptCommand = std::function<bool(ScriptContext&, ScriptArgs&)>;
// Adds (or replaces) a command for every later run; other modules add their own this way.
void addScriptCommand(const std::string& name, ScriptCommand handler);
bool hasScriptCommand(const std::string& name);

// True when the first command of the script is `load` (the runner then skips the first scene).
bool scriptStartsWithLoad(const std::string& text);

// Runs a script against the engine; returns the process exit code (0 at the end of the
// script, 1 at the first unmet expectation or bad command).
int runScript(platform::Engine& engine, const std::string& path, std::ostream& out,
              std::ostream& err);
int runScriptText(platform::Engine& engine, const std::string& text, std::ostream& out,
                  std::ostream& err);

// The dump of active objects: one line per object, indented two spaces a level, with the
// text it shows in quotes.
void dumpObjects(const platform::Engine& engine, std::ostream& out);

} // namespace talvero::app
