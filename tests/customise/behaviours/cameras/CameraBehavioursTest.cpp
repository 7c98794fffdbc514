/*
 * Drives the camera zoom, pinch scaling and rotation behaviours with simulated fingers, drags and
 * wheel turns, then checks the field of view, positions, scales and angles they leave. A test
 * builds a small world, adds the behaviour and steps one frame before sending input, so that the
 * behaviour has started. Whole gestures go through a text command that steps the world once per
 * gesture frame, while tests that need exact frames inject touches and step by hand. Expected
 * values sit at the behaviours' bounds or follow from a pixel count.
 */
#include "app/InputCommands.h"
#include "customise/behaviours/cameras/PinchToZoomTest1.h"
#include "customise/behaviours/cameras/PinchZoom.h"
#include "customise/behaviours/cameras/RotateCam.h"
#include "customise/behaviours/cameras/Zoom.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
// Lets the tests report a tap count the injection helpers do not set.
struct InputTestAccess {
    // Returned by reference, so a change made through it alters the touch the behaviours read in
    // the next frame.
    static std::vector<Touch>& touches(Input& in) { return in.touches_; }
};
} // namespace platform

using namespace talvero;
using platform::Vec2;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// Plays a whole gesture: the callback steps the world for each frame of the command and then calls
// `each`, which can sample values that are gone once the gesture ends. A failed command ends this
// helper but not the calling test, because ASSERT returns from the enclosing function alone.
void command(TestWorld& world, std::vector<std::string> args,
             const std::function<void()>& each = {}) {
    std::string error;
    ASSERT_TRUE(runInputCommand(*world, args, error, [&] {
        world.step();
        if (each)
            each();
    })) << error;
    // One more frame after the command has returned; `each` is not called for it.
    world.step();
}

// The position is set before the caller steps the world, so a behaviour added to this camera
// starts from it.
platform::SceneObject& mainCamera(TestWorld& world, Vec3 at = {}) {
    auto& o = world->createObject("Main Camera");
    o.setTag(platform::Camera::kMainTag);
    o.transform().setPosition(at);
    o.addComponent<platform::Camera>();
    return o;
}

struct ZoomCase {
    const char* label;
    float from, to; // finger separation
    float fov;      // where repeated pinching leaves the field of view
};

// One pinch here changes the finger separation by 600 pixels, or 60 degrees at ten pixels a
// degree, far more than the 8 degrees between 52 and 60. The repeats check that a view already at
// its bound stays there.
class ZoomBounds : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomBounds, RepeatedPinchesStayInBounds) {
    TestWorld world;
    auto& o = mainCamera(world, {0, 0, -10});
    auto& zoom = o.addComponent<Zoom>();
    world.step();
    for (int i = 0; i < 3; ++i)
        command(world, {"pinch", "540", "960", fmt::format("{}", GetParam().from),
                        fmt::format("{}", GetParam().to), "1"});
    EXPECT_FLOAT_EQ(zoom.cam->fieldOfView, GetParam().fov);
}

INSTANTIATE_TEST_SUITE_P(Pinches, ZoomBounds,
                         ::testing::Values(ZoomCase{"SpreadNarrowsTo52", 200, 800, 52},
                                           ZoomCase{"CloseWidensTo60", 800, 200, 60}),
                         testing_support::byLabel);

// The fingers start 200 pixels apart. The first frame with both down has no earlier separation to
// compare with, so the view stays at 58; moving one finger from 600 to 610 then takes off one
// degree.
TEST(ZoomTest, TenPixelsOfSpreadIsOneDegreeAndFirstFrameOnlyRecords) {
    TestWorld world;
    auto& o = mainCamera(world, {0, 0, -10});
    auto& zoom = o.addComponent<Zoom>();
    zoom.cam = o.getComponent<platform::Camera>();
    zoom.cam->fieldOfView = 58;
    world.step();
    auto& in = world->input();
    in.touchDown(0, {400, 900});
    in.touchDown(1, {600, 900});
    world.step();
    EXPECT_FLOAT_EQ(zoom.cam->fieldOfView, 58);
    in.touchMove(1, {610, 900});
    world.step();
    EXPECT_NEAR(zoom.cam->fieldOfView, 57, 1e-4f);
}

