/*
 * Feeds finger presses into a world's input and checks how they are counted as single, double or
 * triple taps. A tap takes two frames, one with the finger down and one after it lifts, and its
 * count is read in between. The table varies the pause, distance, screen density and time scale
 * between presses; a separate test covers a press that moves before it lifts.
 */
#include "platform/input/Input.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using platform::Vec2;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// A finger down on `at`, one frame, up again, one frame; gives the tap count it was reported with.
int tap(TestWorld& world, Vec2 at, Vec2 liftAt) {
    auto& in = world->input();
    in.touchDown(0, at);
    world.step();
    // The count has to be read while the finger is still down. The -1 marks a frame that did not
    // show exactly one finger, and it matches no expected count.
    int count = in.touchCount() == 1 ? in.touch(0).tapCount : -1;
    in.touchUp(0, liftAt);
    world.step();
    return count;
}
int tap(TestWorld& world, Vec2 at) {
    return tap(world, at, at);
}

struct TapCase {
    const char* label;
    int taps;
    double gap;   // seconds between a finger-up and the next finger-down
    float offset; // pixels between taps, along x
    float dpi;    // of the screen; 0 is unknown
    double timeScale;
    int lastCount; // tap count of the last tap
};

class TapCounting : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCounting, CountsTapsLikeAPhone) {
    const TapCase& c = GetParam();
    TestWorld world;
    world->input().dpi = c.dpi;
    // With scale 0 the results must equal those at scale 1: a 0.1 s gap still gives 2 and a 0.5 s
    // gap gives 1. The pause is therefore measured in real time, not in stopped game time.
    world->setTimeScale(c.timeScale);
    world.step();
    int count = 0;
    for (int i = 0; i < c.taps; ++i) {
        if (i > 0)
            world.runFor(c.gap);
        // Each tap moves on from the one before: with an offset of 5 the third lands at x = 500 +
        // 5 * 2 = 510.
        count = tap(world, {500 + c.offset * float(i), 800});
    }
    EXPECT_EQ(count, c.lastCount);
}

// The permitted distance depends on the density: 30 pixels is too far at 160 dpi. With unknown
// density the limit lies between 45 and 55 pixels.
INSTANTIATE_TEST_SUITE_P(Input, TapCounting,
                         ::testing::Values(TapCase{"FirstTap", 1, 0, 0, 420, 1, 1},
                                           TapCase{"QuickSecondTap", 2, 0.1, 10, 420, 1, 2},
                                           TapCase{"SlowSecondTap", 2, 0.5, 0, 420, 1, 1},
                                           TapCase{"FarSecondTap", 2, 0.1, 200, 420, 1, 1},
                                           TapCase{"ThirdQuickTap", 3, 0.1, 5, 420, 1, 3},
                                           TapCase{"SlowWhileTimeIsStopped", 2, 0.5, 0, 420, 0, 1},
                                           TapCase{"QuickWhileTimeIsStopped", 2, 0.1, 0, 420, 0, 2},
                                           TapCase{"FarForALowDensityScreen", 2, 0.1, 30, 160, 1,
                                                   1},
                                           TapCase{"NearWithUnknownDensity", 2, 0.1, 45, 0, 1, 2},
                                           TapCase{"FarWithUnknownDensity", 2, 0.1, 55, 0, 1, 1}),
                         testing_support::byLabel);

TEST(TapCountingTest, FingerUpAfterADragStartsNoCount) {
    TestWorld world;
    world.step();
    // The finger travels 200 pixels before it lifts. The next tap lands on the lift point in good
    // time and still counts as 1, so a drag does not begin a series.
    EXPECT_EQ(tap(world, {500, 800}, {700, 800}), 1);
    world.runFor(0.1);
    EXPECT_EQ(tap(world, {700, 800}), 1);
}

} // namespace
