/*
 * Walks the aluminium customiser forwards, backwards and out, and checks the step ids, progress
 * marks, texts, flags and analytics events on the way. kForward lists the six forward presses with
 * what each one should give, and the tables for going back, leaving and handle defaults each feed
 * one parameterised test. Step ids are not step counts: they run 1, 2, 3, 4, 6, 7, while forwardTo
 * counts the steps passed, so forwardTo(5) stands at id 7. Flags and texts are often set by hand
 * before a press, so that an unwanted reset shows up.
 */
#include "customise/room_window/ForwardWalk.h"
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::AnalyticsKind;
using room_window_testing::AluminiumRoomWorld;
using room_window_testing::S;
using Event = platform::RecordingAnalytics::Event;
using M = talvero::stepsManager_AL;

// The event name includes the room, so it fits the worlds here that are built without a room
// argument and start in the bedroom.
const std::string kName = "AL_Customized_Window_Bedroom";

// With only Casement 2 chosen: the finish panel's own default and the casement defaults.
const std::vector<room_window_testing::ForwardRow> kForward{
    {"_forwardFromColorPanel", 2, "Select Window", "WallColor", "Off White"},
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "WindowType", "Casement"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", "WhitePristine"},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "Offset"},
    {"_forwardFromGlassPanel", 7, "Select Mesh", "GlassType", "Single"},
    {"_forwardFromMeshPanel", 7, "Customization Successful", "MeshType", "None"},
};

// The last two rows of kForward both hold id 7: leaving the mesh step brings up the final screen
// without moving the id on.
TEST(stepsManager_ALSteps, ForwardThroughSixStepsWithTheirIdsHeadersAndEvents) {
    AluminiumRoomWorld w;
    room_window_testing::walkForward<AluminiumRoomWorld>(w, kForward, kName,
                                                         [](AluminiumRoomWorld& w) {
                                                             // The family comes first and the model second; no
                                                             // later step gets a choice, so the remaining rows of
                                                             // kForward show defaults.
                                                             w.press("onCasementWindowClicked");
                                                             w.press("oncasement2Clicked");
                                                         });
    EXPECT_FALSE(w.shown(w.m().meshPanel));
    EXPECT_FALSE(w.shown(w.m()._forwardFromMeshPanel));
    // No handle was pressed during the walk, so these texts come from the default written on
    // leaving the handle step.
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, "Offset");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "White");
    // The steps this customiser does not have are never shown.
    for (auto* o : {w.m()._backFromTrimPanel, w.m()._forwardFromTrimPanel, w.m()._backFromBarPanel,
                    w.m()._forwardFromBarPanel})
        EXPECT_FALSE(w.shown(o));
}

TEST(stepsManager_ALSteps, LeavingTheWallStepSendsTheColourOnTheWall) {
    AluminiumRoomWorld w;
    w.press("OnColor3Clicked");
    w.press("_forwardFromColorPanel");
    const auto& e = w.events();
    // Stops the test before the index below, which would wrap around on a log with fewer than two
    // events.
    ASSERT_GE(e.size(), 3u);
    // The same wall colour event is expected twice in a row at the end of the log, so sending it
    // once would fail here.
    EXPECT_EQ(e[e.size() - 2],
              (Event{AnalyticsKind::Custom, kName, {{"WallColor", "Light Pink"}}}));
    EXPECT_EQ(e.back(), (Event{AnalyticsKind::Custom, kName, {{"WallColor", "Light Pink"}}}));
    EXPECT_EQ(w.m()._wallColor->text, "Light Pink");
}

// Going back: the tick is undone, the step before entered, and nothing is reset.
struct BackRow {
    int row; // step left
    const char* back;
    int idAfter;
    // The progress segment to look at. Steps 1 and 2 both use _progressStep1: going back from step
    // 2 leaves it enabled at 0.3, and going back from step 1 empties and disables it.
    platform::Image* M::*segment;
    float fill;
    bool enabled;
    platform::Image* M::*circle; // nullptr: none
};

// GoogleTest finds this by its name and prints the button in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const BackRow& r, std::ostream* os) {
    *os << r.back;
}

class ALBackHandlers : public ::testing::TestWithParam<BackRow> {};

