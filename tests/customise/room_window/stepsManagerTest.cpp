/*
 * Walks the customisation steps forward and backward and checks what each transition leaves
 * behind: step id, header, progress marks, journey texts, flags and events. Tables describe the
 * transitions, and forwardTo brings a fresh world to a given row before the button under test is
 * pressed. Rows count positions in the walk, while currentactivehierarchy holds an id per panel,
 * and the two differ. Remaining tests cover the warnings, the back key, the order of the resets
 * when leaving, visualise mode and the handle defaults per window family.
 */
#include "customise/room_window/ForwardWalk.h"
#include "customise/room_window/RoomWindowWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::AnalyticsKind;
using platform::AnalyticsValues;
using room_window_testing::RoomWindowWorld;
using room_window_testing::S;
using Event = platform::RecordingAnalytics::Event;
using M = talvero::stepsManager;

// The fixed prefix plus the category of the default room; events of the walk carry this name.
const std::string kName = "Customized_Window_Bedroom";

// Going forward from each step with only Casement 2 chosen.
const std::vector<room_window_testing::ForwardRow> kForward{
    {"_forwardFromColorPanel", 2, "Select Window", nullptr, nullptr},
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "WindowType", "CASEMENT"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", ""},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "OFFSET"},
    {"_forwardFromGlassPanel", 5, "Select Trims", "GlassType", "Single"},
    {"_forwardFromTrimPanel", 7, "Select Mesh", "TrimType", "None"},
    {"_forwardFromMeshPanel", 8, "Select Grills/Bars", "MeshType", "Name"},
    {"_forwardFromBarPanel", 8, "Customization Successful", "Grills", "Name"},
};

// Ids do not rise evenly along the walk: handles lead to glass with id 6, glass to trims with id
// 5, and the bar step and the final screen share id 8.
TEST(stepsManagerSteps, ForwardThroughEveryStepWithItsIdHeaderAndEvent) {
    RoomWindowWorld w;
    room_window_testing::walkForward<RoomWindowWorld>(
        w, kForward, kName, [](RoomWindowWorld& w) { w.pickCasement2(); });
    // The id is 8 both before and after the last press, so the hidden panel is what proves that
    // the bar step was left.
    EXPECT_FALSE(w.shown(w.m().barPanel));
}

TEST(stepsManagerSteps, ForwardWithoutAModelShowsTheSelectionWarningAndChangesNothingElse) {
    RoomWindowWorld w;
    w.press("_forwardFromColorPanel");
    // Counted after the first press, so that only the refused one is measured.
    const size_t events = w.events().size();
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    EXPECT_TRUE(w.shown(w.m()._WarningPanel));
    EXPECT_TRUE(w.shown(w.m()._wrongSelection));
    EXPECT_FALSE(w.shown(w.m()._gyroTouchUi));
    EXPECT_EQ(w.events().size(), events);
    // The progress marks must still show the window step as current, since the refused press may
    // not tick it off.
    EXPECT_EQ(w.m()._progressStep1->fillAmount(), 0.3f);
    EXPECT_EQ(w.m().ThirdCircle->sprite->name, "PreviousCircle");
    // Confirming the warning returns to the same step and gives touch control back.
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._WarningPanel));
    EXPECT_TRUE(w.shown(w.m()._gyroTouchUi));
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    EXPECT_EQ(w.header(), "Select Window");
}

TEST(stepsManagerSteps, DefaultsAreWrittenOnEveryPassWhileNothingIsChosen) {
    RoomWindowWorld w;
    // Leaving the glass step without a choice has already written Single and switched on the first
    // glass object.
    w.forwardTo(5); // trims, after the glass default
    EXPECT_EQ(w.m()._SelectedGlassJourneyText->text, "Single");
    EXPECT_TRUE(w.m().glass[0]->activeFlag());
    // Planted to show that the default overwrites it: as long as _noGlassSelected is set, the next
    // forward press writes Single into both texts again.
    w.m()._DynamicGlassJourneyText->text = "Double";
    w.press("_backFromTrimPanel"); // clears the shown glass text
    EXPECT_EQ(w.m()._SelectedGlassJourneyText->text, "");
    EXPECT_TRUE(w.m()._noGlassSelected);
    w.press("_forwardFromGlassPanel");
    EXPECT_EQ(w.m()._SelectedGlassJourneyText->text, "Single");
    EXPECT_EQ(w.m()._DynamicGlassJourneyText->text, "Single");
    // Once a choice clears its marker the texts stay as the choice wrote them.
    w.m()._noTrimsSelected = false;
    w.m()._DynamicTrimsJourneyText->text = "Bullnose";
    w.press("_forwardFromTrimPanel");
    EXPECT_EQ(w.m()._DynamicTrimsJourneyText->text, "Bullnose");
    // The event takes its value from the dynamic text, so the planted Bullnose is reported rather
    // than None.
    EXPECT_EQ(w.events().back().values, (AnalyticsValues{{"TrimType", "Bullnose"}}));
}

