#pragma once

#include "platform/device/Analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace room_window_testing {

// Going forward from each step: where it lands and what it sends.
struct ForwardRow {
    const char* forward;
    int idAfter;
    const char* headerAfter;
    const char* key; // nullptr: no custom event
    const char* value;
};

// The checks every room window customiser's table meets going forward from its first step to
// the final screen: the step ids and headers, one event per step with its value, the level
// events, and the final screen. `pick` runs on the window step.
template <class W>
void walkForward(W& w, const std::vector<ForwardRow>& rows, const std::string& name,
                 const std::function<void(W&)>& pick) {
    using Event = platform::RecordingAnalytics::Event;
    using platform::AnalyticsKind;
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    EXPECT_EQ(w.header(), "Select Wall Color");
    ASSERT_EQ(w.events().size(), 1u);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, name, {}}));
    for (const ForwardRow& r : rows) {
        SCOPED_TRACE(r.forward);
        if (w.m().currentactivehierarchy == 2)
            pick(w);
        const size_t before = w.events().size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> sent(w.events().begin() + long(before), w.events().end());
        std::vector<Event> expected;
        if (r.key)
            expected.push_back({AnalyticsKind::Custom, name, {{r.key, r.value}}});
        if (std::string(r.headerAfter) == "Customization Successful")
            expected.push_back({AnalyticsKind::LevelComplete, name, {}});
        EXPECT_EQ(sent, expected);
    }
    EXPECT_TRUE(w.shown(w.m().Share));
    EXPECT_TRUE(w.shown(w.m()._FinalToMenu));
    EXPECT_FALSE(w.shown(w.m().Visualise));
    EXPECT_FALSE(w.m().interactive[10]->interactable());
    EXPECT_TRUE(w.m()._HouseAnim->enabled());
}

} // namespace room_window_testing
