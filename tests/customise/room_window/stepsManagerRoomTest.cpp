/*
 * Drives stepsManager through RoomWindowWorld by pressing controls by name, then reads back its
 * fields, texts, cameras and analytics events. One parameterised test repeats the same checks for
 * four rooms, and the remaining tests cover the kitchen's window choices, the balcony, slider and
 * zoom, and outgoing links. Every test builds its own world, so flags and camera values do not
 * carry over. initialScreen takes the slider limits from the camera's current field of view, which
 * is why the slider tests plant that value before calling it.
 */
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using room_window_testing::Flag;
using room_window_testing::RoomWindowWorld;
using room_window_testing::S;
using M = talvero::stepsManager;

// Pointers to members let one test body reach a different camera for each room. index selects the
// room's entry in the position lists, while journey and saved are compared with two separate
// texts, such as Drawing and DRAWING.
struct Room {
    Flag flag;
    int index;
    const char* category;
    const char* journey;
    const char* saved;
    platform::SceneObject* M::*interior;
    platform::SceneObject* M::*exterior;
    bool placesCasement5;
};

// GoogleTest finds this overload through the argument's type and prints the category in failure
// messages instead of the raw bytes.
void PrintTo(const Room& r, std::ostream* os) {
    *os << r.category;
}

class Rooms : public ::testing::TestWithParam<Room> {};

TEST_P(Rooms, SetUpNamesTheRoomPlacesItsModelsAndPicksItsCamera) {
    const Room& r = GetParam();
    RoomWindowWorld w(r.flag, [](S& s) { s._Casement2Sel = true; });
    EXPECT_EQ(w.m()._customisedWindowCategory, r.category);
    EXPECT_EQ(w.m()._EnvSelJourneytext->text, r.journey);
    EXPECT_EQ(w.m()._selectedEnvironment->text, r.saved);
    EXPECT_EQ(w.events()[0].name, std::string("Customized_Window_") + r.category);
    EXPECT_EQ(w.m()._CasementWindow->transform().localPosition(),
              w.m()._window1Position[size_t(r.index)]);
    EXPECT_EQ(w.m()._Casement1Wall->transform().localPosition(),
              w.m()._wall1Position[size_t(r.index)]);
    // The position is demanded only where placesCasement5 is true. For the other rooms both sides
    // are the same comparison, so casement 5 may stand anywhere.
    EXPECT_EQ(w.m()._CasementWindow5->transform().localPosition() ==
                  w.m()._window5Position[size_t(r.index)],
              r.placesCasement5 || w.m()._window5Position[size_t(r.index)] ==
                                       w.m()._CasementWindow5->transform().localPosition());
    // Comparing member pointers checks both directions at once: the room's own camera must be on
    // and the other three off.
    for (auto cam : {&M::interiorDrawing, &M::interiorBed, &M::interiorBath, &M::interiorKitchen})
        EXPECT_EQ((w.m().*cam)->activeFlag(), cam == r.interior);
    EXPECT_EQ(w.m().activeCamera, w.m().*r.interior);
    // The exterior view shows the room's own outside camera and hides the slider.
    w.press("extButton");
    for (auto cam : {&M::exteriorDrawing, &M::exteriorBed, &M::exteriorBath, &M::exxteriorKitchen})
        EXPECT_EQ((w.m().*cam)->activeFlag(), cam == r.exterior);
    EXPECT_FALSE((w.m().*r.interior)->activeFlag());
    EXPECT_FALSE(w.m()._Slider->object().parent()->activeFlag());
    w.press("intButton");
    EXPECT_TRUE((w.m().*r.interior)->activeFlag());
    EXPECT_FALSE((w.m().*r.exterior)->activeFlag());
    EXPECT_TRUE(w.m()._Slider->object().parent()->activeFlag());
}

// The indexes 0 to 3 must match the order of the rooms in the position lists. The categories
// double as test name suffixes, so they have to stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Each, Rooms,
    ::testing::Values(Room{&S::_DrawingRoomSelected, 0, "DrawingRoom", "Drawing", "DRAWING",
                           &M::interiorDrawing, &M::exteriorDrawing, false},
                      Room{&S::_BedroomSelected, 1, "Bedroom", "Bedroom", "BEDROOM",
                           &M::interiorBed, &M::exteriorBed, false},
                      Room{&S::_BathroomSelected, 2, "Bathroom", "Bathroom", "BATHROOM",
                           &M::interiorBath, &M::exteriorBath, true},
                      Room{&S::_KitchenSelected, 3, "Kitchen", "Kitchen", "KITCHEN",
                           &M::interiorKitchen, &M::exxteriorKitchen, false}),
    [](const auto& info) { return std::string(info.param.category); });

