/*
 * Checks how a swipe speed is sorted into an animation speed step. Each row writes the static
 * TouchHandler::swipeSpeed, steps one frame and reads the chosen step, then runs past a short
 * delay and reads what the Animator received. The world and its components are built anew for each
 * row.
 */
#include "customise/behaviours/gestures/swipeSpeedUpdate.h"
#include "customise/behaviours/gestures/TouchHandler.h"
#include "platform/anim/Animator.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using talvero::swipeSpeedUpdate;
using talvero::TouchHandler;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

struct SpeedCase {
    const char* label;
    float swipeSpeed;
    float step; // the animation speed step it leaves (5 stands for the one before)
};

class SwipeSpeedSteps : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SwipeSpeedSteps, SetsTheStepAndPlaysTheSwipeAnimation) {
    TestWorld world;
    auto& cube = world->createObject("cube");
    auto& anim = cube.addComponent<platform::Animator>();
    anim.addState("Idle");
    anim.addState("CubeSwipeTest");
    auto& update = world->createObject("swipeSpeed").addComponent<swipeSpeedUpdate>();
    update.test_Anim = &anim;
    // A row that expects 5 thus shows that the frame left the step alone, since the rows that do
    // pick one expect 3, 8, 10 or 30.
    update.speed = 5;
    TouchHandler::swipeSpeed = GetParam().swipeSpeed;
    world.step();
    EXPECT_EQ(update.swipeSpeedAnimChange, GetParam().swipeSpeed);
    EXPECT_EQ(update.speed, GetParam().step);
    EXPECT_NE(anim.currentState(), "CubeSwipeTest"); // the animation waits 0.1 s
    world.runFor(0.15);
    EXPECT_EQ(anim.getFloat("VarAnimSpeed"), GetParam().step);
    EXPECT_EQ(anim.currentState(), "CubeSwipeTest");
}

// The speeds 20, 80, 140 and 200 lie on the edges between bands and pick no step: 21 gives 3, yet
// 80 keeps 5.
INSTANTIATE_TEST_SUITE_P(Speeds, SwipeSpeedSteps,
                         ::testing::Values(SpeedCase{"Still", 0, 5}, SpeedCase{"Twenty", 20, 5},
                                           SpeedCase{"Slow", 21, 3}, SpeedCase{"Eighty", 80, 5},
                                           SpeedCase{"Medium", 100, 8},
                                           SpeedCase{"OneForty", 140, 5},
                                           SpeedCase{"Fast", 150, 10},
                                           SpeedCase{"TwoHundred", 200, 5},
                                           SpeedCase{"Fling", 500, 30}),
                         testing_support::byLabel);

} // namespace
