// Rooms, cameras, zoom and the two field-of-view sliders of the door rooms scene.
#include "customise/internal_door/InternalDoorWorld.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using internal_door_testing::InternalDoorWorld;
using internal_door_testing::Line;
using internal_door_testing::S;

// As with the step tests, the parameter is only the product line. The slider tests further down
// are plain TESTs because the two lines turn slider values into a view in different ways.
class DoorViews : public ::testing::TestWithParam<Line> {};

INSTANTIATE_TEST_SUITE_P(BothLines, DoorViews, ::testing::Values(Line::Upvc, Line::Aluminium));

TEST_P(DoorViews, EachRoomShowsItsInteriorCameraTextsAndDoorPlace) {
    struct Row {
        internal_door_testing::Flag flag;
        // A pointer to member, so that one table can name a camera before any world exists. It is
        // resolved against the manager of the world opened for the row.
        platform::SceneObject* talvero::stepsManagerInternal::*camera;
        const char* journey;
        const char* saved;
        // Index into _InternalDoorPosition. It follows neither the order of these rows nor that of
        // the cameras: drawing is 0, bedroom 1, kitchen 2 and bathroom 3.
        size_t position;
    };
    using M = talvero::stepsManagerInternal;
    const Row rows[] = {
        {&S::_BedroomSelectedDoor, &M::interiorBed, "Bedroom", "BEDROOM", 1},
        {&S::_BathroomSelectedDoor, &M::interiorBath, "Bathroom", "BATHROOM", 3},
        {&S::_KitchenSelectedDoor, &M::interiorKitchen, "Kitchen", "KITCHEN", 2},
        {&S::_DrawingRoomSelectedDoor, &M::interiorDrawing, "Drawing", "DRAWING", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.journey);
        InternalDoorWorld w(GetParam(), r.flag);
        auto& m = w.m();
        EXPECT_EQ(m.activeCamera, m.*r.camera);
        // Goes through all eight cameras and expects exactly one to be shown, the interior camera
        // of the row's room.
        for (auto* c : {m.interiorBed, m.interiorBath, m.interiorKitchen, m.interiorDrawing,
                        m.exteriorBed, m.exteriorBath, m.exxteriorKitchen, m.exteriorDrawing})
            EXPECT_EQ(w.shown(c), c == m.*r.camera) << c->name();
        EXPECT_EQ(m._EnvSelJourneytext->text, r.journey);
        EXPECT_EQ(m._selectedEnvironment->text, r.saved);
        // The door's place is checked in the kitchen too, where the door is hidden, so it is
        // positioned whether or not it is on show.
        EXPECT_EQ(m._InternalKitchenDoor1->transform().localPosition(),
                  m._InternalDoorPosition[r.position]);
        // Only the kitchen offers a casement door; elsewhere the first internal door stands.
        const bool kitchen = r.flag == &S::_KitchenSelectedDoor;
        EXPECT_EQ(w.shown(m._InternalKitchenDoor1), !kitchen);
        EXPECT_EQ(w.events().front().name, std::string("Customized_Door_") + r.journey);
    }
}

TEST_P(DoorViews, TheExteriorViewHidesTheSliderAndShowsOnlyTheRoomsExteriorCamera) {
    InternalDoorWorld w(GetParam(), &S::_BathroomSelectedDoor);
    auto& m = w.m();
    // The slider's parent is what gets hidden, so the checks look at that object and not at the
    // slider itself.
    auto* frame = m._Slider->object().parent();
    w.press("extButton");
    EXPECT_FALSE(w.shown(frame));
    EXPECT_TRUE(w.shown(m.intButton));
    for (auto* c : {m.interiorBed, m.interiorBath, m.interiorKitchen, m.interiorDrawing,
                    m.exteriorBed, m.exxteriorKitchen, m.exteriorDrawing})
        EXPECT_FALSE(w.shown(c));
    EXPECT_TRUE(w.shown(m.exteriorBath));
    // activeCamera keeps pointing at the interior camera while the exterior one is shown. Code
    // that uses it must not take it for the camera currently on screen.
    EXPECT_EQ(m.activeCamera, m.interiorBath);
    w.press("intButton");
    EXPECT_TRUE(w.shown(frame));
    EXPECT_TRUE(w.shown(m.interiorBath));
    EXPECT_FALSE(w.shown(m.exteriorBath));
}

// One press moves the view by 25: in from 60 to 35, out from 60 to 85 and then 110. A further zoom
// in at 35 changes nothing.
TEST_P(DoorViews, ZoomButtonsKeepToEachRoomsThresholds) {
    InternalDoorWorld w(GetParam(), &S::_BedroomSelectedDoor);
    auto& m = w.m();
    auto& bed = InternalDoorWorld::camera(m.interiorBed);
    auto& drawing = InternalDoorWorld::camera(m.interiorDrawing);
    bed.fieldOfView = 60;
    m.onZoomClidked();
    EXPECT_EQ(bed.fieldOfView, 35);
    m.onZoomClidked();
    EXPECT_EQ(bed.fieldOfView, 35);
    bed.fieldOfView = 60;
    m.ZoomOut();
    EXPECT_EQ(bed.fieldOfView, 85);
    m.ZoomOut();
    EXPECT_EQ(bed.fieldOfView, 110);
    // The drawing room has its own limits, and its camera is set and read here although the scene
    // is open on the bedroom. At 89 it no longer zooms out, while the bedroom still went from 85
    // to 110.
    drawing.fieldOfView = 44;
    m.onZoomClidked();
    EXPECT_EQ(drawing.fieldOfView, 44);
    drawing.fieldOfView = 89;
    m.ZoomOut();
    EXPECT_EQ(drawing.fieldOfView, 89);
}