TEST_P(ALBackHandlers, UndoTheTickAndKeepEveryChoice) {
    const BackRow& r = GetParam();
    AluminiumRoomWorld w;
    w.forwardTo(r.row);
    // The texts are overwritten after forwardTo has finished, so what the forward presses wrote
    // does not matter and a later change can come just from the back press.
    const auto texts = {&M::_SelectedWindowJourneyText, &M::_SelectedTextureJourneyText,
                        &M::_SelectedHandleJourneyText, &M::_SelectedGlassJourneyText,
                        &M::_SelectedMeshJourneyText,   &M::_DynamicGlassJourneyText};
    for (auto text : texts)
        (w.m().*text)->text = "kept";
    // Set directly and not through its button, to have a finish flag that a reset would clear.
    w.flags()._WalnutSelected = true;
    w.press(r.back);
    EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
    EXPECT_EQ((w.m().*r.segment)->fillAmount(), r.fill);
    EXPECT_EQ((w.m().*r.segment)->enabled(), r.enabled);
    if (r.circle)
        EXPECT_EQ((w.m().*r.circle)->sprite->name, "PreviousCircle");
    for (auto text : texts) {
        // The entries of the texture and handle steps rewrite the window and finish texts.
        if ((r.row == 3 && text == &M::_SelectedWindowJourneyText) ||
            (r.row == 4 && text == &M::_SelectedTextureJourneyText))
            continue;
        EXPECT_EQ((w.m().*text)->text, "kept");
    }
    EXPECT_TRUE(w.flags()._WalnutSelected);
    // With row 1 the walk stops in the window step before a model is picked, so the flag is still
    // false there; from row 2 on it is set and has to survive.
    EXPECT_EQ(w.flags()._Casement2Sel, r.row >= 2);
    EXPECT_TRUE(w.flags()._BedroomSelected);
}

// The name generator skips the first character, so "_backFromHandlePanel" gives a test name ending
// in "backFromHandlePanel".
INSTANTIATE_TEST_SUITE_P(
    EachStep, ALBackHandlers,
    ::testing::Values(
        BackRow{1, "_backFromWindowSelPanel", 1, &M::_progressStep1, 0, false, nullptr},
        BackRow{2, "_backFromTextureSelPanel", 2, &M::_progressStep1, 0.3f, true, &M::ThirdCircle},
        BackRow{3, "_backFromHandlePanel", 3, &M::_progressStep2, 0, false, &M::FourthCircle},
        BackRow{4, "_backFromGlassPanel", 4, &M::_progressStep3, 0, false, &M::FifthCircle},
        BackRow{5, "_backFromMeshPanel", 6, &M::_progressStep4, 0, false, &M::SixthCircle}),
    [](const auto& info) { return std::string(info.param.back + 1); });

// Each way out: where it goes and what the resets leave set.
struct WayOutCase {
    const char* name;
    int forwardTo;
    // Pressed in this order. Leaving by the home button takes two presses, the button itself and
    // then the yes on the warning panel.
    std::vector<const char*> presses;
    const char* scene;
    bool clearsChoices; // the finish flags and _Casement1Sel
};

void PrintTo(const WayOutCase& c, std::ostream* os) {
    *os << c.name;
}

class ALWayOuts : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(ALWayOuts, ResetAndLeave) {
    const WayOutCase& c = GetParam();
    AluminiumRoomWorld w;
    w.forwardTo(c.forwardTo);
    // The flags are set after the walk, which itself picks Casement 2. Two of them, _Casement1Sel
    // and _champagneGold, show whether the choices were cleared; the other two have to survive
    // each way out.
    w.flags()._Casement1Sel = true;
    w.flags()._Sliding3Sel = true;
    w.flags()._champagneGold = true;
    w.flags()._DarkOakSelected = true;
    for (const char* p : c.presses)
        w.press(p);
    EXPECT_EQ(w.world->sceneName(), c.scene);
    // The room flag is cleared on every way out, including the first back button, which keeps the
    // model and finish.
    EXPECT_FALSE(w.flags()._BedroomSelected);
    EXPECT_EQ(w.flags()._Casement1Sel, !c.clearsChoices);
    EXPECT_EQ(w.flags()._champagneGold, !c.clearsChoices);
    // Neither the other aluminium models nor the uPVC finishes are touched.
    EXPECT_TRUE(w.flags()._Sliding3Sel);
    EXPECT_TRUE(w.flags()._DarkOakSelected);
}

