/*
 * Checks that swiping over an area turns a separate model, by loading a small scene, moving
 * simulated fingers frame by frame and reading the behaviour's pitch and yaw. A table of
 * single-finger drags covers direction, pitch limits, inversion, starting angles and an area
 * without an image. The last test puts two fingers down to show which of them is watched and what
 * happens when it lifts.
 */
#include "customise/behaviours/gestures/SwipeRotationPlayer.h"
#include "platform/ui/Image.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Quat;
using platform::Vec2;
using platform::Vec3;
using talvero::SwipeRotationPlayer;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// A scene as the customisers place the behaviour: a swipe area (with or without a UI image)
// turning a model.
struct SwipeScene {
    bool withImage = true;
    int invertPitch = 1;
    Vec3 startAngles{};

    // The model's angles are set before the behaviour runs its first frame, since the swipe
    // continues from them.
    void build(platform::Engine& e) const {
        auto& model = e.createObject("player");
        model.transform().setEulerAngles(startAngles);
        auto& area = e.createObject("swipeArea");
        if (withImage)
            area.addComponent<platform::Image>();
        auto& swipe = area.addComponent<SwipeRotationPlayer>();
        swipe.player = &model.transform();
        swipe.invertPitch = invertPitch;
    }
};

// Opens the scene and returns its behaviour.
SwipeRotationPlayer& open(TestWorld& world, const SwipeScene& scene) {
    // The scene is captured by value because the registry keeps the function, and the caller's
    // object may be a temporary. The returned reference belongs to the loaded scene and is valid
    // as long as that scene is.
    world->sceneRegistry().add("SwipeRotation", [scene](platform::Engine& e) { scene.build(e); });
    EXPECT_TRUE(world->loadSceneNow("SwipeRotation"));
    world.step();
    return *world->findComponent<SwipeRotationPlayer>(true);
}

struct SwipeCase {
    const char* label;
    SwipeScene scene;
    std::vector<Vec2> moves; // one finger's movement, one frame each
    float pitch, yaw;        // where the model ends, in degrees
};

class SwipeRotation : public ::testing::TestWithParam<SwipeCase> {};

// Each frame turns by pixels × 1/60 s × 100 degrees.
TEST_P(SwipeRotation, TurnsTheModelByTheWatchedFinger) {
    const SwipeCase& c = GetParam();
    TestWorld world;
    auto& swipe = open(world, c.scene);
    Vec2 at{540, 960};
    world->input().touchDown(0, at);
    // The press gets its own frame, so the finger is already being watched when the first movement
    // arrives.
    world.step();
    for (Vec2 d : c.moves) {
        at = at + d;
        world->input().touchMove(0, at);
        world.step();
    }
    world->input().touchUp(0, at);
    world.step();
    EXPECT_NEAR(swipe.pitch, c.pitch, 1e-3f);
    EXPECT_NEAR(swipe.yaw, c.yaw, 1e-3f);
    auto* model = world->findIncludingInactive("player");
    // The yaw field may pass a full turn while the rotation repeats: 750 degrees is the same
    // rotation as 30.
    EXPECT_LT(Quat::angle(model->transform().rotation(), Quat::euler(c.pitch, c.yaw, 0)), 0.01f);
    EXPECT_EQ(swipe.touch2Watch, 64); // the finger is up
}

// Worked through: 30 pixels right give 30 / 60 × 100 = 50 degrees of yaw, and 12 up give -20 of
// pitch. Two moves of 30 down would make 100 and stop at 80; 60 up would make -100 and stops at
// -80. Three moves of 150 right add up to 750, as yaw has no limit. Starting at yaw 20, 6 pixels
// add 10 and end at 30.
INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeRotation,
    ::testing::Values(SwipeCase{"RightRaisesYaw", {}, {{30, 0}}, 0, 50},
                      SwipeCase{"UpLowersPitch", {}, {{0, 12}}, -20, 0},
                      SwipeCase{"PitchStopsAt80", {}, {{0, -30}, {0, -30}}, 80, 0},
                      SwipeCase{"PitchStopsAtMinus80", {}, {{0, 60}}, -80, 0},
                      SwipeCase{"YawIsNotBounded", {}, {{150, 0}, {150, 0}, {150, 0}}, 0, 750},
                      SwipeCase{"InvertedTurnsBothTheOtherWay", {true, -1}, {{30, 12}}, 20, -50},
                      SwipeCase{
                          "StartsFromTheModelsAngles", {true, 1, {10, 20, 0}}, {{6, 0}}, 10, 30},
                      SwipeCase{"WithoutAnImageNothingTurns", {false}, {{30, 12}}, 0, 0}),
    testing_support::byLabel);

// Finger 0 moves 6 pixels and finger 1 moves 60. Were each applied once, yaw would be 10 + 100 =
// 110; it is 200 because every moving finger applies the watched finger's movement.
TEST(SwipeRotation, TwoMovingFingersApplyTheWatchedOneTwice) {
    TestWorld world;
    auto& swipe = open(world, {});
    world->input().touchDown(0, {300, 900});
    world.step();
    world->input().touchDown(1, {700, 900});
    world.step();
    // The second finger began last, so it is the watched one.
    ASSERT_EQ(swipe.touch2Watch, 1);
    world->input().touchMove(0, {306, 900});
    world->input().touchMove(1, {760, 900});
    world.step();
    EXPECT_NEAR(swipe.yaw, 2 * 60 / 60.f * 100, 1e-3f);
    world->input().touchUp(1, {760, 900});
    world.step();
    // 64 stands for no watched finger. Finger 0 is still down but does not take over, so its next
    // 54 pixels leave the yaw at 200.
    EXPECT_EQ(swipe.touch2Watch, 64);
    world->input().touchMove(0, {360, 900});
    world.step();
    EXPECT_NEAR(swipe.yaw, 200, 1e-3f); // no watched finger any more
}

} // namespace
