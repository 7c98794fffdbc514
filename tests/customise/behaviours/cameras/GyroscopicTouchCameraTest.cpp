/*
 * Checks a camera that can be steered by dragging a finger or by the phone's attitude, including
 * the change from one to the other. The fixture connects the camera with a touch receiver that
 * hands it the finger to follow, and drags go through both. For the gyroscope, an attitude is
 * computed backwards from the view it should give, so a test can state the expected pitch and
 * heading directly. The remaining tests cover resetting, smoothing and a hand-over the camera is
 * not set up to accept.
 */
#include "customise/behaviours/cameras/GyroscopicTouchCamera.h"
#include "customise/behaviours/cameras/GyroTouchEventManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talvero;
using Brixolite::GyroscopicTouchCamera;
using platform::Quat;
using platform::Vec2;
using platform::wrapAngle180;
using testing_support::TestWorld;

namespace {

// The device attitude whose camera rotation (before any heading offset) is `raw`.
Quat attitudeFor(Quat raw) {
    // Undoes the conversion from phone to camera: flipping the signs of z and w again and turning
    // 90 degrees about x gives `raw` back. For the identity the result is about (-0.707, 0, 0,
    // -0.707).
    Quat a = Quat::euler(-90, 0, 0) * raw;
    return {a.x, a.y, -a.z, -a.w};
}

float angleBetween(Quat a, Quat b) {
    return Quat::angle(a, b);
}

class OrbitCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& o = world->createObject("Main Camera");
        cam = &o.addComponent<GyroscopicTouchCamera>();
        // Set before the first step and before any finger is handed over; without it the camera
        // warns and does not follow the receiver's finger.
        cam->useCustomTouchEventManager = true;
        receiver = &world->createObject("touchArea").addComponent<GyroTouchEventManager>();
        world.step();
    }

    // A drag of one finger handed over by the receiver, in steps of `step` pixels.
    void drag(Vec2 from, Vec2 step, int steps) {
        world->input().touchDown(0, from);
        world.step();
        receiver->OnPointerDown({0, from});
        Vec2 p = from;
        for (int i = 0; i < steps; ++i) {
            p += step;
            world->input().touchMove(0, p);
            world.step();
        }
        world->input().touchUp(0, p);
        world.step();
    }

    TestWorld world;
    GyroscopicTouchCamera* cam = nullptr;
    GyroTouchEventManager* receiver = nullptr;
};

struct PitchCase {
    const char* name;
    float stepY;
    float limit;
};

class PitchLimit : public OrbitCameraTest, public ::testing::WithParamInterface<PitchCase> {};

