/*
 * Runs one motion behaviour at a time for a fixed number of frames and compares the subject's
 * final position and rotation with the values its rule predicts. A table row supplies a function
 * that places the objects and adds the behaviour, and the shared test body then moves the pointer
 * and steps the world. A separate test covers an orbit whose target moves away after the first
 * frame, which the table can't express because its rows act only before the frames start.
 */
#include "customise/behaviours/cameras/MouseLook1.h"
#include "customise/behaviours/cameras/mouseRotate.h"
#include "customise/behaviours/motions/AutoMove.h"
#include "customise/behaviours/motions/AutoRotate.h"
#include "customise/behaviours/motions/Bilboard.h"
#include "customise/behaviours/motions/LookAtTarget.h"
#include "customise/behaviours/motions/ObjectRotation.h"
#include "customise/behaviours/motions/Rotate.h"
#include "customise/behaviours/motions/RotateAround.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using namespace talvero;
using platform::Quat;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// One behaviour on the object "subject" at the origin; a "target" object at (10, 0, 0) that
// the row may use. Where the subject is and how it is turned after the frames is the check.
struct MotionCase {
    const char* label;
    // Called once, before the first frame, with the target already at its place. It may move
    // either object or create more of them through the subject's engine.
    std::function<void(SceneObject& subject, SceneObject& target)> place;
    int frames;
    Vec2 mousePerFrame; // pointer movement each frame
    Vec3 position;
    Vec3 euler; // degrees, as Quat::euler
};

// AutoMove from a "start" object at the origin to the target.
std::function<void(SceneObject&, SceneObject&)> autoMove(float speed) {
    // The speed is captured by value because the lambda is kept in the table and called long after
    // autoMove has returned. The start object is created inside it, since the world it belongs to
    // exists only once the test runs.
    return [speed](SceneObject& s, SceneObject& t) {
        auto& m = s.addComponent<AutoMove>();
        m.PointStart = &s.engine().createObject("start");
        m.PointEnd = &t;
        m.Speed = speed;
    };
}

class MotionBehaviours : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionBehaviours, EndWhereTheirRuleSays) {
    const MotionCase& c = GetParam();
    TestWorld world;
    auto& target = world->createObject("target");
    target.transform().setPosition({10, 0, 0});
    auto& subject = world->createObject("subject");
    c.place(subject, target);
    // The input takes an absolute position, so the movement per frame is summed up here. With {3,
    // 1} over two frames the pointer is set to (3, 1) and then (6, 2).
    Vec2 mouse{};
    for (int i = 0; i < c.frames; ++i) {
        mouse = mouse + c.mousePerFrame;
        world->input().setMousePosition(mouse);
        world.step();
    }
    Vec3 p = subject.transform().position();
    EXPECT_NEAR(p.x, c.position.x, 1e-3f);
    EXPECT_NEAR(p.y, c.position.y, 1e-3f);
    EXPECT_NEAR(p.z, c.position.z, 1e-3f);
    // Rotations are compared as a whole because different Euler triples can mean the same turn,
    // such as -4 and 356 about x. The angles in the message are there for reading only.
    EXPECT_LT(Quat::angle(subject.transform().rotation(), Quat::euler(c.euler)), 0.05f)
        << "turned to " << subject.transform().eulerAngles().x << ", "
        << subject.transform().eulerAngles().y << ", " << subject.transform().eulerAngles().z;
}

