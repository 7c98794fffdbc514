#pragma once

#include "customise/common/steps/StepController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// Every reference of a customiser's step table is set by its scene: panels, buttons, hides and
// shows, default texts, event values, ticks with their animation states, reset texts, the
// edits' bars and panels, the colour edit's controls and the journey panel's states.
inline void checkStepTable(const talvero::steps::StepController& m) {
    for (const auto& step : m.table.steps) {
        SCOPED_TRACE(step.name);
        for (auto ref : {step.panel, step.back, step.forward})
            EXPECT_TRUE(ref && *ref);
        for (auto ref : step.hide)
            EXPECT_TRUE(*ref);
        for (auto ref : step.show)
            EXPECT_TRUE(*ref);
        for (const auto& d : step.defaults)
            EXPECT_TRUE(*d.text);
        if (step.eventValue)
            EXPECT_TRUE(*step.eventValue);
        if (step.tick.segment)
            EXPECT_TRUE(*step.tick.segment);
        if (step.tick.circle)
            EXPECT_TRUE(*step.tick.circle);
        if (step.tick.animation) {
            auto* a = (*step.tick.segment)->object().getComponent<platform::Animator>();
            ASSERT_TRUE(a);
            EXPECT_TRUE(a->state(step.tick.animation));
        }
    }
    for (const auto& r : m.table.resets)
        for (auto t : r.texts)
            EXPECT_TRUE(*t) << r.name;
    for (const auto& e : m.table.edits) {
        EXPECT_LT(size_t(e.bar), m.bottomChange.size());
        for (const auto& x : e.openHide)
            EXPECT_TRUE(*x.panel);
        for (auto ref : e.closeHide)
            EXPECT_TRUE(*ref);
    }
    for (auto ref : m.table.colourEdit.controls)
        EXPECT_TRUE(*ref);
    ASSERT_TRUE(m._rightPanelAnim);
    for (const char* s : {m.table.states.open, m.table.states.close, m.table.states.expand,
                          m.table.states.collapse})
        EXPECT_TRUE(m._rightPanelAnim->state(s)) << s;
    EXPECT_EQ(m.interactive.size(), 11u);
    EXPECT_EQ(m.bottomChange.size(), 7u);
    // As many block toggles and details as the table's blocks name.
    size_t toggles = 0, details = 0;
    for (const auto& b : m.table.blocks) {
        toggles = std::max({toggles, size_t(b.expand) + 1, size_t(b.collapse) + 1});
        details = std::max(details, size_t(b.detail) + 1);
    }
    EXPECT_EQ(m.expandorcollapse.size(), toggles);
    EXPECT_EQ(m.scalePanels.size(), details);
    EXPECT_TRUE(m.BackgroundCanvas);
    EXPECT_TRUE(m.CurrentCircle.texture && m.PreviousCircle.texture);
}

} // namespace testing_support