TEST(stepsManagerRooms, TheWindowStepOffersWhatTheRoomHas) {
    RoomWindowWorld w(&S::_KitchenSelected);
    w.press("_forwardFromColorPanel");
    // Of the five families, entries 0, 1 and 3 stay on offer in the kitchen; the index is printed
    // on failure because the loop would otherwise hide which entry differed.
    for (size_t i = 0; i < w.m().windowSelections.size(); ++i)
        EXPECT_EQ(w.m().windowSelections[i]->activeFlag(), i != 2 && i != 4) << i;
    for (size_t i = 0; i < w.m().WindowTypeSelections.size(); ++i)
        EXPECT_EQ(w.m().WindowTypeSelections[i]->activeFlag(),
                  i == 8 || i == 10 || i == 0 || i == 1 || i == 12)
            << i;
}

TEST(stepsManagerRooms, TheBalconyKeepsTheSceneValuesAndHidesTheInteriorCameras) {
    RoomWindowWorld w(&S::_BalconySelected);
    // With no category for the balcony, the event name ends right after its underscore.
    EXPECT_EQ(w.m()._customisedWindowCategory, "");
    EXPECT_EQ(w.m()._selectedEnvironment->text, "");
    EXPECT_EQ(w.events()[0].name, "Customized_Window_");
    for (auto cam : {&M::interiorDrawing, &M::interiorBed, &M::interiorBath, &M::interiorKitchen})
        EXPECT_FALSE((w.m().*cam)->activeFlag());
    w.press("_forwardFromColorPanel");
    EXPECT_EQ(w.m()._EnvSelJourneytext->text, "Balcony");
}

// The camera is dereferenced without a check, so the object must carry one; the scene contract
// test asserts this for the interior cameras.
float fovOf(platform::SceneObject* o) {
    return o->getComponent<platform::Camera>()->fieldOfView;
}

TEST(stepsManagerRooms, SliderSpansThirtyEitherSideAndZoomKeepsItsThresholds) {
    RoomWindowWorld w;
    platform::SceneObject* bed = w.m().interiorBed;
    bed->getComponent<platform::Camera>()->fieldOfView = 60;
    // Run after planting 60, so that the limits become 60 - 30 = 30 and 60 + 30 = 90.
    w.m().initialScreen();
    EXPECT_EQ(w.m()._minCameraValue, 30);
    EXPECT_EQ(w.m()._maxCameraValue, 90);
    // The slider interpolates between the limits: 30 + 0.25 * (90 - 30) = 45.
    w.m()._Slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(fovOf(bed), 45);
    bed->getComponent<platform::Camera>()->fieldOfView = 60;
    // The first press takes 60 down by 25 to 35; the second finds the value below the threshold
    // and leaves it.
    w.press("onZoomClidked");
    w.press("onZoomClidked");
    EXPECT_EQ(fovOf(bed), 35); // 35 is not above 44
    w.m()._Slider->setValue(1);
    EXPECT_FLOAT_EQ(fovOf(bed), 90);
    bed->getComponent<platform::Camera>()->fieldOfView = 60;
    // Three presses raise 60 by 50 in all, which puts the camera beyond the slider's upper limit
    // of 90 for the next check.
    for (int i = 0; i < 3; ++i)
        w.press("ZoomOut");
    EXPECT_EQ(fovOf(bed), 110);
    w.m()._Slider->setValue(0);
    EXPECT_EQ(fovOf(bed), 110); // outside the range: the slider waits
    // The other rooms' cameras take their own steps; the bathroom stops at exactly 38.
    platform::SceneObject* bath = w.m().interiorBath;
    // The room is still the bedroom, yet the zoom buttons move this camera too: 63 - 25 = 38,
    // where the second press no longer acts.
    bath->getComponent<platform::Camera>()->fieldOfView = 63;
    w.press("onZoomClidked");
    EXPECT_EQ(fovOf(bath), 38);
    w.press("onZoomClidked");
    EXPECT_EQ(fovOf(bath), 38);
    platform::SceneObject* drawing = w.m().interiorDrawing;
    // Zooming out adds 15 here, 88 to 103, and a further press adds nothing.
    drawing->getComponent<platform::Camera>()->fieldOfView = 88;
    w.press("ZoomOut");
    EXPECT_EQ(fovOf(drawing), 103);
    w.press("ZoomOut");
    EXPECT_EQ(fovOf(drawing), 103);
}

TEST(stepsManagerRooms, TheSliderKeepsTheFieldOfViewWithinAValidRange) {
    RoomWindowWorld w;
    platform::SceneObject* bed = w.m().interiorBed;
    bed->getComponent<platform::Camera>()->fieldOfView = 170;
    // Planted together with 170 so that the upper limit would be 170 + 30 = 200 unless it is
    // capped.
    w.m()._viewOffSet = 30;
    w.m().initialScreen();
    w.m()._Slider->setValue(1); // 200 would turn the picture inside out
    EXPECT_EQ(fovOf(bed), 179);
}

TEST(stepsManagerRooms, SocialLinksOpenTheirPages) {
    RoomWindowWorld w;
    w.m().OpenSocialLink("https://www.youtube.com/@talvero");
    ASSERT_EQ(w.world.app->openedUrls.size(), 1u);
    EXPECT_EQ(w.world.app->openedUrls[0], "https://www.youtube.com/@talvero");
}

} // namespace
