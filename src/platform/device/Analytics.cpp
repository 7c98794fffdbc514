/*
 * Turns game events into one-line JSON records and appends them to a file in the data folder.
 * Callers go through analytics(), which gives the installed service or a stand-by that drops
 * events, so they need no null check. The desktop and recording versions share analyticsLine, so
 * the same event reads the same in both.
 */
#include "platform/device/Analytics.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/net/Json.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace platform {

namespace {

const char* kindName(AnalyticsKind kind) {
    switch (kind) {
    case AnalyticsKind::LevelStart:
        return "level_start";
    case AnalyticsKind::Custom:
        return "custom";
    case AnalyticsKind::LevelComplete:
        return "level_complete";
    }
    // Reached for a value outside the enumerators, which is then written as a custom event.
    return "custom";
}

// Used when no analytics is installed, so a screen never has to ask.
class DroppingAnalytics : public Analytics {
public:
    void levelStart(const std::string& name) override { drop(name); }
    void customEvent(const std::string& name, const AnalyticsValues&) override { drop(name); }
    void levelComplete(const std::string& name) override { drop(name); }

private:
    static void drop(const std::string& name) {
        log::debug("analytics: no service installed, event {} dropped", name);
    }
};

} // namespace

std::string analyticsLine(AnalyticsKind kind, const std::string& name,
                          const AnalyticsValues& values) {
    json::Value v = json::Value::object();
    v["kind"] = kindName(kind);
    v["name"] = name;
    json::Value map = json::Value::object();
    for (const auto& [key, value] : values)
        map[key] = value;
    v["values"] = std::move(map);
    // Indent -1 keeps the record on one line, with line breaks inside strings escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    return v.dump(-1, ' ', false, json::Value::error_handler_t::replace);
}

void DesktopAnalytics::levelStart(const std::string& name) {
    append(AnalyticsKind::LevelStart, name, {});
}
void DesktopAnalytics::customEvent(const std::string& name, const AnalyticsValues& values) {
    append(AnalyticsKind::Custom, name, values);
}
void DesktopAnalytics::levelComplete(const std::string& name) {
    append(AnalyticsKind::LevelComplete, name, {});
}

void DesktopAnalytics::append(AnalyticsKind kind, const std::string& name,
                              const AnalyticsValues& values) {
    std::string line = analyticsLine(kind, name, values);
    line += '\n';
    // Opened afresh for each event and created readable and writable by the owner alone. If this
    // fails, the event is logged as a warning and lost, and the game goes on.
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        log::warning("analytics: cannot open {}: {}", path_, std::strerror(errno));
        return;
    }
    // One write per line, so a line is never interleaved with another writer's.
    ssize_t n = ::write(fd, line.data(), line.size());
    // Catches both a partial write and the -1 of a failed one; neither is retried.
    if (n != ssize_t(line.size()))
        log::warning("analytics: short write to {}", path_);
    ::close(fd);
}

std::vector<std::string> RecordingAnalytics::lines() const {
    std::vector<std::string> out;
    out.reserve(events.size());
    for (const auto& e : events)
        out.push_back(analyticsLine(e.kind, e.name, e.values));
    return out;
}

Analytics& analytics(Engine& engine) {
    if (auto* a = engine.services().get<Analytics>())
        return *a;
    // One instance serves every engine, which works because it holds no state.
    static DroppingAnalytics dropping;
    return dropping;
}

void installDesktopAnalytics(Engine& engine, const std::string& dataFolder) {
    if (dataFolder.empty()) {
        log::warning("analytics: no data folder, events are not kept");
        return;
    }
    // The interface type is named explicitly because it is the look-up key; stored under
    // DesktopAnalytics, the service would not be found by get<Analytics>().
    engine.services().set<Analytics>(
        std::make_shared<DesktopAnalytics>(files::join(dataFolder, "analytics.jsonl")));
}

} // namespace platform