// At 5 degrees a pixel-second, 50 pixels in a frame of 1/60 s turn about 4.17 degrees, so 40
// frames ask for some 167 degrees and must stop at 80. Angles are wrapped because a pitch of -80
// can also read as 280.
TEST_P(PitchLimit, TouchViewStopsAtLimit) {
    drag({540, 960}, {0, GetParam().stepY}, 40);
    EXPECT_NEAR(wrapAngle180(cam->touchRotation.eulerAngles().x), GetParam().limit, 1e-3f);
    EXPECT_NEAR(wrapAngle180(cam->transform().eulerAngles().x), GetParam().limit, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, PitchLimit,
                         ::testing::Values(PitchCase{"UpTiltsDown", 50, 80},
                                           PitchCase{"DownTiltsUp", -50, -80}),
                         [](const auto& info) { return std::string(info.param.name); });

// If 350 were used as it reads, it would lie beyond the upper limit of 80 and the view would jump.
// Taken as -10, one pixel leads to about -9.917.
TEST_F(OrbitCameraTest, PitchReading350ContinuesFromMinus10) {
    cam->touchRotation = Quat::euler(350, 0, 0);
    drag({540, 960}, {0, 1}, 1);
    // One pixel at 5 degrees a pixel-second.
    EXPECT_NEAR(cam->newXRotation, -10 + 5.f / 60.f, 1e-3f);
}

// The phone's own heading of 30 must not appear in the view: the heading stays where the drag left
// it, while the pitch of 20 comes from the phone.
TEST_F(OrbitCameraTest, EnableGyroKeepsTouchViewHeading) {
    world->input().gyroAttitude = attitudeFor(Quat::euler(20, 30, 10));
    drag({540, 960}, {-30, 0}, 10); // turns the heading right
    float heading = cam->touchRotation.eulerAngles().y;
    ASSERT_GT(wrapAngle180(heading), 1.f);
    cam->EnableGyro();
    world.step(12);
    auto e = cam->transform().eulerAngles();
    EXPECT_NEAR(wrapAngle180(e.y - heading), 0.f, 0.05f);
    EXPECT_NEAR(wrapAngle180(e.x), 20.f, 0.05f); // pitch follows the phone
}

TEST_F(OrbitCameraTest, TareResetsTouchViewAndLeavesGyroOff) {
    // Starts as true, so the false checked below must have come through the callback.
    bool toggleOn = true;
    cam->toggle = [&](bool on) { toggleOn = on; };
    world->input().gyroAttitude = attitudeFor(Quat::euler(10, 50, 0));
    cam->EnableGyro();
    world.step(12);
    cam->Tare();
    EXPECT_FALSE(cam->isGyroActive);
    EXPECT_FALSE(toggleOn);
    EXPECT_EQ(cam->touchRotation, Quat::identity());
    world.step(12);
    EXPECT_LT(angleBetween(cam->transform().rotation(), Quat::identity()), 0.01f);
    // Switched on again, the gyroscope view starts looking straight ahead too.
    cam->EnableGyro();
    world.step(12);
    EXPECT_NEAR(wrapAngle180(cam->transform().eulerAngles().y), 0.f, 0.05f);
}

// With a single sample nothing else is in the sum, so a total of zero would have no direction to
// normalise. The components are tested one by one before the angle is looked at.
TEST_F(OrbitCameraTest, SmoothingFromIdentityStartStaysFinite) {
    // This attitude reads as the identity, which cancels the identity the sum starts from.
    world->input().gyroAttitude = attitudeFor(Quat::identity());
    cam->isSmooth = true;
    cam->SetSmoothingSamples(1);
    cam->EnableGyro();
    world.step(30);
    Quat s = cam->smoothedGyroRotation;
    ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) &&
                std::isfinite(s.w));
    EXPECT_LT(angleBetween(cam->transform().rotation(), Quat::identity()), 0.01f);
}

TEST_F(OrbitCameraTest, SmoothedViewChasesSteadyPhone) {
    Quat phone = Quat::euler(15, 40, 0);
    world->input().gyroAttitude = attitudeFor(phone);
    cam->isSmooth = true;
    cam->EnableGyro(); // heading kept: the view turns by pitch only
    // Read after EnableGyro(), which settles the offset. It cancels the phone's heading of 40,
    // leaving a pitch of 15 for the view to travel.
    Quat target = Quat::euler(0, cam->gyroYOffsetAmount, 0) * phone;
    world.step(1);
    float first = angleBetween(cam->transform().rotation(), target);
    world.step(120);
    float later = angleBetween(cam->transform().rotation(), target);
    EXPECT_GT(first, 1.f);
    // The identity the sum starts from leaves a small bias with 40 samples.
    EXPECT_LT(later, 1.f);
}

// The receiver still marks itself active on the camera, but the finger is not taken. The id 3
// appears nowhere else in the setup, so a match could come from this hand-over alone.
TEST_F(OrbitCameraTest, HandOverWithoutCustomManagerWarnsAndDoesNotFollow) {
    cam->useCustomTouchEventManager = false;
    world->input().touchDown(3, {100, 100});
    world.step();
    receiver->OnPointerDown({3, {100, 100}});
    EXPECT_TRUE(world.log.contains("useCustomTouchEventManager is set to false"));
    EXPECT_TRUE(cam->isCustomTouchEventManagerActive);
    EXPECT_NE(cam->fingerID, 3);
}

} // namespace
