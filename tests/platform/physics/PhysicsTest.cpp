/*
 * Checks ray casts and point queries against colliders placed in a small test world. The fixture's
 * box helper creates the objects, the tests then move, hide, scale or relayer them, and the
 * queries must return the nearest match or nothing. Objects stay on layer 0 unless a test says
 * otherwise, which the mask cases rely on.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {

struct PhysicsTest : ::testing::Test {
    TestWorld world{1000, 500};
    // Places an object with a default BoxCollider, which the distances below show to be one unit
    // wide and centred on the object: a box at z 5 has its face at 4.5.
    SceneObject& box(const char* name, Vec3 pos, int layer = 0) {
        auto& o = world->createObject(name);
        o.transform().setPosition(pos);
        o.setLayer(layer);
        o.addComponent<BoxCollider>();
        return o;
    }
};

TEST_F(PhysicsTest, RayHitsTheNearestBoxOnItsFace) {
    box("far", {0, 0, 10});
    auto& nearBox = box("near", {0, 0, 5});
    auto hit = raycast(*world, Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    // The far box is created first, so returning the first match found would fail here.
    EXPECT_EQ(hit->object, &nearBox);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->point, (Vec3{0, 0, 4.5f}));
    EXPECT_EQ(hit->normal, (Vec3{0, 0, -1}));
    EXPECT_EQ(raycastAll(*world, Ray({0, 0, 0}, {0, 0, 1})).size(), 2u);
}

TEST_F(PhysicsTest, MaskAndLengthLeaveBoxesOut) {
    box("near", {0, 0, 5}, 3);
    auto& farBox = box("far", {0, 0, 10});
    Ray ray({0, 0, 0}, {0, 0, 1});
    auto hit = raycast(*world, ray, kUnlimited, maskExcept({3}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &farBox);
    EXPECT_FALSE(raycast(*world, ray, 4.4f));
    EXPECT_TRUE(raycast(*world, ray, 4.5f));
    // With layer 3 masked out only the far box is left, and its face at 10 - 0.5 = 9.5 lies beyond
    // the length of 9.4. The two lines above show that a ray ending exactly on a face still hits.
    EXPECT_FALSE(raycast(*world, ray, 9.4f, ~layerBit(3)));
}

TEST_F(PhysicsTest, HiddenObjectsAndDisabledCollidersAreNotHit) {
    auto& a = box("a", {0, 0, 5});
    auto& b = box("b", {0, 0, 8});
    a.setActive(false);
    b.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(raycast(*world, Ray({0, 0, 0}, {0, 0, 1})));
}

TEST_F(PhysicsTest, TurnedScaledBoxWithCentreAndSize) {
    auto& o = box("wall", {0, 0, 10});
    o.transform().setEulerAngles({0, 90, 0});
    o.transform().setLocalScale({4, 1, 1});
    auto* c = o.getComponent<BoxCollider>();
    c->size = {1, 1, 2};
    c->centre = {0, 0, 1};
    // Object z now runs along world x: the box spans x 0..2, z 6..14 (local x scaled by 4).
    auto hit = raycast(*world, Ray({1, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    // The length along z is 1 * 4, centred on 10, so the near face is at 10 - 2 = 8.
    EXPECT_NEAR(hit->distance, 8.f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-4f);
    // The collider's centre moves the box to x 0..2. Without that offset it would span -1..1, and
    // this ray at x -0.5 would hit.
    EXPECT_FALSE(raycast(*world, Ray({-0.5f, 0, 0}, {0, 0, 1})));
}

TEST_F(PhysicsTest, RayFromInsideHitsAtDistanceZero) {
    box("room", {0, 0, 0});
    auto hit = raycast(*world, Ray({0.1f, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->distance, 0.f);
}

TEST_F(PhysicsTest, ScreenRayThroughTheCameraDefaultsTo100Units) {
    auto& cam = world->createObject("cam").addComponent<Camera>();
    cam.fieldOfView = 90;
    auto& target = box("target", {2, 1, 2});
    box("beyond", {0, 0, 150});
    auto hit = raycastFromScreen(cam, {750, 375});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &target);
    // The middle of the screen looks straight at the box at z 150, whose face at 149.5 is past the
    // default 100 units but within the 200 given next.
    EXPECT_FALSE(raycastFromScreen(cam, {500, 250}));
    EXPECT_TRUE(raycastFromScreen(cam, {500, 250}, kAllLayers, 200));
    EXPECT_FALSE(raycastFromScreen(cam, {750, 375}, ~layerBit(0)));
}

TEST(LayerMaskTest, LayerListsClearTheirBitsModulo32) {
    EXPECT_EQ(maskExcept({}), kAllLayers);
    // Layer 34 wraps to 34 - 32 = 2, so it clears the same bit as layer 2.
    EXPECT_EQ(maskExcept({1, 34}), ~(layerBit(1) | layerBit(2)));
    EXPECT_EQ(layerBit(31), 0x80000000u);
}

TEST_F(PhysicsTest, PointQueryFindsTheRectangleUnderAWorldPoint) {
    auto& parent = world->createObject("panel");
    parent.transform().setLocalScale({2, 2, 1});
    auto& o = world->createObject("button", &parent);
    o.transform().setLocalPosition({1, 1.5f, 0});
    o.addComponent<RectCollider2D>(Vec2{1, 0.5f});
    // World rectangle: centre (2, 3), size 2 × 1.
    auto hit = overlapPoint(*world, {2.9f, 3.4f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &o);
    EXPECT_EQ(hit->point, (Vec2{2.9f, 3.4f}));
    // The rectangle covers x 1..3 and y 2.5..3.5, so 3.1 misses on the right and 3.6 misses above,
    // while (2.9, 3.4) is just inside the corner.
    EXPECT_FALSE(overlapPoint(*world, {3.1f, 3}));
    EXPECT_FALSE(overlapPoint(*world, {2, 3.6f}));
    o.setLayer(5);
    EXPECT_FALSE(overlapPoint(*world, {2, 3}, maskExcept({5})));
    EXPECT_TRUE(overlapPoint(*world, {2, 3}, layerBit(5)));
}

} // namespace