// The drag is diagonal, 700 pixels across and 1700 up, so a sideways part that leaked into the
// camera would show in x. Its length carries z from -10 to the bound at -18.
TEST(ZoomTest, DragDollyStaysInBoundsAndNeverMovesSideways) {
    TestWorld world;
    auto& o = mainCamera(world, {0, 0, -10});
    o.addComponent<Zoom>();
    world.step();
    command(world, {"drag", "200", "200", "900", "1900", "1"});
    EXPECT_FLOAT_EQ(o.transform().position().x, 0);
    EXPECT_FLOAT_EQ(o.transform().position().z, -18);
}

// Forty notches are sent so that the view reaches the bound of 52 and has to stay there. Touch
// support is switched off before the behaviour starts.
TEST(ZoomTest, MouseWheelZoomsWithinBoundsWithoutTouch) {
    TestWorld world;
    world->input().touchSupported = false;
    auto& o = mainCamera(world, {0, 0, -10});
    auto& zoom = o.addComponent<Zoom>();
    world.step();
    for (int i = 0; i < 40; ++i)
        command(world, {"wheel", "1"});
    EXPECT_FLOAT_EQ(zoom.cam->fieldOfView, 52);
}

// The plane stands away from the origin, so a scale about the wrong point, or a position that is
// not put back, shows up in the checks. The scale is read from `parentObject`, the pivot, and not
// from the plane itself.
class PinchToZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cam = mainCamera(world);
        cam.getComponent<platform::Camera>()->orthographic = true;
        plane = &world->createObject("plane");
        plane->transform().setPosition({0.5f, 0.25f, 5});
        pinch = &plane->addComponent<PinchToZoomTest1>();
        world.step();
    }
    Vec3 pivotScale() const { return pinch->parentObject->transform().localScale(); }

    TestWorld world;
    platform::SceneObject* plane = nullptr;
    PinchToZoomTest1* pinch = nullptr;
};

struct ScaleCase {
    const char* label;
    float from, to;
    float bound;
};

class PinchScaleBounds : public PinchToZoomTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PinchScaleBounds, ScaleStaysWithinBounds) {
    // Both start outside the allowed range, so the first sampled frame replaces them. Sampling
    // during the gesture matters because a pinch that ends below scale 1 springs back to 1, which
    // would hide the 0.5 it reached.
    float lo = 10, hi = 0;
    command(world,
            {"pinch", "540", "960", fmt::format("{}", GetParam().from),
             fmt::format("{}", GetParam().to), "1"},
            [&] {
                lo = std::min(lo, pivotScale().x);
                hi = std::max(hi, pivotScale().x);
            });
    EXPECT_GE(lo, 0.5f - 1e-6f);
    EXPECT_LE(hi, 1.1f + 1e-6f);
    // A bound below 1 is compared with the smallest scale seen, a bound above 1 with the largest:
    // 0.5 picks `lo`, 1.1 picks `hi`.
    EXPECT_FLOAT_EQ(GetParam().bound < 1 ? lo : hi, GetParam().bound);
}

INSTANTIATE_TEST_SUITE_P(Pinches, PinchScaleBounds,
                         ::testing::Values(ScaleCase{"InStopsAtHalf", 800, 100, 0.5f},
                                           ScaleCase{"OutStopsAt1_1", 100, 800, 1.1f}),
                         testing_support::byLabel);

TEST_F(PinchToZoomTest, PinchEndingZoomedOutPutsObjectBack) {
    Vec3 start = plane->transform().position();
    command(world, {"pinch", "300", "700", "800", "300", "0.5"});
    EXPECT_EQ(pivotScale(), Vec3(1, 1, 1));
    EXPECT_EQ(plane->transform().position(), start);
}

