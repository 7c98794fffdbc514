// The live door customiser's configuration: ids, headers and events going forward and back,
// the internal door's shortcut, the handle defaults by family, its three ways out with the
// camera stop, and the work of every frame.
#include "customise/live_door/LiveDoorWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "shell/SidePanelScript.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using live_door_testing::LiveDoorWorld;
using live_door_testing::M;
using live_door_testing::S;
using platform::AnalyticsKind;
using Event = platform::RecordingAnalytics::Event;

// The name carried by the level start, custom and level complete events alike, so all expected
// events below use it.
const std::string kName = "Customized_Door_Live View";

// Copies the events logged from index before onwards. Take before from events().size() ahead of
// the action being tested; if nothing was sent since, the result is empty. A value beyond the
// current size would form an invalid range.
std::vector<Event> since(const LiveDoorWorld& w, size_t before) {
    return {w.events().begin() + long(before), w.events().end()};
}

// One press of a forward button and what it must leave behind. The rows run in order on a single
// world, each starting where the last one ended, so they can't be reordered or run alone. The ids
// do not rise steadily: handles are 4, glass 6, trims 5, mesh 7 and bars 8. key and value are the
// one parameter of the custom event, which describes the step being left and is empty when nothing
// was chosen there.
struct ForwardRow {
    const char* forward;
    int idAfter;
    const char* headerAfter;
    const char* key;
    const char* value;
};

// Lift & Slide 2 and Light Oak chosen: only the handle step writes a default.
const ForwardRow kForward[] = {
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "DoorType", "L&SD2"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", "LightOak"},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "DSC"},
    {"_forwardFromGlassPanel", 5, "Select Trims", "GlassType", ""},
    {"_forwardFromTrimPanel", 7, "Select Mesh", "TrimsType", ""},
    {"_forwardFromMeshPanel", 8, "Select Grills/Bars", "MeshType", ""},
    {"_forwardFromBarPanel", 8, "Customization Successful", "GrillsType", ""},
};

TEST(stepsManager_LiveDoorSteps, TheDoorStepStartsAtZeroAndEachForwardSendsItsEvent) {
    LiveDoorWorld w([](S& s) { s._LightOakSelected = true; });
    EXPECT_EQ(w.m().currentactivehierarchy, 0);
    EXPECT_EQ(w.header(), "Select Door");
    EXPECT_EQ(w.m()._EnvSelJourneytext->text, "Live View");
    EXPECT_EQ(w.m()._selectedEnvironment->text, "LIVE VIEW");
    // Asserted because the next line indexes the log. The start event is already there before any
    // button is pressed, and it has no parameters.
    ASSERT_EQ(w.events().size(), 1u);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, kName, {}}));

    // A forward press without a door is refused: the id stays 0 and a warning opens, which has to
    // be closed before the walk goes on. The log is first measured inside the loop below, so this
    // press plays no part in the event comparison.
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 0) << "no door yet: the selection warning";
    EXPECT_TRUE(w.shown(w.m()._wrongSelection));
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._WarningPanel));

    // The button names differ from the door names: the sliding button with its second model gives
    // Lift & Slide 2, which the first row expects as "L&SD2".
    w.pick("onSlidingWindowClicked", "onsliding2Clicked");
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.forward);
        // Measured anew for each row, so a row is compared with its own events only and an extra
        // or missing event is pinned to the button that caused it.
        const size_t before = w.events().size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        // The last step sends two events, the bars choice first and then the completion. Comparing
        // whole vectors makes that order part of the rule.
        if (r.headerAfter == std::string("Customization Successful"))
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(since(w, before), expected);
    }
    // The final screen has no id of its own: it keeps the 8 of the bars step, so the visible
    // objects are what tells the two apart.
    EXPECT_TRUE(w.shown(w.m()._FinalToMenu));
    EXPECT_TRUE(w.shown(w.m().Share));
    EXPECT_FALSE(w.shown(w.m().barPanel));
}