// Sixty frames make one second, so a rate of 90 ends at 90 degrees. AutoMove covers its distance
// in one second at speed 1 and then returns: 30 frames give x = 5, 60 give 10 and 120 give 0. The
// pointer rows follow from degrees per pixel: mouseRotate turns 2, so (6, 2) becomes yaw 12 and
// pitch -4, while MouseLook1 turns 15, so three frames of 2 pixels would tilt by 90 and stop at
// 60.
INSTANTIATE_TEST_SUITE_P(
    Rules, MotionBehaviours,
    ::testing::Values(
        // The rate is taken as degrees a second.
        MotionCase{
            "RotateTurnsAboutZ",
            [](SceneObject& s, SceneObject&) { s.addComponent<Rotate>().rotationsPerMinute = 90; },
            60,
            {},
            {0, 0, 0},
            {0, 0, 90}},
        MotionCase{"RotateAroundOrbitsTheTargetsStartPoint",
                   [](SceneObject& s, SceneObject& t) {
                       // The subject starts 10 units from the target along z. A quarter turn in
                       // one second carries that offset from (0, 0, 10) to (10, 0, 0), which added
                       // to the target at (10, 0, 0) gives (20, 0, 0), and the subject itself
                       // turns by the same 90 degrees.
                       s.transform().setPosition({10, 0, 10});
                       auto& r = s.addComponent<RotateAround>();
                       r.Target = &t;
                       r.Speed = 90;
                   },
                   60,
                   {},
                   {20, 0, 0},
                   {0, 90, 0}},
        MotionCase{"AutoMoveIsAtTheEndAfterOneSecond", autoMove(1), 60, {}, {10, 0, 0}, {}},
        MotionCase{"AutoMoveIsHalfwayAfterHalfASecond", autoMove(1), 30, {}, {5, 0, 0}, {}},
        MotionCase{"AutoMoveIsBackAtTheStartAfterTwo", autoMove(1), 120, {}, {0, 0, 0}, {}},
        MotionCase{"AutoMoveAtTwiceTheSpeedIsBackAfterOne", autoMove(2), 60, {}, {0, 0, 0}, {}},
        MotionCase{"AutoRotateTurnsOnTheSetAxesOnly",
                   [](SceneObject& s, SceneObject&) {
                       auto& r = s.addComponent<AutoRotate>();
                       // Only the y axis is left on, by its default, so the 5 degrees of this row
                       // come from y alone.
                       r.RotateOnX = false;
                       r.RotateOnZ = false;
                   },
                   60,
                   {},
                   {0, 0, 0},
                   {0, 5, 0}},
        MotionCase{"ObjectRotationTurnsOneDegreeAFrame",
                   [](SceneObject& s, SceneObject&) { s.addComponent<ObjectRotation>(); },
                   1,
                   {},
                   {0, 0, 0},
                   {1, 1, 1}},
        // Looks at the target at its own height, then turns its back to it.
        MotionCase{
            "BilboardTurnsItsBackToTheTarget",
            [](SceneObject& s, SceneObject&) {
                // The behaviour is handed no reference, so it has to find this object itself. The
                // object stands at height 5, yet the expected pitch is 0, so the height is left
                // out; it lies along +z, where facing it would be yaw 0 and turning the back is
                // 180.
                s.engine().createObject("Target_Billboard").transform().setPosition({0, 5, 10});
                s.addComponent<Bilboard>();
            },
            1,
            {},
            {0, 0, 0},
            {0, 180, 0}},
        MotionCase{
            "LookAtTargetFacesIt",
            [](SceneObject& s, SceneObject& t) { s.addComponent<LookAtTarget>().target = &t; },
            1,
            {},
            {0, 0, 0},
            {0, 90, 0}},
        MotionCase{"MouseRotateTurnsByThePointer",
                   [](SceneObject& s, SceneObject&) { s.addComponent<mouseRotate>(); },
                   2,
                   {3, 1},
                   {0, 0, 0},
                   {-4, 12, 0}},
        MotionCase{"MouseLookNeverTiltsPast60",
                   [](SceneObject& s, SceneObject&) { s.addComponent<MouseLook1>(); },
                   3,
                   {0, 2},
                   {0, 0, 0},
                   {-60, 0, 0}},
        MotionCase{"MouseLookTurnsWithTheTilt",
                   [](SceneObject& s, SceneObject&) { s.addComponent<MouseLook1>(); },
                   1,
                   {1, 1},
                   {0, 0, 0},
                   {-15, 15, 0}},
        MotionCase{"MouseLookOnXNeverTilts",
                   [](SceneObject& s, SceneObject&) {
                       // The pointer also moves 10 pixels upwards, which would tilt the view in
                       // the default mode. Here only the 2 pixels sideways count, giving a yaw of
                       // 30.
                       s.addComponent<MouseLook1>().axes = MouseLook1::RotationAxes::MouseX;
                   },
                   1,
                   {2, 10},
                   {0, 0, 0},
                   {0, 30, 0}}),
    testing_support::byLabel);

TEST(RotateAround, KeepsOrbitingWhereTheTargetWasWhenItMoves) {
    TestWorld world;
    auto& target = world->createObject("target");
    auto& subject = world->createObject("subject");
    subject.transform().setPosition({0, 0, 10});
    auto& r = subject.addComponent<RotateAround>();
    r.Target = &target;
    r.Speed = 90;
    // One frame has to pass before the target moves, so that the behaviour can take the target's
    // position at the origin. The other 59 frames then complete the second.
    world.step();
    target.transform().setPosition({100, 0, 0});
    world.step(59);
    EXPECT_EQ(r.m_TargetPosition, Vec3(0, 0, 0));
    // The radius still measured from the origin shows that the orbit kept its old centre, although
    // the target is now 100 units away.
    EXPECT_NEAR(Vec3::distance(subject.transform().position(), {}), 10.f, 1e-3f);
}

} // namespace