// Five steps of 20 pixels bring the fingers from 300 and 700 to 400 and 600, halving their
// separation. Finger 0 is still down when the scale returns to 1, so the reset cannot depend on
// all touches being gone.
TEST_F(PinchToZoomTest, LiftingSecondFingerWhileFirstStaysDownAlsoEndsPinch) {
    auto& in = world->input();
    in.touchDown(0, {300, 900});
    in.touchDown(1, {700, 900});
    world.step();
    for (int i = 1; i <= 5; ++i) {
        in.touchMove(0, {300.f + 20 * i, 900});
        in.touchMove(1, {700.f - 20 * i, 900});
        world.step();
    }
    ASSERT_LT(pivotScale().x, 1.f);
    in.touchUp(1, {600, 900});
    world.step();
    EXPECT_EQ(pivotScale(), Vec3(1, 1, 1));
}

// A pinch that ends enlarged keeps its scale, and its centre away from the middle of the screen
// also shifts the plane, so there is something to restore in both.
TEST_F(PinchToZoomTest, DoubleTapRestoresScaleAndPosition) {
    Vec3 start = plane->transform().position();
    command(world, {"pinch", "200", "300", "100", "700", "0.5"});
    ASSERT_GT(pivotScale().x, 1.f);
    ASSERT_NE(plane->transform().position(), start);
    world->input().touchDown(0, {500, 500});
    // Must come between the press and the step, because the behaviour reads the count during that
    // frame.
    platform::InputTestAccess::touches(world->input()).front().tapCount = 2;
    world.step();
    EXPECT_EQ(pivotScale(), Vec3(1, 1, 1));
    EXPECT_EQ(plane->transform().position(), start);
}

// Here no tap count is set by hand; the second press comes 0.1 seconds after the first tap and 5
// pixels beside it. The check in between shows that a single tap leaves the scale alone.
TEST_F(PinchToZoomTest, TwoQuickTapsRestoreButOneDoesNot) {
    Vec3 start = plane->transform().position();
    command(world, {"pinch", "200", "300", "100", "700", "0.5"});
    ASSERT_GT(pivotScale().x, 1.f);
    auto& in = world->input();
    in.touchDown(0, {500, 500});
    world.step();
    in.touchUp(0, {500, 500});
    world.step();
    ASSERT_GT(pivotScale().x, 1.f);
    world.runFor(0.1);
    in.touchDown(0, {505, 500});
    world.step();
    EXPECT_EQ(pivotScale(), Vec3(1, 1, 1));
    EXPECT_EQ(plane->transform().position(), start);
}

// `selectedObject` is static and outlasts a test, so it is cleared first, and again at the end
// before the world that owns the box goes away.
TEST(PinchZoomTest, SelectedObjectNeverShrinksPastSmallestScale) {
    TestWorld world;
    PinchZoom::selectedObject.reset();
    mainCamera(world);
    auto& box = world->createObject("box");
    box.transform().setPosition({0, 0, 10});
    box.addComponent<platform::BoxCollider>(Vec3{4, 4, 4});
    world->createObject("pinch").addComponent<PinchZoom>();
    world.step();
    command(world, {"pinch", "540", "960", "300", "340", "0.5"});
    EXPECT_EQ(PinchZoom::selectedObject.get(), &box);
    EXPECT_NEAR(box.transform().localScale().x, 41.f, 0.01f); // 40 pixels of spread
    // Closing by 500 pixels from a scale of 41 would go far below zero, so the result must be the
    // smallest scale.
    command(world, {"pinch", "540", "960", "600", "100", "0.5"});
    EXPECT_FLOAT_EQ(box.transform().localScale().y, kSmallestPinchScale);
    PinchZoom::selectedObject.reset();
}

// Both drags cover the same 540 pixels from the same starting point. Ending at 180 and not at 90
// shows that the second one adds to the stored angle.
TEST(RotateCamTest, SecondDragStartsFromAnglesOfFirst) {
    TestWorld world;
    auto& o = world->createObject("cam");
    auto& rc = o.addComponent<RotateCam>();
    world.step();
    command(world, {"drag", "100", "500", "640", "500", "0.2"}); // half the width: 90 degrees
    EXPECT_NEAR(rc.xAngle, 90, 1e-3f);
    command(world, {"drag", "100", "500", "640", "500", "0.2"});
    EXPECT_NEAR(rc.xAngle, 180, 1e-3f);
    EXPECT_NEAR(o.transform().eulerAngles().y, 180, 1e-2f);
}

} // namespace