TEST(stepsManager_LiveDoorSteps, AnInternalDoorGoesFromItsFinishToTheFinalScreen) {
    LiveDoorWorld w;
    w.pick("onTiltTurnClicked", "oninternal2Clicked");
    size_t before = w.events().size();
    w.press("_forwardFromWindowSelPanel");
    EXPECT_TRUE(since(w, before).empty()) << "no door event for an internal door";
    // Id 3 is shared by the ordinary and the internal finish step, and so is the header. Only the
    // panel and its forward button show which one is open, hence the checks on both panels.
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
    EXPECT_EQ(w.header(), "Select Texture");
    EXPECT_TRUE(w.shown(w.m().internaldoortexturePanel));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
    EXPECT_TRUE(w.shown(w.m()._forwardFromInternalTextureSelPanel));
    // The journey label has "Internal2" without a space, while the saved record checked at the end
    // has "Internal 2" with one. Code that compares either text must use the matching spelling.
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "Internal2");

    w.press("onTeakClicked");
    before = w.events().size();
    w.press("_forwardFromInternalTextureSelPanel");
    EXPECT_EQ(w.header(), "Customization Successful");
    // The id stays at 3 on the final screen, because this route skips the handle, glass, trims,
    // mesh and bars steps.
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
    EXPECT_EQ(w.m()._DynamicTextureJourneyText->text, "Teak");
    // Here the completion comes before the finish event, the reverse of the bars step, where the
    // custom event is first.
    EXPECT_EQ(since(w, before),
              (std::vector<Event>{{AnalyticsKind::LevelComplete, kName, {}},
                                  {AnalyticsKind::Custom, kName, {{"TextureType", "Teak"}}}}));
    EXPECT_FALSE(w.shown(w.m().internaldoortexturePanel));
    EXPECT_FALSE(w.shown(w.m()._forwardFromInternalTextureSelPanel));
    EXPECT_EQ(w.m().record().window, "Internal 2");
    EXPECT_EQ(w.m().record().environment, "LIVE VIEW");
}

TEST(stepsManager_LiveDoorSteps, BackFromEitherFinishEntersTheDoorStepWithItsOwnFill) {
    for (bool internal : {false, true}) {
        SCOPED_TRACE(internal);
        // One ordinary finish, Dark Oak, and one internal finish, Teak, are both set, so that each
        // back press can be seen to clear one and spare the other.
        LiveDoorWorld w([](S& s) {
            s._DarkOakSelected = true;
            s._TeakSelected = true;
        });
        if (internal)
            w.pick("onTiltTurnClicked", "oninternal1Clicked");
        w.forward(1);
        // A marker text, so that the empty label checked below must come from the back press and
        // cannot simply have been empty before.
        w.m()._SelectedWindowJourneyText->text = "shown";
        w.press(internal ? "_backFromInternalTextureSelPanel" : "_backFromTextureSelPanel");
        // The door step starts at id 0 but is entered again as 2, so code that asks whether the
        // user is on the door step has to accept both. The header is the same for the two.
        EXPECT_EQ(w.m().currentactivehierarchy, 2);
        EXPECT_EQ(w.header(), "Select Door");
        EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "");
        EXPECT_FLOAT_EQ(w.m()._progressStep1->fillAmount(), internal ? 0.3f : 0.f);
        EXPECT_TRUE(w.m()._progressStep1->enabled());
        // Each finish back clears its own finish flags only.
        EXPECT_EQ(w.flags()._DarkOakSelected, internal);
        EXPECT_EQ(w.flags()._TeakSelected, !internal);
        EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    }
}

// forwards says how many steps to take before the back button can be used, and emptied is a
// pointer to member that picks the label on the world built for that case.
struct BackRow {
    int forwards;
    const char* back;
    int idAfter;
    platform::TextLabel* M::*emptied;
};

class LiveDoorBack : public ::testing::TestWithParam<BackRow> {};

// Each case gets its own world, so unlike the forward walk the rows are independent. The label is
// filled first to make its emptying visible, and the scene name must stay the same, as these back
// buttons move between steps without leaving the scene.
TEST_P(LiveDoorBack, EachBackEntersTheStepBeforeAndEmptiesItsResetTexts) {
    LiveDoorWorld w;
    w.forward(GetParam().forwards);
    auto* text = w.m().*GetParam().emptied;
    text->text = "shown";
    w.press(GetParam().back);
    EXPECT_EQ(w.m().currentactivehierarchy, GetParam().idAfter);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(w.world->sceneName(), "NewLiveViewSelectionDoorPelvar");
}