// A count of 6 passes every step, so the last row leaves from the final screen and not from the
// mesh step.
INSTANTIATE_TEST_SUITE_P(
    Exits, ALWayOuts,
    ::testing::Values(
        WayOutCase{"FirstBack", 0, {"_backFromColorPanel"}, "Live_MenuSel_AL", false},
        WayOutCase{
            "ExitYes", 3, {"homeBtn", "onYesFromWarningPanelClicked"}, "Live_MenuSel_AL", true},
        WayOutCase{"HomeFromTheFinalScreen", 6, {"_FinalToMenu"}, "Menu 1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving the handle step without a colour: the default of the family.
struct DefaultCase {
    const char* family;
    const char* model;
    const char* text;
    // A function and not a pointer to member, since the lists lie inside nested structs that one
    // such pointer cannot reach. The lambdas capture nothing and so convert to this type.
    const M::Objects& (*shown)(const M&);
};

class ALHandleDefaults : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ALHandleDefaults, FollowTheFamily) {
    const DefaultCase& c = GetParam();
    AluminiumRoomWorld w;
    // Passes the handle step without touching a style or colour, which is what makes the default
    // apply.
    w.forwardTo(4, c.family, c.model);
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, c.text);
    // Shown and saved text are the same for a default. The word need not match the one from the
    // style's button: tilt and turn gives "InLine" here, though its handles come from
    // straightHandle.
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, c.text);
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "White");
    const M::Objects& list = c.shown(w.m());
    // Needed because the loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(list.empty());
    for (auto* o : list)
        EXPECT_TRUE(o->activeFlag());
    // Glass left alone: the single panes.
    EXPECT_EQ(w.m()._DynamicGlassJourneyText->text, "");
    w.press("_forwardFromGlassPanel");
    // The glass default is written on leaving the step; on entering it the text was still empty.
    EXPECT_EQ(w.m()._DynamicGlassJourneyText->text, "Single");
    for (auto* o : w.m()._glasses.singleGlass)
        EXPECT_TRUE(o->activeFlag());
}

INSTANTIATE_TEST_SUITE_P(
    Families, ALHandleDefaults,
    ::testing::Values(DefaultCase{"onCasementWindowClicked", "oncasement1Clicked", "Offset",
                                  [](const M& m) -> const M::Objects& {
                                      return m._casementHandles.offsetHandle.handles;
                                  }},
                      DefaultCase{"onTiltTurnClicked", "ontiltturn2Clicked", "InLine",
                                  [](const M& m) -> const M::Objects& {
                                      return m._tiltTurnHandles.straightHandle.handles;
                                  }},
                      DefaultCase{"onSlidingWindowClicked", "onsliding1Clicked", "InLine",
                                  [](const M& m) -> const M::Objects& {
                                      return m._slidingHandles.sliderWindowFlushHandle.handles;
                                  }}));

TEST(stepsManager_ALSteps, BackToTheWallStepKeepsTheModelAndItsFamily) {
    AluminiumRoomWorld w;
    w.forwardTo(2, "onSlidingWindowClicked", "onsliding3Clicked");
    w.press("_backFromTextureSelPanel");
    w.press("_backFromWindowSelPanel");
    // Coming back to the wall step sends a level start with no values, and nothing else may follow
    // it in the log.
    EXPECT_EQ(w.events().back(), (Event{AnalyticsKind::LevelStart, kName, {}}));
    EXPECT_TRUE(w.m().isSlidingWindowSelected);
    EXPECT_FALSE(w.flags()._noWindowSelected);
    // Goes forward again without pressing a family or model. The handle step can offer the flush
    // style just because the sliding family was kept on the way back.
    w.press("_forwardFromColorPanel");
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    EXPECT_EQ(w.header(), "Select Handles");
    EXPECT_TRUE(w.m()._handlesType[M::flushStyle]->activeFlag());
    EXPECT_FALSE(w.m()._handlesType[M::offsetStyle]->activeFlag());
}

} // namespace
