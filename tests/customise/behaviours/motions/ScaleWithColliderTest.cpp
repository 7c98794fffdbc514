/*
 * Simulates a two-finger pinch on the screen and checks which object ScaleWithCollider resizes and
 * by how much. Each row chooses whether the first finger lands on a box and whether another object
 * was selected beforehand, then changes the distance between the fingers. The touches go down,
 * move and lift in separate frames, and the scales are read after the last one.
 */
#include "customise/behaviours/motions/ScaleWithCollider.h"
#include "customise/behaviours/cameras/PinchZoom.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace talvero;
using platform::Vec2;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// Objects start at scale 1 and gain 1 for each pixel of spread: 300 to 340 gives 41, and 300 to
// 305 gives 6. Closing from 300 to 200 would give -99, so the smallest scale applies instead.
struct ScaleCase {
    const char* label;
    bool onBox;         // the first finger lies over the box (else over nothing)
    bool otherSelected; // the scene selected the other object beforehand
    float from, to;     // finger separation, pixels
    float box, other;   // their scales afterwards
};

class ScaleWithColliderPinch : public ::testing::TestWithParam<ScaleCase> {};

// Two fingers resize the selected object by the change of their distance in pixels.
TEST_P(ScaleWithColliderPinch, ResizesWhatIsSelected) {
    const ScaleCase& c = GetParam();
    TestWorld world;
    auto& cam = world->createObject("Main Camera");
    cam.setTag(platform::Camera::kMainTag);
    cam.addComponent<platform::Camera>();
    auto& box = world->createObject("box");
    box.transform().setPosition({0, 0, 10});
    box.addComponent<platform::BoxCollider>(Vec3{4, 4, 4});
    auto& other = world->createObject("other");
    auto& scaler = world->createObject("scaler").addComponent<ScaleWithCollider>();
    if (c.otherSelected)
        scaler.selectedObject = &other;
    world.step();

    Vec2 centre = c.onBox ? Vec2{540, 960} : Vec2{540, 1800};
    auto& in = world->input();
    in.touchDown(0, centre - Vec2{c.from / 2, 0});
    in.touchDown(1, centre + Vec2{c.from / 2, 0});
    // The fingers need a frame at their first distance, because the resize comes from the change
    // between that distance and the next.
    world.step();
    in.touchMove(0, centre - Vec2{c.to / 2, 0});
    in.touchMove(1, centre + Vec2{c.to / 2, 0});
    world.step();
    in.touchUp(0, centre - Vec2{c.to / 2, 0});
    in.touchUp(1, centre + Vec2{c.to / 2, 0});
    world.step();

    // The checks cover x and z on one object and y on the other, so a resize limited to one axis
    // would show up.
    EXPECT_NEAR(box.transform().localScale().x, c.box, 1e-3f);
    EXPECT_NEAR(box.transform().localScale().z, c.box, 1e-3f);
    EXPECT_NEAR(other.transform().localScale().y, c.other, 1e-3f);
    EXPECT_EQ(PinchZoom::selectedObject.get(), nullptr); // its selection is its own
}

INSTANTIATE_TEST_SUITE_P(
    Pinches, ScaleWithColliderPinch,
    ::testing::Values(ScaleCase{"SpreadGrowsThePickedBox", true, false, 300, 340, 41, 1},
                      ScaleCase{"PinchStopsAtTheSmallestScale", true, false, 300, 200,
                                kSmallestPinchScale, 1},
                      ScaleCase{"AHitReplacesTheScenesChoice", true, true, 300, 310, 11, 1},
                      ScaleCase{"AMissKeepsTheScenesChoice", false, true, 300, 305, 1, 6},
                      ScaleCase{"NothingSelectedNothingGrows", false, false, 300, 340, 1, 1}),
    testing_support::byLabel);

} // namespace