TEST(DoorSlider, TheUpvcSliderSpansThirtyEitherSideOfTheStartView) {
    InternalDoorWorld w(Line::Upvc, &S::_BedroomSelectedDoor);
    auto& m = w.m();
    auto& bed = InternalDoorWorld::camera(m.interiorBed);
    bed.fieldOfView = 60;
    // Called again after the view is set, because the slider's range is taken from the view at
    // that moment: 60 - 30 = 30 and 60 + 30 = 90.
    m.initialScreen();
    EXPECT_EQ(m._minCameraValue, 30);
    EXPECT_EQ(m._maxCameraValue, 90);
    m._Slider->setValue(1);
    EXPECT_EQ(bed.fieldOfView, 90);
    // The slider value is a position within the range: 30 + 0.5 * 60 = 60.
    m._Slider->setValue(0.5f);
    EXPECT_EQ(bed.fieldOfView, 60);
    // Zoomed out past the range, the slider waits until a zoom in brings the view back.
    m.ZoomOut();
    m.ZoomOut();
    ASSERT_EQ(bed.fieldOfView, 110);
    // Inside the range a value of 0 would give 30, so a view still at 110 shows that the slider
    // was ignored.
    m._Slider->setValue(0);
    EXPECT_EQ(bed.fieldOfView, 110);
    // This brings the view from 110 to 85, back under the maximum of 90, so the next slider value
    // counts again: 30 + 0.25 * 60 = 45.
    m.onZoomClidked();
    m._Slider->setValue(0.25f);
    EXPECT_EQ(bed.fieldOfView, 45);
}

// The aluminium slider moves the view by how far it moved: start 60, step 20.
struct RelativeRow {
    const char* name;
    // The expected view is fov + (value - previous) * 20 where a move is allowed, as in 60 + 0.25
    // * 20 = 65. Above 100 an upward move is turned round: 101 - 5 = 96. The last row gives 30 -
    // 20 = 10, because the limits look at the view before the move and the result is not clamped.
    float fov, previous, value, fovAfter;
};

TEST(DoorSlider, TheAluminiumSliderMovesTheViewByTheSlidersMovement) {
    const RelativeRow rows[] = {
        {"up from the start", 60, 0.5f, 0.75f, 65},
        {"down again", 65, 0.75f, 0.5f, 60},
        {"up while above start + 40 lowers", 101, 0.5f, 0.75f, 96},
        {"down between start - 40 and - 30 holds", 25, 0.5f, 0.25f, 25},
        {"up there raises", 25, 0.5f, 0.75f, 30},
        {"down below start - 40 holds", 15, 0.5f, 0.25f, 15},
        {"up below start - 40 holds", 15, 0.5f, 0.75f, 15},
        {"down by one at 30 leaves the range", 30, 1, 0, 10},
    };
    InternalDoorWorld w(Line::Aluminium, &S::_BedroomSelectedDoor);
    // The start view, speed and previous value are set through the aluminium class. The cast gives
    // null if the scene holds another manager, and the assertion then stops the test before it is
    // used.
    auto* al = dynamic_cast<talvero::stepsManagerInternal_AL*>(&w.m());
    ASSERT_NE(al, nullptr);
    auto& bed = InternalDoorWorld::camera(al->interiorBed);
    al->intCameraFieldOfView = 60;
    al->_SliderCameraSpeed = 20;
    for (const RelativeRow& r : rows) {
        SCOPED_TRACE(r.name);
        bed.fieldOfView = r.fov;
        // Set before the slider moves, since the handler measures its movement from this value.
        // Neighbouring rows use different slider values, so every setValue is a real change.
        al->previousSliderValue = r.previous;
        al->_Slider->setValue(r.value);
        EXPECT_FLOAT_EQ(bed.fieldOfView, r.fovAfter);
        // The previous value is brought up to date even in the rows where the view holds, so a
        // refused movement is not added to the next one.
        EXPECT_EQ(al->previousSliderValue, r.value);
    }
}

TEST(DoorSlider, TheAluminiumStartViewIsReadAgainWhenTheFirstStepIsEntered) {
    InternalDoorWorld w(Line::Aluminium, &S::_KitchenSelectedDoor);
    auto& m = w.m();
    EXPECT_EQ(m.activeCamera, m.interiorKitchen);
    // Changed after the scene has opened, so 70 can reach intCameraFieldOfView only if the view is
    // read again on the way back into the first step.
    InternalDoorWorld::camera(m.interiorKitchen).fieldOfView = 70;
    w.press("_forwardFromColorPanel");
    w.press("_backFromWindowSelPanel");
    EXPECT_EQ(m.intCameraFieldOfView, 70);
    // The exterior view follows within one frame, without a camera step of its own.
    m.onExteriorClicked();
    w.world.step();
    EXPECT_TRUE(w.shown(m.exxteriorKitchen));
    EXPECT_FALSE(w.shown(m.interiorKitchen));
}

} // namespace
