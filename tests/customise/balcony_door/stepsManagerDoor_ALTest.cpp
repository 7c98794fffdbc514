// The aluminium balcony door customiser's configuration: ids, headers and events going forward
// and back, its defaults, its resets and where each way out goes.
#include "customise/balcony_door/AluminiumBalconyDoorWorld.h"
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using balcony_door_testing::AluminiumBalconyDoorWorld;
using platform::AnalyticsKind;
using Event = platform::RecordingAnalytics::Event;
using M = talvero::stepsManagerDoor_AL;
using S = talvero::Statics_NonDestructables;

// The last word comes from the balcony flag: without it the events carry "AL_Customized_Door_", as
// a later test shows.
const std::string kName = "AL_Customized_Door_Balcony";

// One forward press and what it must leave: the step id, the header, and the single parameter of
// the custom event it sends.
struct ForwardRow {
    const char* forward;
    // Ids are not consecutive. The six presses give 1, 3, 5, 6, 7 and 7, so a step can't be worked
    // out by adding one to the step before.
    int idAfter;
    const char* headerAfter;
    const char* key;
    const char* value;
};

void PrintTo(const ForwardRow& r, std::ostream* os) {
    *os << r.forward;
}

// With only Casement 2 chosen, every step fills its default.
const ForwardRow kForward[] = {
    {"_forwardFromColorPanel", 1, "Select Door", "WallColor", ""},
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "DoorType", "Casement2"},
    {"_forwardFromTextureSelPanel", 5, "Select Handles", "TextureType", "WhitePristine"},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "Casement"},
    {"_forwardFromGlassPanel", 7, "Select Mesh", "GlassType", "Single"},
    {"_forwardFromMeshPanel", 7, "Customization Successful", "MeshType", "None"},
};

TEST(stepsManagerDoor_ALSteps, StartsBeforeTheFirstStepAndEntersTheWallColour) {
    // A bare object outside any world keeps its default id of -1; building the world is what
    // brings it to step 0 with a header and a start event.
    M unplaced;
    EXPECT_EQ(unplaced.currentactivehierarchy, -1);
    AluminiumBalconyDoorWorld w;
    EXPECT_EQ(w.m().currentactivehierarchy, 0);
    EXPECT_EQ(w.header(), "Select Wall Color");
    // ASSERT, because the next line reads the first event.
    ASSERT_EQ(w.events().size(), 1u);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, kName, {}}));
    EXPECT_TRUE(w.flags()._noWindowSelected);
    // Covers elements 0 to 9 only; element 10 is checked after the final step.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_FALSE(w.m().interactive[i]->interactable()) << i;
}

