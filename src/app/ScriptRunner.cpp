#include "app/ScriptRunner.h"

#include "app/AppCommands.h"

#include "platform/core/Engine.h"
#include "platform/io/Files.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UserActions.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

namespace talvero::app {

using platform::SceneObject;

// ---- arguments

namespace {

void skipSpaces(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

} // namespace

bool ScriptArgs::atEnd() const {
    auto s = text_;
    skipSpaces(s);
    return s.empty();
}

bool ScriptArgs::next(std::string& out) {
    skipSpaces(text_);
    if (text_.empty())
        return false;
    if (text_.front() == '"') {
        auto close = text_.find('"', 1);
        if (close != std::string_view::npos) {
            out = std::string(text_.substr(1, close - 1));
            text_.remove_prefix(close + 1);
            return true;
        }
    }
    auto end = text_.find_first_of(" \t");
    out = std::string(text_.substr(0, end));
    text_.remove_prefix(end == std::string_view::npos ? text_.size() : end);
    return true;
}

bool ScriptArgs::rest(std::string& out) {
    skipSpaces(text_);
    auto s = text_;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    text_ = {};
    if (s.empty())
        return false;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    out = std::string(s);
    return true;
}

// ---- context

void ScriptContext::stepFrame() {
    platform::ui::stepFrame(engine);
}

void ScriptContext::stepFrames(int n) {
    for (int i = 0; i < n; ++i)
        stepFrame();
}

bool ScriptContext::fail(const std::string& expected, const std::string& found) {
    err << "line " << line << ": expected " << expected << ", found " << found << "\n";
    return false;
}

SceneObject* ScriptContext::findObject(const std::string& pathOrName) const {
    return platform::ui::findControl(engine, pathOrName);
}

std::string ScriptContext::textOf(const SceneObject& o) {
    if (auto* f = o.getComponent<platform::InputField>())
        return f->text();
    if (auto* d = o.getComponent<platform::Dropdown>()) {
        int v = d->value();
        return v >= 0 && v < int(d->options.size()) ? d->options[size_t(v)].text : "";
    }
    if (auto* l = o.getComponent<platform::TextLabel>())
        return l->text;
    if (auto* l = o.findInChildren<platform::TextLabel>(false))
        return l->text;
    return {};
}

// ---- commands

namespace {

std::map<std::string, ScriptCommand>& table() {
    static std::map<std::string, ScriptCommand> t;
    return t;
}

bool needArgs(ScriptContext& c, bool ok, const char* usage) {
    if (!ok)
        c.fail(usage, "too few arguments");
    return ok;
}

bool yesNo(ScriptContext& c, const std::string& word, bool& out) {
    if (word == "yes" || word == "no") {
        out = word == "yes";
        return true;
    }
    return c.fail("yes or no", quoted(word));
}

SceneObject* needObject(ScriptContext& c, const std::string& name) {
    auto* o = c.findObject(name);
    if (!o)
        c.fail("object " + quoted(name), "none");
    return o;
}

// The shared action, or its failure as the script's error line.
bool done(ScriptContext& c, const platform::ui::ActionFailure& f) {
    return f ? c.fail(f.expected, f.found) : true;
}

void registerBuiltins() {
    auto& t = table();
    t["load"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string name;
        if (!needArgs(c, a.rest(name), "load <scene>"))
            return false;
        if (!c.engine.sceneRegistry().contains(name))
            return c.fail("scene " + quoted(name), "no such scene");
        c.engine.loadScene(name);
        return true;
    };
    t["tap"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string name;
        if (!needArgs(c, a.rest(name), "tap <object>"))
            return false;
        return done(c, platform::ui::tap(c.engine, name, [&c] { c.stepFrame(); }));
    };
    t["type"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string name, text;
        if (!needArgs(c, a.next(name), "type <object> <text>"))
            return false;
        a.rest(text);
        return done(c, platform::ui::type(c.engine, name, text));
    };
    t["choose"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string name, index;
        if (!needArgs(c, a.next(name) && a.rest(index), "choose <dropdown> <index>"))
            return false;
        return done(c, platform::ui::choose(c.engine, name, index));
    };
    t["key"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string name;
        if (!needArgs(c, a.rest(name), "key <name>"))
            return false;
        name = platform::text::toLowerAscii(name);
        c.engine.input().pressKey(name);
        c.stepFrame();
        c.engine.input().releaseKey(name);
        return true;
    };
    t["wait"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string s;
        if (!needArgs(c, a.rest(s), "wait <seconds>"))
            return false;
        char* end = nullptr;
        double secs = std::strtod(s.c_str(), &end);
        if (*end != '\0' || !(secs >= 0) || secs > 86400)
            return c.fail("seconds", quoted(s));
        long n = std::lround(60.0 * secs);
        // The closing frame of the command is the last of them.
        c.stepFrames(int(n) - 1);
        c.skipFrame = n == 0;
        return true;
    };
    t["frames"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string s;
        if (!needArgs(c, a.rest(s), "frames <n>"))
            return false;
        char* end = nullptr;
        long n = std::strtol(s.c_str(), &end, 10);
        if (s.empty() || *end != '\0' || n < 0 || n > 10000000)
            return c.fail("a frame count", quoted(s));
        c.stepFrames(int(n) - 1);
        c.skipFrame = n == 0;
        return true;
    };
    t["dump"] = [](ScriptContext& c, ScriptArgs&) {
        dumpObjects(c.engine, c.out);
        return true;
    };
    t["expect"] = [](ScriptContext& c, ScriptArgs& a) {
        std::string what;
        if (!needArgs(c, a.next(what), "expect scene|text|active|interactable ..."))
            return false;
        if (what == "scene") {
            std::string name;
            a.rest(name);
            if (c.engine.sceneName() != name)
                return c.fail("scene " + quoted(name), "scene " + quoted(c.engine.sceneName()));
            return true;
        }
        if (what == "text") {
            std::string name, text;
            if (!needArgs(c, a.next(name), "expect text <object> <text>"))
                return false;
            a.rest(text);
            auto* o = needObject(c, name);
            if (!o)
                return false;
            std::string found = ScriptContext::textOf(*o);
            if (found != text)
                return c.fail("text " + quoted(text), quoted(found));
            return true;
        }
        if (what == "active" || what == "interactable") {
            std::string name, word;
            if (!needArgs(c, a.next(name) && a.rest(word),
                          "expect active|interactable <object> yes|no"))
                return false;
            bool want = false;
            if (!yesNo(c, word, want))
                return false;
            auto* o = c.findObject(name);
            bool have = false;
            if (what == "active") {
                have = o && o->activeInScene();
            } else {
                if (!o)
                    return c.fail("object " + quoted(name), "none");
                auto* s = o->getComponent<platform::Control>();
                auto g = platform::CanvasGroup::of(*o);
                have = s ? s->isInteractable()
                         : (o->activeInScene() && g.interactable && g.blocksInput);
            }
            if (have != want)
                return c.fail(fmt::format("{} {} {}", quoted(name), what, want ? "yes" : "no"),
                              have ? "yes" : "no");
            return true;
        }
        return c.fail("scene, text, active or interactable", quoted(what));
    };
}

void ensureBuiltins() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerBuiltins();
    registerAppCommands();
}

// Each active object with its text and, for a UI object, its screen rectangle: x and y of its
// top-left corner from the screen's top left, then its size, in screen pixels.
void dumpTree(const SceneObject& o, int depth, float screenHeight, std::ostream& out) {
    if (!o.activeFlag())
        return;
    out << std::string(size_t(depth) * 2, ' ') << o.name();
    std::string text;
    if (auto* f = o.getComponent<platform::InputField>())
        text = f->displayText(); // a password stays masked in the listing too
    else if (auto* l = o.getComponent<platform::TextLabel>(); l && l->enabled())
        text = l->text;
    if (!text.empty())
        out << " " << quoted(text);
    if (auto* r = o.getComponent<platform::RectArea>()) {
        const platform::ScreenRect s = r->screenRect();
        out << fmt::format(" @{},{} {}x{}", std::lround(s.x), std::lround(screenHeight - s.y - s.h),
                           std::lround(s.w), std::lround(s.h));
    }
    out << "\n";
    for (auto* c : o.children())
        dumpTree(*c, depth + 1, screenHeight, out);
}

} // namespace

void addScriptCommand(const std::string& name, ScriptCommand handler) {
    ensureBuiltins();
    table()[name] = std::move(handler);
}

bool hasScriptCommand(const std::string& name) {
    ensureBuiltins();
    return table().count(name) != 0;
}

void dumpObjects(const platform::Engine& engine, std::ostream& out) {
    const float h = float(const_cast<platform::Engine&>(engine).input().screenHeight);
    for (auto* r : engine.roots())
        dumpTree(*r, 0, h, out);
}

bool scriptStartsWithLoad(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ScriptArgs a(line);
        std::string cmd;
        if (!a.next(cmd) || cmd[0] == '#')
            continue;
        return cmd == "load";
    }
    return false;
}

int runScriptText(platform::Engine& engine, const std::string& text, std::ostream& out,
                  std::ostream& err) {
    ensureBuiltins();
    ScriptContext ctx(engine, out, err);
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        ScriptArgs args(line);
        std::string cmd;
        if (!args.next(cmd) || cmd[0] == '#')
            continue;
        ctx.line = n;
        auto it = table().find(cmd);
        if (it == table().end()) {
            ctx.fail("a command", quoted(cmd));
            return 1;
        }
        auto handler = it->second; // a command may add commands
        if (!handler(ctx, args))
            return 1;
        // `frames 0` and `wait 0` step nothing; every other command ends with one frame.
        if (ctx.skipFrame)
            ctx.skipFrame = false;
        else
            ctx.stepFrame();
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