// Going back from each step: the step returned to, the tick undone and the reset member's
// texts emptied.
struct BackRow {
    int row; // step left
    const char* back;
    // The id of the panel returned to, not its row: leaving row 5, trims, leads to glass with id
    // 6.
    int idAfter;
    platform::Image* M::*segment;
    // Compared exactly, so it must be the very value the handler assigns.
    float fill;
    bool enabled;
    platform::Image* M::*circle; // nullptr: none
    // Shown texts that must be empty afterwards. Texts not listed have to keep what the test
    // planted, apart from the two that a step's entry rewrites.
    std::vector<platform::TextLabel * M::*> emptied;
};

void PrintTo(const BackRow& r, std::ostream* os) {
    *os << r.back;
}

class BackHandlers : public ::testing::TestWithParam<BackRow> {};

// A marker word is planted in the texts first, so a text that was cleared can be told from one
// that was never touched. The same idea applies to the walnut flag.
TEST_P(BackHandlers, UndoTheTickRunTheResetAndEnterTheStepBefore) {
    const BackRow& r = GetParam();
    RoomWindowWorld w;
    w.forwardTo(r.row);
    for (auto text : {&M::_SelectedWindowJourneyText, &M::_SelectedTextureJourneyText,
                      &M::_SelectedHandleJourneyText, &M::_SelectedTrimJourneyText,
                      &M::_SelectedGlassJourneyText, &M::_SelectedMeshJourneyText,
                      &M::_SelectedBarJourneyText, &M::_DynamicGlassJourneyText})
        (w.m().*text)->text = "kept";
    w.flags()._WalnutSelected = true;
    w.press(r.back);
    EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
    EXPECT_EQ((w.m().*r.segment)->fillAmount(), r.fill);
    EXPECT_EQ((w.m().*r.segment)->enabled(), r.enabled);
    if (r.circle)
        EXPECT_EQ((w.m().*r.circle)->sprite->name, "PreviousCircle");
    for (auto text : {&M::_SelectedWindowJourneyText, &M::_SelectedTextureJourneyText,
                      &M::_SelectedHandleJourneyText, &M::_SelectedTrimJourneyText,
                      &M::_SelectedGlassJourneyText, &M::_SelectedMeshJourneyText,
                      &M::_SelectedBarJourneyText}) {
        // Membership in the row's list decides the expectation for each text; the pointers to
        // members are compared, not their contents.
        const bool cleared = std::find(r.emptied.begin(), r.emptied.end(), text) != r.emptied.end();
        // The entries of the texture and handle steps rewrite the window and finish texts from
        // the flags.
        if ((r.row == 3 && text == &M::_SelectedWindowJourneyText) ||
            (r.row == 4 && text == &M::_SelectedTextureJourneyText))
            continue;
        EXPECT_EQ((w.m().*text)->text, cleared ? "" : "kept");
    }
    // Going back clears the shown glass text at most; the dynamic one stays even in the rows that
    // empty the glass step.
    EXPECT_EQ(w.m()._DynamicGlassJourneyText->text, "kept");
    // Only leaving the texture step, row 2, clears the finish flags. Later steps going back leave
    // them alone, and the room flag survives in every row.
    EXPECT_EQ(w.flags()._WalnutSelected, r.row != 2);
    EXPECT_TRUE(w.flags()._BedroomSelected);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, BackHandlers,
    ::testing::Values(
        BackRow{1, "_backFromWindowSelPanel", 1, &M::_progressStep1, 0, false, nullptr, {}},
        BackRow{2,
                "_backFromTextureSelPanel",
                2,
                &M::_progressStep1,
                0.3f,
                true,
                &M::ThirdCircle,
                {&M::_SelectedWindowJourneyText}},
        BackRow{3,
                "_backFromHandlePanel",
                3,
                &M::_progressStep2,
                0,
                false,
                &M::FourthCircle,
                {&M::_SelectedTextureJourneyText, &M::_SelectedHandleJourneyText}},
        BackRow{4,
                "_backFromGlassPanel",
                4,
                &M::_progressStep3,
                0,
                false,
                &M::FifthCircle,
                {&M::_SelectedGlassJourneyText, &M::_SelectedHandleJourneyText}},
        BackRow{5,
                "_backFromTrimPanel",
                6,
                &M::_progressStep4,
                0,
                false,
                &M::SixthCircle,
                {&M::_SelectedTrimJourneyText, &M::_SelectedGlassJourneyText}},
        BackRow{6,
                "_backFromMeshPanel",
                5,
                &M::_progressStep5,
                0,
                false,
                &M::SeventhCircle,
                {&M::_SelectedTrimJourneyText, &M::_SelectedMeshJourneyText}},
        BackRow{7,
                "_backFromBarPanel",
                7,
                &M::_progressStep6,
                0,
                false,
                &M::EighthCircle,
                {&M::_SelectedMeshJourneyText, &M::_SelectedBarJourneyText}}),
    [](const auto& info) { return std::string(info.param.back + 1); });