TEST(stepsManagerDoor_ALSteps, ForwardThroughEveryStepWithItsIdHeaderEventAndDefault) {
    AluminiumBalconyDoorWorld w;
    // One world runs through all rows, so their order matters: each press starts from the step the
    // row before it reached.
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.forward);
        // Id 1 is the door step, the one step here without a default. It would refuse the press,
        // so a door is picked first.
        if (w.m().currentactivehierarchy == 1)
            w.pick("OnCasementDoorClicked", "oncasement2Clicked");
        // Counted after the pick, so that whatever the pick may send stays out of the comparison.
        const size_t before = w.events().size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        // Only the events this press added. The whole list is compared, so an extra event, a
        // missing one or a wrong order fails.
        std::vector<Event> sent(w.events().begin() + long(before), w.events().end());
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        // The header tells the last row apart, since its id is 7 like that of the row before. Its
        // press sends two events: the mesh choice, then the completion.
        if (std::string(r.headerAfter) == "Customization Successful")
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(sent, expected);
    }
    const M& m = w.m();
    // No finish, handle, glass or mesh was picked, so these texts are what the steps filled in by
    // themselves. They match the values in the table's events.
    EXPECT_EQ(w.text(m._SelectedTextureJourneyText), "WhitePristine");
    EXPECT_EQ(w.text(m._SelectedHandleJourneyText), "Casement");
    EXPECT_EQ(w.text(m._DynamicHandleColorJourneyText), "White");
    for (auto* h : m._casementHandles.casementHandle.handles)
        EXPECT_TRUE(h->activeFlag());
    for (auto* g : m._glasses.singleGlass)
        EXPECT_TRUE(g->activeFlag());
    EXPECT_EQ(w.text(m._SelectedGlassJourneyText), "Single");
    EXPECT_EQ(w.text(m._SelectedMeshJourneyText), "None");
    EXPECT_TRUE(w.shown(m.Share));
    EXPECT_TRUE(w.shown(m._FinalToMenu));
    EXPECT_FALSE(w.shown(m.Visualise));
    // The element the first test leaves out; it stays off even when the journey is finished.
    EXPECT_FALSE(m.interactive[10]->interactable());
    ASSERT_NE(m._HouseAnim, nullptr);
    EXPECT_EQ(m._HouseAnim->currentState(), "DoorAnimate");
    // The record takes the door under the same name as the DoorType event, and the environment as
    // the plain word without the event name's prefix.
    const auto record = m.record();
    EXPECT_EQ(record.environment, "Balcony");
    EXPECT_EQ(record.window, "Casement2");
    EXPECT_EQ(record.trims, "");
    EXPECT_EQ(record.bars, "");
}

TEST(stepsManagerDoor_ALSteps, TheDoorStepRefusesWithoutADoorUntilOneIsPicked) {
    AluminiumBalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    // Taken after the wall step has sent its event, so that a refused press can be shown to send
    // nothing.
    const size_t events = w.events().size();
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    EXPECT_TRUE(w.shown(w.m()._WarningPanel));
    // The touch controls must not be on screen together with the warning.
    EXPECT_FALSE(w.shown(w.m()._gyroTouchUi));
    EXPECT_EQ(w.events().size(), events);
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._WarningPanel));
    // A family alone is no door.
    w.press("OnSlimSliderDoorClicked");
    // Picking the family sets no model, so the press is refused a second time and the id stays 1.
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    w.press("onOkayFromWrongSelClicked");
    // The model completes the choice, and the same press now goes from id 1 to id 3.
    w.press("OnSlimSlide2Clicked");
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 3);
}

// One back press: how far to go first, the id it must lead to, and whether it clears the finish
// flag and the door's text.
struct BackRow {
    const char* back;
    int rowsForward; // forward presses that reach the step
    int idAfter;
    bool clearsFinishAndDoorText;
};

// GoogleTest finds this through argument-dependent lookup and prints the button's name for a
// failing row instead of the bytes of the struct.
void PrintTo(const BackRow& r, std::ostream* os) {
    *os << r.back;
}

// Holds no state: each row builds its own world, so the rows don't depend on each other.
class DoorALBackHandlers : public ::testing::TestWithParam<BackRow> {};

// Only the finish step's back resets something; the later texts stay.
TEST_P(DoorALBackHandlers, EnterTheStepBeforeResettingOnlyFromTheFinish) {
    const BackRow& r = GetParam();
    AluminiumBalconyDoorWorld w;
    // The number of presses maps to ids through the forward table: 1, 2, 3, 4 and 5 presses reach
    // ids 1, 3, 5, 6 and 7.
    w.forwardTo(r.rowsForward);
    // Set by hand after the forward presses, so that only the back press can change it. The texts
    // below are planted for the same reason.
    w.flags()._WalnutSelected = true;
    M& m = w.m();
    for (auto* t : {m._SelectedWindowJourneyText, m._SelectedHandleJourneyText,
                    m._SelectedGlassJourneyText, m._SelectedMeshJourneyText})
        t->text = "chosen";
    w.press(r.back);
    EXPECT_EQ(m.currentactivehierarchy, r.idAfter);
    // The column says "cleared", the flag says "still set", hence the negation: only the finish
    // row expects false.
    EXPECT_EQ(w.flags()._WalnutSelected, !r.clearsFinishAndDoorText);
    if (r.clearsFinishAndDoorText) {
        EXPECT_EQ(w.text(m._SelectedWindowJourneyText), "");
    }
    for (auto* t :
         {m._SelectedHandleJourneyText, m._SelectedGlassJourneyText, m._SelectedMeshJourneyText})
        EXPECT_EQ(w.text(t), "chosen");
    EXPECT_TRUE(w.flags()._BalconySelected);
}