// The ids retrace the forward table. Five forwards reach the mesh step, id 7, and its back button
// must give 5, the trims; from the trims, back gives 6, the glass. Going back by subtracting one
// from the id would therefore be wrong.
INSTANTIATE_TEST_SUITE_P(
    Steps, LiveDoorBack,
    ::testing::Values(BackRow{2, "_backFromHandlePanel", 3, &M::_SelectedHandleJourneyText},
                      BackRow{3, "_backFromGlassPanel", 4, &M::_SelectedGlassJourneyText},
                      BackRow{4, "_backFromTrimPanel", 6, &M::_SelectedTrimJourneyText},
                      BackRow{5, "_backFromMeshPanel", 5, &M::_SelectedMeshJourneyText},
                      BackRow{6, "_backFromBarPanel", 7, &M::_SelectedBarJourneyText}));

// taps are pressed in order and the last one leaves the scene. The three flags say which groups of
// selections the exit must clear: the room together with the lift and slide door, the ordinary
// finishes, and the internal finishes.
struct WayOutRow {
    const char* label;
    std::vector<const char*> taps;
    const char* scene;
    bool roomAndLiftSlideCleared;
    bool finishesCleared;
    bool internalFinishesCleared;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of the row type; otherwise a failure would not show the label.
void PrintTo(const WayOutRow& r, std::ostream* os) {
    *os << r.label;
}

class LiveDoorWayOut : public ::testing::TestWithParam<WayOutRow> {};

// Walnut stands for the ordinary finishes and White Oak for the internal ones, so each group can
// be checked by itself.
TEST_P(LiveDoorWayOut, StopsTheCameraFirstThenResetsAndLeaves) {
    LiveDoorWorld w([](S& s) {
        s._WalnutSelected = true;
        s._WhiteOakSelected = true;
    });
    ASSERT_TRUE(w.cameraPlaying());
    w.pick("onSlidingWindowClicked", "onsliding3Clicked");
    // The number of steps depends on the exit. Home is pressed from the final screen, seven
    // forwards in. The exit warning has two taps and is opened two steps in. The door step's back
    // button is a single tap, matches neither branch and is pressed at once.
    if (GetParam().scene == std::string("Menu 1"))
        w.forward(7);
    else if (GetParam().taps.size() > 1)
        w.forward(2);
    for (const char* t : GetParam().taps)
        w.press(t);
    // Checked before the world steps, so the handler itself must have stopped the camera. Moved
    // below the step, the check could no longer tell a stop in the handler from one caused by the
    // scene change.
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_TRUE(w.cameras->made.back().stopped);
    w.world.step();
    EXPECT_EQ(w.world->sceneName(), GetParam().scene);
    // A selection is expected to remain exactly when its column is false. For exitWarningYes the
    // room, the Lift & Slide 3 door and Walnut are cleared, but White Oak stays set.
    EXPECT_EQ(w.flags()._LiveviewSelected, !GetParam().roomAndLiftSlideCleared);
    EXPECT_EQ(w.flags()._Sliding3Sel, !GetParam().roomAndLiftSlideCleared);
    EXPECT_EQ(w.flags()._WalnutSelected, !GetParam().finishesCleared);
    EXPECT_EQ(w.flags()._WhiteOakSelected, !GetParam().internalFinishesCleared);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, LiveDoorWayOut,
    ::testing::Values(
        WayOutRow{"doorBack", {"_backFromWindowSelPanel"}, "Live_MenuSelDoor", true, false, false},
        WayOutRow{"exitWarningYes",
                  {"homeBtn", "onYesFromWarningPanelClicked"},
                  "Live_MenuSelDoor",
                  true,
                  true,
                  false},
        WayOutRow{"home", {"_FinalToMenu"}, "Menu 1", true, true, true}),
    testing_support::byLabel);

// Unlike the lift and slide flag in the test above, the casement flag outlives the scene on both
// exits to the door menu, while the live view flag is cleared. Whatever reads these flags next
// will still find Casement 3 selected.
TEST(stepsManager_LiveDoorWayOut, TheCasementDoorFlagStaysAfterEveryWayOut) {
    for (const char* way : {"_backFromWindowSelPanel", "onYesFromWarningPanelClicked"}) {
        SCOPED_TRACE(way);
        LiveDoorWorld w;
        w.pick("onCasementWindowClicked", "oncasement3Clicked");
        // Yes belongs to the exit warning, which the home button opens first; the back button
        // needs no such step.
        if (way == std::string("onYesFromWarningPanelClicked"))
            w.press("homeBtn");
        w.press(way);
        w.world.step();
        EXPECT_EQ(w.world->sceneName(), "Live_MenuSelDoor");
        EXPECT_TRUE(w.flags()._Casement3Sel);
        EXPECT_FALSE(w.flags()._LiveviewSelected);
    }
}

TEST(stepsManager_LiveDoorWayOut, NoOnTheExitWarningCarriesOnWhereTheUserWas) {
    LiveDoorWorld w;
    w.forward(3);
    // The key press is only input until a frame reads it, so the world has to step before the
    // warning can show.
    w.world->input().pressKey("back");
    w.world.step();
    EXPECT_TRUE(w.shown(w.m()._ExitWarning));
    w.press("onNoFromWarningPanelClicked");
    EXPECT_FALSE(w.shown(w.m()._ExitWarning));
    // Three forwards lead to the glass step, id 6. Answering No must leave both that step and the
    // running camera as they were.
    EXPECT_EQ(w.m().currentactivehierarchy, 6);
    EXPECT_TRUE(w.cameraPlaying());
}

TEST(stepsManager_LiveDoorFrame, TheCameraStopsInEveryFrameWhileTheSideMenuLeaves) {
    LiveDoorWorld w;
    ASSERT_TRUE(w.cameraPlaying());
    // This flag is static and outlives the world, so it must be false again before the test ends.
    // The ASSERT stands ahead of this line, and the checks up to the reset are EXPECTs, which do
    // not return early; a failure therefore cannot leave the flag set for later tests.
    talvero::SidePanelScript::isCloseClicked = true;
    w.world.step();
    EXPECT_FALSE(w.cameraPlaying());
    // LiveViewRender is the button that starts the camera, as the last press here proves. While
    // the side menu is closing, that start must not last.
    w.press("LiveViewRender");
    EXPECT_FALSE(w.cameraPlaying()) << "stopped again in the next frame";
    talvero::SidePanelScript::isCloseClicked = false;
    w.press("LiveViewRender");
    EXPECT_TRUE(w.cameraPlaying());
}

TEST(stepsManager_LiveDoorFrame, TheJourneyPanelStandsAsideForAnInternalDoor) {
    LiveDoorWorld w;
    // A lambda, so that the position is read again after each pick.
    auto x = [&] {
        return w.m()._JourneyPanel->getComponent<platform::RectArea>()->anchoredPosition.x;
    };
    // The right side button is used first, then the two picks must move the panel each way: to 312
    // for an internal door and back to 0 for a sliding one. Despite its name,
    // _InternalJourneyPanel is off for the internal door and on for the other.
    w.m().onRightSideButtonClicked();
    w.pick("onTiltTurnClicked", "oninternal1Clicked");
    EXPECT_FLOAT_EQ(x(), 312);
    EXPECT_FALSE(w.m()._InternalJourneyPanel->activeFlag());
    w.pick("onVillaClicked", "onVilla2Clicked");
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_TRUE(w.m()._InternalJourneyPanel->activeFlag());
}

// The selection flags can already hold models set elsewhere. Three such flags are set here before
// the pick, and the label must still name only the picked door, Slide & Fold 2. A label built from
// the first flag found set could go wrong here.
TEST(stepsManager_LiveDoorJourney, ModelFlagsOfOtherCustomisersNameNoDoor) {
    LiveDoorWorld w([](S& s) {
        s._TandT2Sel = true;
        s._Casement6Sel = true;
        s._Sliding4Sel = true;
    });
    w.pick("onCombinationClicked", "oncomb2Clicked");
    w.forward(1);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "S&FD2");
    EXPECT_FALSE(w.flags()._Sliding4Sel) << "a pick clears the doors before it";
}

