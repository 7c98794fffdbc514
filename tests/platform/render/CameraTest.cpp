/*
 * Checks the camera's conversions between world, screen and viewport points, the rays it sends
 * through screen points, and the choice of the main camera. Points carry the distance in front of
 * the camera in z, which is what lets a screen point be turned back into a world point. The
 * fixture's simple angles and screen size keep the expected numbers easy to work out by hand.
 */
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A 90° camera at the origin on a 1000×500 screen: half height 1 at distance 1, aspect 2.
struct CameraTest : ::testing::Test {
    TestWorld world{1000, 500};
    Camera* camera = nullptr;
    void SetUp() override {
        auto& o = world->createObject("Main Camera");
        o.setTag(Camera::kMainTag);
        camera = &o.addComponent<Camera>();
        camera->fieldOfView = 90;
    }
};

TEST_F(CameraTest, MainCameraIsTheTaggedEnabledOne) {
    world->createObject("other").addComponent<Camera>();
    EXPECT_EQ(Camera::main(*world), camera);
    camera->setEnabled(false);
    // The untagged camera is still enabled, yet it does not step in for the disabled main one.
    EXPECT_EQ(Camera::main(*world), nullptr);
}

TEST_F(CameraTest, WorldToScreenHasOriginBottomLeftYUp) {
    // Straight ahead is the centre; up and right in the world are up and right on screen.
    expectNear(camera->worldToScreenPoint({0, 0, 5}), {500, 250, 5});
    // At distance 2 the view reaches 4 to the side and 2 up, so (2, 1) is halfway to both edges:
    // 500 + 250 = 750 and 250 + 125 = 375.
    expectNear(camera->worldToScreenPoint({2, 1, 2}), {750, 375, 2});
    expectNear(camera->worldToScreenPoint({-4, -2, 2}), {0, 0, 2});
    expectNear(camera->worldToViewportPoint({4, 2, 2}), {1, 1, 2});
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreenForAMovedTurnedCamera) {
    camera->transform().setPosition({1, 2, -3});
    camera->transform().setEulerAngles({10, 30, 0});
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, -1, 4}, Vec3{3, 2, 1}}) {
        Vec3 s = camera->worldToScreenPoint(p);
        expectNear(camera->screenToWorldPoint(s), p);
    }
}

TEST_F(CameraTest, ScreenAndViewportFollowTheCameraRectangle) {
    camera->viewport = {0.5f, 0, 0.5f, 1}; // right half of the screen
    expectNear(camera->screenToViewportPoint({750, 250, 1}), {0.5f, 0.5f, 1});
    expectNear(camera->viewportToScreenPoint({0, 1, 0}), {500, 500, 0});
    // The camera's rectangle is now 500 x 500 pixels, so the aspect drops from 2 to 1.
    EXPECT_FLOAT_EQ(camera->aspect(), 1.f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneThroughThePoint) {
    camera->transform().setPosition({0, 0, -10});
    Ray r = camera->screenPointToRay({750, 375});
    EXPECT_NEAR(r.origin.z, -10 + camera->nearClip, 1e-4f);
    // At distance 2 in front the point (750, 375) is (2, 1).
    expectNear(r.point((2 - camera->nearClip) / r.direction.z), {2, 1, -8});
    EXPECT_NEAR(r.direction.length(), 1.f, 1e-5f);
}

TEST_F(CameraTest, OrthographicScreenPointsMapLinearly) {
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // Half the height is 5 and the aspect is 2, so the right edge is at 10. The depth passes
    // through without spreading x and y.
    expectNear(camera->screenToWorldPoint({1000, 500, 0}), {10, 5, 0});
    expectNear(camera->screenToWorldPoint({0, 0, 3}), {-10, -5, 3});
    Ray r = camera->screenPointToRay({500, 250});
    expectNear(r.direction, {0, 0, 1});
}

} // namespace
