/*
 * Sends log lines to stderr and to the registered sinks, all through one process-wide state. write
 * holds that state's mutex while it prints and calls the sinks, so lines from different threads
 * don't interleave, and a sink must not log or change the sink list itself. Capture is a sink that
 * stays registered for as long as the object lives.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform::log {
namespace {
struct State {
    std::mutex mutex;
    std::map<int, Sink> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    Level minimum = Level::Debug;
};
State& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static State s;
    return s;
}
const char* prefix(Level l) {
    switch (l) {
    case Level::Debug:
        return "debug";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}
} // namespace

int addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void setStderrEnabled(bool enabled) {
    state().stderrEnabled = enabled;
}
void setMinimumStderrLevel(Level level) {
    state().minimum = level;
}

void write(Level level, std::string text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    Line line{level, std::move(text)};
    // The minimum filters stderr only: with it at Warning, a Debug line still reaches the sinks.
    if (s.stderrEnabled && level >= s.minimum)
        std::fprintf(stderr, "[%s] %s\n", prefix(level), line.text.c_str());
    for (auto& [id, sink] : s.sinks)
        sink(line);
}

Capture::Capture() {
    id_ = addSink([this](const Line& l) { lines_.push_back(l); });
}
Capture::~Capture() {
    // The sink holds this, so it has to go before lines_ does.
    removeSink(id_);
}

bool Capture::contains(std::string_view needle) const {
    for (auto& l : lines_)
        if (l.text.find(needle) != std::string::npos)
            return true;
    return false;
}

std::string Capture::all() const {
    std::string out;
    for (auto& l : lines_) {
        out += l.text;
        out += '\n';
    }
    return out;
}

} // namespace platform::log
