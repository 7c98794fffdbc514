/*
 * Covers three older screens: the window step with its room label, the door visualisation, and the
 * augmented view with its handle and finish choosers. The room tests pass their choice through the
 * shared Statics_NonDestructables object, which carries the flags from one scene to the next. The
 * other tests tap buttons and read the active objects, the materials or the name of the next
 * scene.
 */
#include "legacy/CustoMiseARWind.h"
#include "legacy/LegacyFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TextLabel.h"
#include "support/TableRows.h"

namespace talvero::test {
namespace {

using testing_support::PrintTo;

// The flags are pointers to members, so a row can name any set of rooms, including none, and the
// test sets them in one loop.
struct RoomRow {
    const char* label;
    std::vector<bool Statics_NonDestructables::*> flags;
    const char* shown;
};

class RoomLabel : public LegacyTest, public ::testing::WithParamInterface<RoomRow> {};

TEST_P(RoomLabel, TheLastSetRoomInTheLabelsOrderIsShown) {
    // This scene comes first so that the shared object exists when the flags are set. The label's
    // scene is opened after that, as it reads them when it opens.
    open("Splash");
    for (auto f : GetParam().flags)
        Statics_NonDestructables::inst.get()->*f = true;
    open("WindowVisualisation");
    EXPECT_EQ(testing_support::shownText(*world, "_EnvSelJourneytext"), GetParam().shown);
    EXPECT_EQ(testing_support::shownText(*world, "headerText"), "Select Window");
}

using S = Statics_NonDestructables;
// When several rooms are set, the one latest in the label's order wins: bedroom with kitchen gives
// Kitchen, and the drawing room added to both gives Drawing. With no flag, or only the live
// view's, the text from the scene stays.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomLabel,
    ::testing::Values(
        RoomRow{"none_keeps_the_scene_text", {}, "Your room"},
        RoomRow{"bedroom", {&S::_BedroomSelected}, "Bedroom"},
        RoomRow{"bathroom", {&S::_BathroomSelected}, "Bathroom"},
        RoomRow{"balcony", {&S::_BalconySelected}, "Balcony"},
        RoomRow{"bedroom_and_kitchen", {&S::_BedroomSelected, &S::_KitchenSelected}, "Kitchen"},
        RoomRow{"with_the_drawing_room",
                {&S::_BedroomSelected, &S::_KitchenSelected, &S::_DrawingRoomSelected},
                "Drawing"},
        RoomRow{"live_view_is_not_read", {&S::_LiveviewSelected}, "Your room"}),
    testing_support::byLabel);

TEST_F(LegacyTest, TheWindowStepShowsOnlyItsOwnButtonsAndGoesBackToTheRooms) {
    open("WindowVisualisation");
    EXPECT_TRUE(active("onbackFromWinSelClick"));
    EXPECT_TRUE(active("onforwardFromSelClick"));
    for (const char* o : {"_backFromTextureSelPanel", "_backFromGlassPanel",
                          "_forwardFromTextureSelPanel", "_forwardFromGlassPanel"})
        EXPECT_FALSE(active(o)) << o;
    tap("onforwardFromSelClick");
    EXPECT_EQ(scene(), "WindowVisualisation");
    tap("onbackFromWinSelClick");
    // The change of scene takes effect in this frame, not within the tap.
    world->step();
    EXPECT_EQ(scene(), "Live_MenuSel");
    EXPECT_TRUE(find("CustomiseMenu")); // the window rooms to choose from
}

TEST_F(LegacyTest, TheDoorVisualisationGoesBackToTheOlderHome) {
    open("DoorVisualisationBal");
    tap("onBackButtonClicked");
    world->step();
    EXPECT_EQ(scene(), "Menu");
    // An object of the older home, so the check covers the contents of the scene and not just its
    // name.
    EXPECT_TRUE(find("Loading"));
}

class ArWindowTest : public LegacyTest {
protected:
    void SetUp() override {
        LegacyTest::SetUp();
        open("ARW");
    }
    CustoMiseARWind& ar() { return *component<CustoMiseARWind>("CustoMiseARWind"); }
};

// The tabs stay interactable while their chooser is open, unlike the upload button of the
// background screen, which locks. Opening one chooser still closes the other.
TEST_F(ArWindowTest, TheChoosersOpenWithoutTouchingTheTabs) {
    EXPECT_FALSE(active("handletyp"));
    EXPECT_FALSE(active("texturetyp"));
    EXPECT_FALSE(interactable("onBiFoldClicked"));
    tap("onHandlesClicked");
    EXPECT_TRUE(active("handletyp"));
    EXPECT_TRUE(interactable("onHandlesClicked"));
    tap("onDSCClicked");
    // This button stands for entry 2 of the handles; entry 0 is checked to be off.
    EXPECT_TRUE(ar()._Handles[2]->activeFlag());
    EXPECT_FALSE(ar()._Handles[0]->activeFlag());
    tap("onTexturesClicked");
    EXPECT_TRUE(active("texturetyp"));
    EXPECT_FALSE(active("handletyp"));
    EXPECT_TRUE(interactable("onTexturesClicked"));
}

TEST_F(ArWindowTest, EveryFinishTakesTheFineTiling) {
    tap("onTexturesClicked");
    for (const char* b :
         {"onLightOakClicked", "onMahagonyClicked", "onWhitePristineClicked", "onWalnutClicked"}) {
        // All four finishes are tapped in the same scene, one after the other. The material is
        // fetched again after each tap, because a finish may put another one in place.
        tap(b);
        auto m = ar().WoodObjects.front()->getComponent<platform::Renderer>()->material();
        EXPECT_EQ(m->textureScale, (platform::Vec2{100, 100})) << b;
    }
}

TEST_F(ArWindowTest, ItsBackButtonGoesToTheOlderHome) {
    tap("onBackButtonClicked");
    world->step();
    EXPECT_EQ(scene(), "Menu");
}

} // namespace
} // namespace talvero::test
