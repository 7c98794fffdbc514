/*
 * Quaternion and transform results are compared with hand-worked vectors and angles, within small
 * tolerances. The cases fix the conventions that other code relies on: angles in degrees, x right,
 * y up, z forward, and products that apply the right-hand factor first. The transform test then
 * combines scale, rotation and position through a parent.
 */
#include "platform/core/Math.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Same rotation, whatever the sign of the quaternion.
void expectSameRotation(Quat a, Quat b) {
    EXPECT_NEAR(std::fabs(Quat::dot(a, b)), 1.f, 1e-4f);
}

// The two differ when an input angle lies outside 0 to 360 or when the same rotation has another
// reading.
struct EulerCase {
    Vec3 in;
    Vec3 readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, AnglesComeBackInRangeAndGiveTheSameRotation) {
    const auto& c = GetParam();
    Quat q = Quat::euler(c.in);
    Vec3 e = q.eulerAngles();
    // The tolerance is wider than the default because these are degrees recovered from a
    // quaternion.
    expectNear(e, c.readBack, 2e-2f);
    for (float v : {e.x, e.y, e.z}) {
        EXPECT_GE(v, 0.f);
        EXPECT_LT(v, 360.f);
    }
    expectSameRotation(Quat::euler(e), q);
}

// Negative angles gain a full turn, so -45 reads 315, and 370 drops to 10. Half a turn about x
// reads back as half a turn about y and z together, which is the same rotation.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerReadBack,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-90 + 1, 0, 0}, {271, 0, 0}}, EulerCase{{0, -45, 0}, {0, 315, 0}},
                      EulerCase{{0, 370, 0}, {0, 10, 0}}, EulerCase{{0, 0, -30}, {0, 0, 330}},
                      EulerCase{{180, 0, 0}, {0, 180, 180}},
                      EulerCase{{10, 200, -20}, {10, 200, 340}}));

TEST(QuatTest, EulerAppliesZThenXThenY) {
    Quat e = Quat::euler(20, 30, 40);
    Quat manual = Quat::angleAxis(30, Vec3::up()) * Quat::angleAxis(20, Vec3::right()) *
                  Quat::angleAxis(40, Vec3::forward());
    expectSameRotation(e, manual);
}

TEST(QuatTest, ProductTurnsByTheRightHandFactorFirst) {
    Quat yaw = Quat::angleAxis(90, Vec3::up());
    Quat pitch = Quat::angleAxis(90, Vec3::right());
    // Pitch first: forward tips down (positive x looks down), then the yaw leaves it there.
    expectNear((yaw * pitch) * Vec3::forward(), {0, -1, 0});
    // Yaw first: forward turns to the right, then the pitch leaves it there.
    expectNear((pitch * yaw) * Vec3::forward(), {1, 0, 0});
}

TEST(QuatTest, SlerpGoesHalfWayAndClampsAndTakesTheShortPath) {
    Quat a = Quat::identity(), b = Quat::angleAxis(90, Vec3::up());
    float h = std::sqrt(0.5f);
    expectNear(Quat::slerp(a, b, 0.5f) * Vec3::forward(), {h, 0, h});
    expectSameRotation(Quat::slerp(a, b, 2.f), b);
    // The same rotation as b with every sign flipped. Without taking the short path, half way
    // would be 135 degrees round the other way and forward would point back and left.
    Quat negB{-b.x, -b.y, -b.z, -b.w};
    expectNear(Quat::slerp(a, negB, 0.5f) * Vec3::forward(), {h, 0, h});
}

TEST(QuatTest, LookRotationPointsForwardAtTheTargetWithUpKept) {
    float h = std::sqrt(0.5f);
    // The direction need not have unit length: this one is about 1.41 long and the next one 5.
    Quat q = Quat::lookRotation({1, 0, 1});
    expectNear(q * Vec3::forward(), {h, 0, h});
    expectNear(q.eulerAngles(), {0, 45, 0});
    expectNear(Quat::lookRotation({0, 0, -5}).eulerAngles(), {0, 180, 0});
    // Looking up is a negative x angle.
    expectNear(Quat::lookRotation({0, 5, 5}).eulerAngles(), {315, 0, 0});
}

TEST(TransformTest, WorldMatrixComposesParentScaleRotationAndPosition) {
    testing_support::TestWorld world;
    auto& parent = world->createObject("parent");
    parent.transform().setLocalPosition({1, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = world->createObject("child", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and then
    // moved by the parent's (1, 0, 0).
    expectNear(child.transform().position(), {3, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    child.transform().lookAt({3, 0, -4});
    expectNear(child.transform().forward(), {0, 0, -1});
    // The angle is read in world space, so it is 180 although the parent is already turned by 90.
    expectNear(child.transform().eulerAngles(), {0, 180, 0});
}

} // namespace
