#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/device/AppServices.h"
#include "platform/io/StoredPreferences.h"
#include "platform/ui/UserActions.h"

#include <functional>
#include <memory>

namespace testing_support {

// One engine on the simulated clock with in-memory preferences, recording app-services and
// analytics doubles and a log capture.
class TestWorld {
public:
    explicit TestWorld(int width = 1080, int height = 1920) {
        prefs = std::make_shared<platform::MemoryPreferences>();
        app = std::make_shared<platform::RecordingAppServices>();
        platform::EngineConfig cfg;
        cfg.clock = std::make_unique<platform::SimClock>(1.0 / 60.0);
        cfg.preferences = prefs;
        cfg.appServices = app;
        cfg.screenWidth = width;
        cfg.screenHeight = height;
        engine = std::make_unique<platform::Engine>(std::move(cfg));
        analytics = std::make_shared<platform::RecordingAnalytics>();
        engine->services().set<platform::Analytics>(analytics);
    }

    platform::Engine& operator*() { return *engine; }
    platform::Engine* operator->() { return engine.get(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            frame();
    }
    // Simulated seconds, at 60 frames a second.
    void runFor(double seconds) { step(int(seconds * 60.0 + 0.5)); }
    // Steps until the condition holds; false when maxFrames pass first.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition())
                return true;
            frame();
        }
        return condition();
    }

    std::shared_ptr<platform::MemoryPreferences> prefs;
    std::shared_ptr<platform::RecordingAppServices> app;
    std::shared_ptr<platform::RecordingAnalytics> analytics;
    platform::log::Capture log;
    std::unique_ptr<platform::Engine> engine;

private:
    void frame() {
        // The same frame as the headless runner's.
        platform::ui::stepFrame(*engine);
    }
};

} // namespace testing_support