// Third row traced: three presses give ids 1, 3 and 5, and back from 5 must give 3. The name
// generator skips the leading underscore of the handler, so that row is called
// backFromHandlePanel.
INSTANTIATE_TEST_SUITE_P(Steps, DoorALBackHandlers,
                         ::testing::Values(BackRow{"_backFromWindowSelPanel", 1, 0, false},
                                           BackRow{"_backFromTextureSelPanel", 2, 1, true},
                                           BackRow{"_backFromHandlePanel", 3, 3, false},
                                           BackRow{"_backFromGlassPanel", 4, 5, false},
                                           BackRow{"_backFromMeshPanel", 5, 6, false}),
                         [](const auto& info) { return std::string(info.param.back + 1); });

// A way out is a list of presses made in order after going rowsForward steps. The three flags tell
// what survives: the balcony choice, the finish flag, and whether the journey texts were emptied.
struct WayOutRow {
    const char* name;
    std::vector<const char*> presses;
    int rowsForward;
    const char* scene;
    bool keepsBalcony;
    bool keepsFinish;
    bool emptiesTexts;
};

void PrintTo(const WayOutRow& r, std::ostream* os) {
    *os << r.name;
}

class DoorALWaysOut : public ::testing::TestWithParam<WayOutRow> {};

TEST_P(DoorALWaysOut, ResetWhatTheirListNamesAndLoadTheirScene) {
    const WayOutRow& r = GetParam();
    AluminiumBalconyDoorWorld w;
    w.forwardTo(r.rowsForward);
    // Planted along with the texts below, so that a way out that resets nothing can be told from
    // one that clears them.
    w.flags()._champagneGold = true;
    M& m = w.m();
    const std::vector<platform::TextLabel*> texts{
        m._SelectedTextureJourneyText, m._SelectedHandleJourneyText, m._SelectedGlassJourneyText,
        m._SelectedMeshJourneyText};
    for (auto* t : texts)
        t->text = "chosen";
    // The journey texts go with the scene a way out leaves: they are read at the end of every
    // frame the scene is still loaded, the last read being what the way out left in them.
    const std::string customiser = w.world->sceneName();
    std::vector<std::string> lastShown;
    // The lambda holds references to locals of this test, so the hook has to be removed before
    // they go out of scope.
    const int hook = w.world->addHook(platform::FramePhase::AfterEndOfFrame, [&] {
        // Once another scene is loaded the label pointers are no longer valid to read; returning
        // here keeps the values of the last frame before the change.
        if (w.world->sceneName() != customiser)
            return;
        // Cleared on every run, so the list holds the four texts of one frame and does not grow.
        lastShown.clear();
        for (auto* t : texts)
            lastShown.push_back(t->text);
    });
    for (const char* p : r.presses)
        w.press(p);
    w.world->removeHook(hook);
    EXPECT_EQ(w.world->sceneName(), r.scene);
    // Expects four equal strings. Had the hook never run in the customiser, lastShown would be
    // empty and the comparison would fail too.
    EXPECT_EQ(lastShown, std::vector<std::string>(texts.size(), r.emptiesTexts ? "" : "chosen"));
    EXPECT_EQ(w.flags()._BalconySelected, r.keepsBalcony);
    EXPECT_EQ(w.flags()._champagneGold, r.keepsFinish);
    // Going more than one step forward passes the door step with Casement 2: rows with 3 and 6
    // presses expect the flag set, the row with 0 does not.
    EXPECT_EQ(w.flags()._Casement2Sel, r.rowsForward > 1); // model flags are never cleared
}

