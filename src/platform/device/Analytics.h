#pragma once

// Analytics: a level start, a custom event with string values, a level completion. Calls return
// at once and their outcome is never reported back; a failed write is one log line.
//
//   platform::analytics(engine).customEvent("Customized_Window_Bedroom",
//                                           {{"WindowType", "Casement"}});
//
// The desktop writes one compact JSON object per line to analytics.jsonl in the data folder:
//   {"kind":"level_start","name":"...","values":{}}
//   {"kind":"custom","name":"...","values":{"WindowType":"Casement"}}
//   {"kind":"level_complete","name":"...","values":{}}
// Tests install RecordingAnalytics and read its events or lines.

#include <string>
#include <utility>
#include <vector>

namespace platform {

class Engine;

// Keys and values in the order the caller gives them.
using AnalyticsValues = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void levelStart(const std::string& name) = 0;
    virtual void customEvent(const std::string& name, const AnalyticsValues& values) = 0;
    virtual void levelComplete(const std::string& name) = 0;
};

enum class AnalyticsKind { LevelStart, Custom, LevelComplete };

// One event as the desktop file holds it, without the line end.
std::string analyticsLine(AnalyticsKind kind, const std::string& name,
                          const AnalyticsValues& values);

// Appends lines to one file (opened for each event, so nothing is held open across scenes).
class DesktopAnalytics : public Analytics {
public:
    explicit DesktopAnalytics(std::string filePath) : path_(std::move(filePath)) {}
    void levelStart(const std::string& name) override;
    void customEvent(const std::string& name, const AnalyticsValues& values) override;
    void levelComplete(const std::string& name) override;
    const std::string& path() const { return path_; }

private:
    void append(AnalyticsKind kind, const std::string& name, const AnalyticsValues& values);
    std::string path_;
};

// Keeps every event in order.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        AnalyticsKind kind;
        std::string name;
        AnalyticsValues values;
        bool operator==(const Event&) const = default;
    };
    void levelStart(const std::string& name) override {
        events.push_back({AnalyticsKind::LevelStart, name, {}});
    }
    void customEvent(const std::string& name, const AnalyticsValues& values) override {
        events.push_back({AnalyticsKind::Custom, name, values});
    }
    void levelComplete(const std::string& name) override {
        events.push_back({AnalyticsKind::LevelComplete, name, {}});
    }
    // The events as the desktop file would hold them.
    std::vector<std::string> lines() const;

    std::vector<Event> events;
};

// The installed analytics; without one, events go to a service that drops them with a debug line.
Analytics& analytics(Engine& engine);

// analytics.jsonl in the data folder; nothing is installed without a data folder.
void installDesktopAnalytics(Engine& engine, const std::string& dataFolder);

} // namespace platform