// The ordinary and the internal Walnut are two separate flags with one display text, so the label
// alone cannot tell which of them is set.
TEST(stepsManager_LiveDoorJourney, BothWalnutsReadWalnut) {
    for (bool internal : {false, true}) {
        LiveDoorWorld w(
            [internal](S& s) { (internal ? s._WalnutIntSelected : s._WalnutSelected) = true; });
        w.forward(2);
        EXPECT_EQ(w.m()._SelectedTextureJourneyText->text, "Walnut");
        EXPECT_EQ(w.m()._DynamicTextureJourneyText->text, "Walnut");
    }
}

// family and model are the buttons to press, and they map to doors in an unexpected way: the
// sliding button leads to lift and slide, the combination button to slide and fold, and the villa
// button to the sliding doors. offer holds indexes into _handlesType; shown picks the list of
// handles that must be visible.
struct HandleRow {
    const char* family;
    const char* model;
    const char* text;
    const char* colour;
    std::vector<int> offer;
    std::vector<platform::SceneObject*> M::*shown;
};

void PrintTo(const HandleRow& r, std::ostream* os) {
    *os << r.model;
}

class LiveDoorHandleDefault : public ::testing::TestWithParam<HandleRow> {};

TEST_P(LiveDoorHandleDefault, TheFamilyDecidesOfferAndDefaultUntilAColourIsPicked) {
    LiveDoorWorld w;
    w.pick(GetParam().family, GetParam().model);
    w.forward(2);
    // Each handle type must be on exactly when its index is in the offer, so both a missing and a
    // surplus type fail. For a sliding door 1, 2, 4, 5 and 7 are on while 0, 3 and 6 are off.
    // Across the four families every index from 0 to 7 is offered once.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w.m()._handlesType[size_t(i)]->activeFlag(),
                  std::count(GetParam().offer.begin(), GetParam().offer.end(), i) > 0)
            << i;
    // No handle has been picked, so leaving the step is what writes the family's default into the
    // labels.
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, GetParam().text);
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, GetParam().text);
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, GetParam().colour);
    // An empty list would pass here unnoticed; the scene test makes sure that these lists have
    // entries.
    for (auto* h : w.m().*GetParam().shown)
        EXPECT_TRUE(h->activeFlag());
    EXPECT_FALSE(w.m()._isHandleSelected) << "a default never counts as a pick";
}

