#include "app/InputCommands.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace talvero {

namespace {

constexpr int kMaxFinger = 63;
constexpr double kMaxSeconds = 600;

bool number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool integer(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// Reads args[from..] as numbers; false names the first bad one in error.
bool numbers(const std::vector<std::string>& args, size_t from, size_t count,
             std::vector<float>& out, std::string& error) {
    out.clear();
    for (size_t i = from; i < from + count; ++i) {
        float v = 0;
        if (!number(args[i], v)) {
            error = fmt::format("{}: \"{}\" is not a number", args[0], args[i]);
            return false;
        }
        out.push_back(v);
    }
    return true;
}

bool usage(const std::vector<std::string>& args, size_t want, const char* form,
           std::string& error) {
    if (args.size() == want)
        return true;
    error = fmt::format("usage: {}", form);
    return false;
}

int framesFor(float seconds) {
    return std::max(1, int(std::lround(seconds * 60.0)));
}

bool seconds(float s, const std::string& cmd, std::string& error) {
    if (s >= 0 && s <= kMaxSeconds)
        return true;
    error = fmt::format("{}: seconds must be between 0 and {}", cmd, kMaxSeconds);
    return false;
}

} // namespace

bool isInputCommand(const std::string& name) {
    return name == "touch" || name == "drag" || name == "pinch" || name == "mouse" ||
           name == "wheel" || name == "gyro" || name == "gyro-rate";
}

bool runInputCommand(platform::Engine& engine, const std::vector<std::string>& args,
                     std::string& error, const std::function<void()>& stepFrame) {
    error.clear();
    if (args.empty() || !isInputCommand(args[0]))
        return false;
    auto& in = engine.input();
    const std::string& cmd = args[0];
    std::vector<float> v;
    auto step = [&] {
        if (stepFrame)
            stepFrame();
    };

    if (cmd == "touch") {
        if (!usage(args, 5, "touch <finger> down|move|up <x> <y>", error))
            return false;
        int finger = 0;
        if (!integer(args[1], finger) || finger < 0 || finger > kMaxFinger) {
            error = fmt::format("touch: finger must be 0 to {}", kMaxFinger);
            return false;
        }
        if (!numbers(args, 3, 2, v, error))
            return false;
        platform::Vec2 p{v[0], v[1]};
        if (args[2] == "down")
            in.touchDown(finger, p);
        else if (args[2] == "move")
            in.touchMove(finger, p);
        else if (args[2] == "up")
            in.touchUp(finger, p);
        else {
            error = "touch: expected down, move or up";
            return false;
        }
        return true;
    }
    if (cmd == "drag") {
        if (!usage(args, 6, "drag <x1> <y1> <x2> <y2> <seconds>", error) ||
            !numbers(args, 1, 5, v, error) || !seconds(v[4], cmd, error))
            return false;
        platform::Vec2 a{v[0], v[1]}, b{v[2], v[3]};
        in.touchDown(0, a);
        step();
        int n = framesFor(v[4]);
        for (int i = 1; i <= n; ++i) {
            in.touchMove(0, a + (b - a) * (float(i) / float(n)));
            step();
        }
        in.touchUp(0, b);
        return true;
    }
    if (cmd == "pinch") {
        if (!usage(args, 6, "pinch <x> <y> <from-distance> <to-distance> <seconds>", error) ||
            !numbers(args, 1, 5, v, error) || !seconds(v[4], cmd, error))
            return false;
        if (v[2] < 0 || v[3] < 0) {
            error = "pinch: distances must not be negative";
            return false;
        }
        platform::Vec2 c{v[0], v[1]};
        auto at = [&](float d) {
            return std::pair{c - platform::Vec2{d / 2, 0}, c + platform::Vec2{d / 2, 0}};
        };
        auto [a0, a1] = at(v[2]);
        in.touchDown(0, a0);
        in.touchDown(1, a1);
        step();
        int n = framesFor(v[4]);
        for (int i = 1; i <= n; ++i) {
            auto [p0, p1] = at(v[2] + (v[3] - v[2]) * (float(i) / float(n)));
            in.touchMove(0, p0);
            in.touchMove(1, p1);
            step();
        }
        auto [e0, e1] = at(v[3]);
        in.touchUp(0, e0);
        in.touchUp(1, e1);
        return true;
    }
    if (cmd == "mouse") {
        if (!usage(args, 4, "mouse <x> <y> down|up|move", error) || !numbers(args, 1, 2, v, error))
            return false;
        if (args[3] != "down" && args[3] != "up" && args[3] != "move") {
            error = "mouse: expected down, up or move";
            return false;
        }
        in.setMousePosition({v[0], v[1]});
        if (args[3] == "down")
            in.setMouseButton(0, true);
        else if (args[3] == "up")
            in.setMouseButton(0, false);
        return true;
    }
    if (cmd == "wheel") {
        if (!usage(args, 2, "wheel <delta>", error) || !numbers(args, 1, 1, v, error))
            return false;
        in.addWheel(v[0]);
        return true;
    }
    if (cmd == "gyro") {
        if (!usage(args, 5, "gyro <x> <y> <z> <w>", error) || !numbers(args, 1, 4, v, error))
            return false;
        in.gyroAttitude = {v[0], v[1], v[2], v[3]};
        return true;
    }
    // gyro-rate
    if (!usage(args, 4, "gyro-rate <x> <y> <z>", error) || !numbers(args, 1, 3, v, error))
        return false;
    in.gyroRotationRate = {v[0], v[1], v[2]};
    in.gyroRotationRateUnbiased = in.gyroRotationRate;
    return true;
}

} // namespace talvero
