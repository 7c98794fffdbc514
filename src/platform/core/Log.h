#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Debug, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

// A sink receives every line; stderr is one, tests add their own to read what was logged.
using Sink = std::function<void(const Line&)>;
int addSink(Sink sink);
void removeSink(int id);
void setStderrEnabled(bool enabled);
void setMinimumStderrLevel(Level level);

void write(Level level, std::string text);

template <typename... Args> void debug(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void warning(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Collects lines while alive; tests scan it for secrets and expected messages.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    std::string all() const;
    void clear() { lines_.clear(); }

private:
    int id_;
    std::vector<Line> lines_;
};

} // namespace platform::log