INSTANTIATE_TEST_SUITE_P(Families, LiveDoorHandleDefault,
                         ::testing::Values(HandleRow{"onCasementWindowClicked",
                                                     "oncasement4Clicked",
                                                     "Scroll",
                                                     "GOLD",
                                                     {3},
                                                     &M::casementDoorHandle},
                                           HandleRow{"onSlidingWindowClicked",
                                                     "onsliding1Clicked",
                                                     "DSC",
                                                     "GOLD",
                                                     {0},
                                                     &M::liftAndSlideDoorHandle},
                                           HandleRow{"onCombinationClicked",
                                                     "oncomb3Clicked",
                                                     "BiFold",
                                                     "White",
                                                     {6},
                                                     &M::slideAndFoldDoorHandle},
                                           HandleRow{"onVillaClicked",
                                                     "onVilla4Clicked",
                                                     "InLine",
                                                     "White",
                                                     {1, 2, 4, 5, 7},
                                                     &M::slidingDoorInlineHandles}));

TEST(stepsManager_LiveDoorEdit, ChangingToAnInternalDoorFromTheFinishShowsItsFinish) {
    LiveDoorWorld w;
    w.forward(1);
    // Editing is started by calling the handler directly, followed by a frame. It opens the door
    // selection and keeps the step it came from, 3, in previnhierarchy for the way back.
    w.m().onUpdatewindowname();
    w.world.step();
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    EXPECT_EQ(w.m().previnhierarchy, 3);
    w.pick("onTiltTurnClicked", "oninternal1Clicked");
    // The return goes to id 3 again, but the door is now an internal one, so the panel and forward
    // button must be chosen by the new door. Restoring what was open before the edit would show
    // the ordinary finish.
    w.m().updatewindowChange();
    w.world.step();
    EXPECT_TRUE(w.shown(w.m().internaldoortexturePanel));
    EXPECT_TRUE(w.shown(w.m()._forwardFromInternalTextureSelPanel));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
    EXPECT_FALSE(w.shown(w.m()._forwardFromTextureSelPanel));
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
}

TEST(stepsManager_LiveDoorEdit, AnEditFromTheFinalScreenReturnsToIt) {
    LiveDoorWorld w;
    w.forward(7);
    w.m().onUpdateGlassChange();
    w.world.step();
    EXPECT_TRUE(w.shown(w.m().glassPanel));
    // In the normal walk the trims step follows the glass. After an edit from the final screen,
    // closing the glass panel must lead back to that screen instead, which the header confirms.
    w.m().UpdateGlass();
    w.world.step();
    EXPECT_FALSE(w.shown(w.m().glassPanel));
    EXPECT_EQ(w.header(), "Customization Successful");
}

} // namespace