TEST(stepsManagerSteps, BackFromTheFirstStepClearsTheRoomsOnlyAndLeavesForTheMenu) {
    RoomWindowWorld w;
    // Planted to show that leaving from here resets the room flags but not the window flags.
    w.flags()._Casement1Sel = true;
    w.press("_backFromColorPanel");
    EXPECT_EQ(w.world->sceneName(), "Live_MenuSel 1");
    EXPECT_FALSE(w.flags()._BedroomSelected);
    EXPECT_TRUE(w.flags()._Casement1Sel);
}

TEST(stepsManagerSteps, BackToTheWallStepSetsTheRoomUpAgainAndKeepsTheShownFamily) {
    RoomWindowWorld w;
    w.forwardTo(2);
    w.press("_backFromTextureSelPanel");
    w.press("_backFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 1);
    // Entering the wall step reports a level start again, without values.
    EXPECT_EQ(w.events().back(), (Event{AnalyticsKind::LevelStart, kName, {}}));
    EXPECT_TRUE(w.m().isCasementWindowSelected);
    // Casement 2 is still on show as model 1, although going back has emptied the window text.
    EXPECT_EQ(w.m().modelOnShow(), 1);
}

// The back key opens the exit warning in every state.
struct KeyState {
    const char* name;
    // Run on a fresh world to bring it into the state; it must leave the manager alive in the same
    // scene, because the test reads it afterwards.
    std::function<void(RoomWindowWorld&)> reach;
};

void PrintTo(const KeyState& s, std::ostream* os) {
    *os << s.name;
}

class BackKey : public ::testing::TestWithParam<KeyState> {};

TEST_P(BackKey, OpensTheExitWarning) {
    RoomWindowWorld w;
    GetParam().reach(w);
    const int id = w.m().currentactivehierarchy;
    // Press and release are each followed by a step, so the world sees the key held for one step
    // and released in the next.
    w.world->input().pressKey("back");
    w.world.step();
    w.world->input().releaseKey("back");
    w.world.step();
    EXPECT_TRUE(w.shown(w.m()._ExitWarning));
    EXPECT_FALSE(w.shown(w.m()._gyroTouchUi));
    // The warning lies over the current step and must not change it, so that answering No can
    // resume there.
    EXPECT_EQ(w.m().currentactivehierarchy, id);
    w.press("onNoFromWarningPanelClicked");
    EXPECT_FALSE(w.shown(w.m()._ExitWarning));
    EXPECT_EQ(w.world->sceneName(), "New_AllComplete Customise 1");
}

std::vector<KeyState> keyStates() {
    std::vector<KeyState> out;
    // row is captured by value because the lambda runs long after this loop has ended. The eight
    // states share the name step, which is harmless since names are only printed and do not form
    // test names.
    for (int row = 0; row < 8; ++row)
        out.push_back({"step", [row](RoomWindowWorld& w) { w.forwardTo(row); }});
    out.push_back({"final", [](RoomWindowWorld& w) { w.forwardTo(8); }});
    out.push_back({"visualise", [](RoomWindowWorld& w) { w.press("Visualise"); }});
    // Row 1 is the window step with no model picked yet, so pressing forward brings up the
    // selection warning.
    out.push_back({"selection warning", [](RoomWindowWorld& w) {
                       w.forwardTo(1);
                       w.press("_forwardFromWindowSelPanel");
                   }});
    // Calls the manager directly instead of pressing a control, to enter the texture edit from the
    // glass step.
    out.push_back({"journey edit", [](RoomWindowWorld& w) {
                       w.forwardTo(4);
                       w.m().onUpdateTextureChange();
                   }});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryState, BackKey, ::testing::ValuesIn(keyStates()));

// Translates a list of indexes into the reset names in running order. Each index must be valid in
// the table's resets.
std::vector<std::string> resetNames(const M& m, const std::vector<int>& order) {
    std::vector<std::string> out;
    for (int i : order)
        out.push_back(m.table.resets[size_t(i)].name);
    return out;
}

TEST(stepsManagerSteps, ExitWarningYesRunsTheWholeFamilyAndReturnsToTheRoomMenu) {
    RoomWindowWorld w;
    // The order is part of the check: the windows are reset last here, whereas leaving from the
    // final screen resets them second.
    EXPECT_EQ(resetNames(w.m(), w.m().table.exitYes.resets),
              (std::vector<std::string>{"ResetAllStaticsEnv", "ResetAllStaticsGlass",
                                        "ResetAllStaticsBars", "ResetAllStaticsHandles",
                                        "ResetAllStaticsMesh", "ResetAllStaticsTex",
                                        "ResetAllStaticsTrims", "ResetAllStaticsWindows"}));
    w.forwardTo(8);
    // Flags are planted beyond those the walk sets, so the test shows how far the resets reach:
    // both rooms, Casement 1 and dark oak are cleared, while Villa 3 and Casement 2 stay set.
    w.flags()._Casement1Sel = true;
    w.flags()._Villa3Sel = true;
    w.flags()._DarkOakSelected = true;
    w.flags()._KitchenSelected = true;
    w.press("homeBtn");
    w.press("onYesFromWarningPanelClicked");
    EXPECT_EQ(w.world->sceneName(), "Live_MenuSel 1");
    EXPECT_FALSE(w.flags()._BedroomSelected || w.flags()._KitchenSelected);
    EXPECT_FALSE(w.flags()._Casement1Sel);
    EXPECT_FALSE(w.flags()._DarkOakSelected);
    EXPECT_TRUE(w.flags()._Villa3Sel);
    EXPECT_TRUE(w.flags()._Casement2Sel);
}

TEST(stepsManagerSteps, HomeFromTheFinalScreenResetsInItsOrderAndOpensTheHomeMenu) {
    RoomWindowWorld w;
    EXPECT_EQ(resetNames(w.m(), w.m().table.home.resets),
              (std::vector<std::string>{"ResetAllStaticsEnv", "ResetAllStaticsWindows",
                                        "ResetAllStaticsGlass", "ResetAllStaticsHandles",
                                        "ResetAllStaticsMesh", "ResetAllStaticsTrims",
                                        "ResetAllStaticsTex", "ResetAllStaticsBars"}));
    w.forwardTo(8);
    w.flags()._WalnutSelected = true;
    // Leaves directly for the home menu, with no exit warning to confirm, unlike homeBtn.
    w.press("_FinalToMenu");
    EXPECT_EQ(w.world->sceneName(), "Menu 1");
    EXPECT_FALSE(w.flags()._BedroomSelected);
    EXPECT_FALSE(w.flags()._WalnutSelected);
    EXPECT_TRUE(w.flags()._Casement2Sel);
}

TEST(stepsManagerSteps, VisualiseModeHidesTheStepInterfaceAndComesBackToTheSameStep) {
    RoomWindowWorld w;
    // Row 3 is the handle step, whose id is 4; both the id and the panel must be the same after
    // visualise mode.
    w.forwardTo(3);
    w.press("Visualise");
    EXPECT_FALSE(w.m().BackgroundCanvas->enabled());
    EXPECT_TRUE(w.shown(w.m()._customise));
    EXPECT_TRUE(w.shown(w.m()._gyroTouchFull));
    EXPECT_FALSE(w.shown(w.m().homeBtn));
    w.press("_customise");
    EXPECT_TRUE(w.m().BackgroundCanvas->enabled());
    EXPECT_FALSE(w.shown(w.m()._customise));
    EXPECT_EQ(w.m().currentactivehierarchy, 4);
    EXPECT_TRUE(w.shown(w.m().HandlePanel));
}

// The default is written when the handle step is left, and it comes in a shown and a saved form:
// casements give Offset and OFFSET, tilt-turn and combination windows InLine for both, and sliding
// windows leave both texts empty.
TEST(stepsManagerSteps, HandleDefaultsFollowTheFamily) {
    struct Case {
        const char* family;
        const char* model;
        const char* shown;
        const char* saved;
    };
    for (const Case& c : {Case{"onCasementWindowClicked", "oncasement1Clicked", "Offset", "OFFSET"},
                          Case{"onTiltTurnClicked", "ontiltturn1Clicked", "InLine", "InLine"},
                          Case{"onCombinationClicked", "oncomb1Clicked", "InLine", "InLine"},
                          Case{"onSlidingWindowClicked", "onsliding1Clicked", "", ""}}) {
        SCOPED_TRACE(c.model);
        // A new world per case keeps the previous family's choice and default out of the next one.
        RoomWindowWorld w;
        w.press("_forwardFromColorPanel");
        w.press(c.family);
        w.press(c.model);
        for (const char* f : {"_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
                              "_forwardFromHandlePanel"})
            w.press(f);
        EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, c.shown);
        EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, c.saved);
    }
}

} // namespace
