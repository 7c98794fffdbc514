/*
 * Sets the simulated gyroscope's attitude or rotation rate, steps the world and compares the
 * resulting rotations with ones worked out here. Three behaviours are covered: a camera that can
 * be recentred, a mover that turns the tagged player, and a demo object shown relative to a stored
 * zero. Sensor values are set before the first step, because the starting heading and the first
 * zero are taken then. Rotations are compared by the angle between them, with a small tolerance,
 * so that rounding does not matter.
 */
#include "customise/behaviours/cameras/GyroCamera.h"
#include "customise/behaviours/cameras/GyroMove.h"
#include "customise/behaviours/cameras/gyroDemo.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace talvero;
using platform::Quat;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// ---- GyroCamera: after Recenter() a still phone looks where the camera looked at start.

struct RecenterCase {
    const char* label;
    float startHeading;
    Vec3 attitude; // the phone's, as Euler degrees
};

class GyroCameraRecenter : public ::testing::TestWithParam<RecenterCase> {};

TEST_P(GyroCameraRecenter, HeadingReturnsToTheStartOne) {
    const RecenterCase& c = GetParam();
    // Attitude and starting heading are both in place before the first step, in which the
    // behaviour records its initial angle.
    TestWorld world;
    world->input().gyroAttitude = Quat::euler(c.attitude);
    auto& o = world->createObject("Main Camera");
    o.transform().setEulerAngles({0, c.startHeading, 0});
    auto& cam = o.addComponent<GyroCamera>();
    world.step();
    EXPECT_TRUE(world->input().gyroEnabled);
    // The recorded angle lies in the range from 0 to 360, so a start heading of -45 is expected as
    // 315.
    EXPECT_NEAR(cam.initialYAngle, platform::wrapAngle360(c.startHeading), 1e-3f);
    cam.Recenter();
    world.step();
    // The difference is taken around the circle: 315 and -45 are the same heading and must count
    // as 0 apart, not 360.
    EXPECT_NEAR(platform::deltaAngle(o.transform().eulerAngles().y, c.startHeading), 0.f, 0.05f);
    world.step(); // held still, it stays there
    EXPECT_NEAR(platform::deltaAngle(o.transform().eulerAngles().y, c.startHeading), 0.f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Phones, GyroCameraRecenter,
                         ::testing::Values(RecenterCase{"Flat", 0, {0, 0, 0}},
                                           RecenterCase{"TurnedCamera", 30, {0, 0, 0}},
                                           RecenterCase{"TurnedPhone", 0, {0, 0, 50}},
                                           RecenterCase{"BothTurned", -45, {10, 0, 120}}),
                         testing_support::byLabel);

// ---- GyroMove: the "Player" turns against the unbiased rate, in degrees, once a frame.

struct RateCase {
    const char* label;
    Vec3 rate;
    int frames;
};

class GyroMoveRates : public ::testing::TestWithParam<RateCase> {};

// Yaw at 2 for 10 frames ends at -20 degrees about y: the rate is applied as degrees per frame,
// with no scaling by frame time.
TEST_P(GyroMoveRates, TurnsThePlayerAgainstTheRateEachFrame) {
    const RateCase& c = GetParam();
    TestWorld world;
    world->input().gyroRotationRateUnbiased = c.rate;
    world->input().gyroRotationRate = {100, 100, 100}; // the biased rate is not used
    auto& player = world->createObject("ship");
    player.setTag("Player");
    world->createObject("gyro").addComponent<GyroMove>();
    world.step(c.frames);
    // Built up one frame at a time, because turns about several axes do not simply add up;
    // multiplying the rate by the frame count would give another rotation for AllAxes. Each turn
    // is multiplied on the right, in the same order as the behaviour's.
    Quat expected = Quat::identity();
    for (int i = 0; i < c.frames; ++i)
        expected = expected * Quat::euler(-c.rate.x, -c.rate.y, -c.rate.z);
    EXPECT_LT(Quat::angle(player.transform().rotation(), expected), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Rates, GyroMoveRates,
                         ::testing::Values(RateCase{"Still", {0, 0, 0}, 5},
                                           RateCase{"Yaw", {0, 2, 0}, 10},
                                           RateCase{"AllAxes", {1, -3, 0.5f}, 4}),
                         testing_support::byLabel);

// The rate is not zero, so an object that was turned by mistake would show it; the lack of the tag
// is what keeps this one still.
TEST(GyroMove, WithoutAPlayerDoesNothing) {
    TestWorld world;
    world->input().gyroRotationRateUnbiased = {1, 2, 3};
    auto& other = world->createObject("untagged");
    world->createObject("gyro").addComponent<GyroMove>();
    world.step(3);
    EXPECT_LT(Quat::angle(other.transform().rotation(), Quat::identity()), 1e-3f);
}

// ---- gyroDemo: the phone relative to the zero taken at start, re-zeroed by a touch.

struct ZeroCase {
    const char* label;
    Vec3 atStart, later; // the phone's attitude, Euler degrees
    bool touched;        // a finger is down in the later frame
    bool reZeroed;       // the later attitude becomes the zero
};

class GyroDemoZero : public ::testing::TestWithParam<ZeroCase> {};

// The first step takes the zero from `atStart`; the second shows the later attitude against it. In
// Turned the object gets the inverse of (20, 30, 0) times (20, 75, 10).
TEST_P(GyroDemoZero, ShowsThePhoneRelativeToItsZero) {
    const ZeroCase& c = GetParam();
    TestWorld world;
    auto& in = world->input();
    in.gyroAttitude = Quat::euler(c.atStart);
    auto& o = world->createObject("cube");
    auto& demo = o.addComponent<gyroDemo>();
    world.step();
    in.gyroAttitude = Quat::euler(c.later);
    if (c.touched)
        in.touchDown(0, {500, 500});
    world.step();
    Quat zero = Quat::euler(c.reZeroed ? c.later : c.atStart);
    EXPECT_LT(Quat::angle(demo.origin, zero), 0.05f);
    // When the later attitude became the zero, this product is the identity. That holds in the
    // very frame of the touch, so the behaviour must take the new zero before it turns the object.
    Quat expected = zero.inverse() * Quat::euler(c.later);
    EXPECT_LT(Quat::angle(o.transform().localRotation(), expected), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Attitudes, GyroDemoZero,
    ::testing::Values(ZeroCase{"Still", {20, 30, 0}, {20, 30, 0}, false, false},
                      ZeroCase{"Turned", {20, 30, 0}, {20, 75, 10}, false, false},
                      ZeroCase{"TouchReZeroes", {20, 30, 0}, {20, 75, 10}, true, true},
                      // An identity zero counts as none yet and is taken again.
                      ZeroCase{"IdentityStartIsTakenAgain", {0, 0, 0}, {0, 40, 0}, false, true}),
    testing_support::byLabel);

} // namespace