// The rows differ in how much they reset: the first back drops only the balcony choice, the
// confirmed exit clears all three, and home from the final screen keeps everything.
INSTANTIATE_TEST_SUITE_P(
    Exits, DoorALWaysOut,
    ::testing::Values(
        WayOutRow{
            "FirstBack", {"_backFromColorPanel"}, 0, "Live_MenuSelDoor_AL", false, true, false},
        WayOutRow{"ExitWarningYes",
                  {"homeBtn", "onYesFromWarningPanelClicked"},
                  3,
                  "Live_MenuSelDoor_AL",
                  false,
                  false,
                  true},
        WayOutRow{"HomeFromTheFinalScreen", {"_FinalToMenu"}, 6, "Menu 1", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(stepsManagerDoor_ALSteps, TheBackKeyOpensTheExitWarningAtAnyStepAndNoKeepsTheStep) {
    AluminiumBalconyDoorWorld w;
    w.forwardTo(3);
    w.world->input().pressKey("back");
    // The key is only queued by the line above; a frame has to run before the customiser reacts to
    // it.
    w.world.step();
    EXPECT_TRUE(w.shown(w.m()._ExitWarning));
    w.press("onNoFromWarningPanelClicked");
    EXPECT_FALSE(w.shown(w.m()._ExitWarning));
    EXPECT_EQ(w.m().currentactivehierarchy, 5);
    EXPECT_EQ(w.world->sceneName(), "New_AllComplete_CustomiseBalconyDoor_AL");
}

TEST(stepsManagerDoor_ALSteps, BackToTheWallStepKeepsTheFamilyOfTheDoorShown) {
    AluminiumBalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    w.pick("SlideAndFoldDoorClicked", "SlideAndFold3Clicked");
    w.press("_backFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 0);
    // Entering the wall step again sends the start event again, as on the first entry.
    EXPECT_EQ(w.events().back(), (Event{AnalyticsKind::LevelStart, kName, {}}));
    EXPECT_TRUE(w.m().isSlideAndFoldSelected);
    // The model stays along with its family, so the door step would not count as unanswered.
    EXPECT_EQ(w.m().doorOnShow(), M::slideFold3);
    EXPECT_FALSE(w.flags()._noWindowSelected);
}

// Closing an edit makes the journey buttons interactable up to the step on screen.
TEST(stepsManagerDoor_ALSteps, AnEditClosedReturnsToTheStepOnScreenWithItsButtons) {
    AluminiumBalconyDoorWorld w;
    w.forwardTo(1);
    M& m = w.m();
    // The edit is opened and closed by calling the handlers directly; closing it must land on the
    // door step it was opened from.
    m.onUpdatewindowname();
    m.updatewindowChange();
    EXPECT_EQ(m.currentactivehierarchy, 1);
    EXPECT_EQ(w.header(), "Select Door");
    EXPECT_TRUE(w.shown(m.windowSelectionPanel));
    EXPECT_TRUE(m.interactive[0]->interactable());
    EXPECT_TRUE(m.interactive[1]->interactable()); // the door's line, also element 2
    EXPECT_FALSE(m.interactive[3]->interactable());

    w.forwardTo(0);
    w.pick("OnCasementDoorClicked", "oncasement1Clicked");
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    w.press("_forwardFromHandlePanel");
    // The second half needs the glass step on screen. From the door step the three presses give
    // ids 3, 5 and 6, with Casement 1 and the default finish and handle.
    ASSERT_EQ(m.currentactivehierarchy, 6);
    w.m().onUpdateTextureChange(); // the journey panel's edit button
    EXPECT_EQ(w.header(), "Select Texture");
    EXPECT_TRUE(w.shown(m.texturePanel));
    EXPECT_FALSE(w.shown(m.glassPanel));
    // While the edit is open the button of the glass step stays off; closing the edit below turns
    // it on.
    EXPECT_FALSE(m.interactive[7]->interactable());
    w.press("onUpdatefromTexture");
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_TRUE(w.shown(m.glassPanel));
    EXPECT_FALSE(w.shown(m.texturePanel));
    // Elements up to the glass step are on, the one after it is off. Element 6 is left out and not
    // checked here.
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        EXPECT_TRUE(m.interactive[size_t(i)]->interactable()) << i;
    EXPECT_FALSE(m.interactive[8]->interactable());
}

// The wall colour edit keeps the header, and a cancelled pick stays on the walls with the old
// name.
TEST(stepsManagerDoor_ALSteps, TheWallColourEditKeepsTheHeaderAndCancelKeepsTheName) {
    AluminiumBalconyDoorWorld w;
    // Picked before going forward, so the edit below has an earlier name to fall back to.
    w.press("OnColor4Clicked");
    w.forwardTo(2);
    M& m = w.m();
    EXPECT_EQ(w.text(m._wallColor), "Blue");
    w.m().onColorUpdateClicked(); // the journey panel's edit button
    // Unlike the texture edit, opening this one leaves the header of the step on screen.
    EXPECT_EQ(w.header(), "Select Texture");
    EXPECT_TRUE(w.shown(m._RightColorPanel));
    m.OnColor2Clicked();
    w.press("cancelfromColor");
    EXPECT_FALSE(w.shown(m._RightColorPanel));
    EXPECT_EQ(w.text(m._wallColor), "Blue");
    // Cancel keeps the name but not the earlier selection: the flag of the second colour stays set
    // although the text still says Blue.
    EXPECT_TRUE(m.color2Sel);
    for (int i : {0, 1, 2, 3})
        EXPECT_TRUE(m.interactive[size_t(i)]->interactable()) << i;
}

TEST(stepsManagerDoor_ALSteps, WithoutTheBalconyFlagEventsHaveNoCategoryAndViewsStay) {
    AluminiumBalconyDoorWorld w(false);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, "AL_Customized_Door_", {}}));
    EXPECT_EQ(w.m().activeCamera, nullptr);
    // Remembered rather than assumed, because the test is about the view not changing, whichever
    // one is on.
    const bool interior = w.shown(w.m().interiorDrawing);
    w.press("extButton");
    // View changes take effect on a later frame, so without this step the check below would prove
    // nothing.
    w.world.step();
    EXPECT_EQ(w.shown(w.m().interiorDrawing), interior);
    // The button's own flag still changes; only the switch of the view depends on the balcony
    // flag.
    EXPECT_TRUE(w.m().isExteriorClicked);
}

// The view buttons choose; the frame after puts the chosen camera on.
TEST(stepsManagerDoor_ALSteps, TheViewChangesOnTheNextFrame) {
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    EXPECT_TRUE(w.shown(m.interiorDrawing));
    ASSERT_TRUE(w.tap("extButton"));
    EXPECT_TRUE(m.isExteriorClicked);
    // The slider goes away with the tap itself, while the cameras wait for the next frame; the
    // line below pins that difference.
    EXPECT_FALSE(w.shown(m._Slider->object().parent()));
    EXPECT_TRUE(w.shown(m.interiorDrawing));
    w.world.step();
    EXPECT_FALSE(w.shown(m.interiorDrawing));
    EXPECT_TRUE(w.shown(m.exteriorDrawing));
    w.press("intButton");
    w.world.step();
    EXPECT_TRUE(w.shown(m.interiorDrawing));
    // Going back must restore the slider as well as the interior camera.
    EXPECT_TRUE(w.shown(m._Slider->object().parent()));
}

} // namespace
