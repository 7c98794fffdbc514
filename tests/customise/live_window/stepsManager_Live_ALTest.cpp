// The aluminium live window customiser's configuration: ids, headers and events going forward
// and back, the handle and glass defaults, the three ways out with the camera stop, and the
// journey edit on the first and on a later step.
#include "customise/live_window/LiveAluminiumWorld.h"
#include "platform/device/Analytics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/SidePanelScript.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using live_window_testing::LiveAluminiumWorld;
using platform::AnalyticsKind;
using testing_support::PrintTo;
using Event = platform::RecordingAnalytics::Event;
using M = talvero::stepsManager_Live_AL;
using S = talvero::Statics_NonDestructables;

// The name expected on the events checked in this file: the LevelStart on opening, the Custom
// event of a forward, and the LevelComplete after the last one.
const std::string kName = "AL_Customized_Window_Live View";

// One forward tap and the state it must leave. The rows are pressed in order within one world, so
// a row starts from the state the row before it left; moving or removing one changes what the
// later rows see.
struct ForwardRow {
    const char* label;
    // The handle row goes from 4 straight to 6, and the mesh row stays at 7, because finishing
    // changes the header but not the id.
    int idAfter;
    const char* headerAfter;
    const char* key;
    const char* value;
};

// With only Sliding 3 chosen: the finish panel's own default, the sliding handle default, single
// glass, and no mesh text at all.
const ForwardRow kForward[] = {
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "WindowType", "Sliding 3"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", "WhitePristine"},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "Flush"},
    {"_forwardFromGlassPanel", 7, "Select Mesh", "GlassType", "Single"},
    {"_forwardFromMeshPanel", 7, "Customization Successful", "MeshType", ""},
};

// The test has two parts: a forward with nothing chosen, which must be refused, and then the full
// walk from the window step to the finish with Sliding 3.
TEST(stepsManager_Live_ALSteps, TheWindowStepStartsAtZeroAndEachForwardSendsItsEvent) {
    LiveAluminiumWorld w;
    EXPECT_EQ(w.m().currentactivehierarchy, 0);
    EXPECT_EQ(w.header(), "Select Window");
    EXPECT_EQ(w.m()._EnvSelJourneytext->text, "Live View");
    EXPECT_EQ(w.m()._selectedEnvironment->text, "LIVE VIEW");
    ASSERT_EQ(w.events().size(), 1u);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, kName, {}}));

    // A refused forward must leave no trace except the warning: the id stays 0 and the event count
    // stays 1, so nothing is reported for a step that was not completed.
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 0) << "no model yet: the selection warning";
    EXPECT_TRUE(w.shown(w.m()._wrongSelection));
    EXPECT_EQ(w.events().size(), 1u);
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._wrongSelection));

    w.pick("onSlidingWindowClicked", "onsliding3Clicked");
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.label);
        // Remembering the count lets the row compare just the events its own press sent. For the
        // first row the opening event is already there, so before is 1 and the slice starts at
        // index 1.
        const size_t before = w.events().size();
        w.press(r.label);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> sent(w.events().begin() + long(before), w.events().end());
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        // The last forward sends two events, the mesh choice first and then the completion; the
        // vectors are compared in order, so swapping them fails. The std::string makes this a
        // comparison of text rather than of two pointers.
        if (r.headerAfter == std::string("Customization Successful"))
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(sent, expected);
    }
    // The journey text has no space, "Sliding3", while the event and the saved record say "Sliding
    // 3". The two spellings are matched exactly, so one can't be reused for the other.
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "Sliding3");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "White");
    EXPECT_TRUE(w.shown(w.m().Share));
    EXPECT_FALSE(w.shown(w.m().meshPanel));
    // The trim and bar buttons must stay hidden even at the end, as the walk has no such steps;
    // the record below has both fields empty to match.
    for (auto* o : {w.m()._backFromTrimPanel, w.m()._forwardFromTrimPanel, w.m()._backFromBarPanel,
                    w.m()._forwardFromBarPanel})
        EXPECT_FALSE(w.shown(o));
    // No trims and no bars travel with the design.
    const auto record = w.m().record();
    EXPECT_EQ(record.trims, "");
    EXPECT_EQ(record.bars, "");
    EXPECT_EQ(record.window, "Sliding 3");
    EXPECT_EQ(record.glass, "Single");
}

// Going back: the tick undone, the step before entered, and no choice or text reset.
struct BackRow {
    // The name of the back button to press, which also names the test through byLabel.
    const char* label;
    // How many forward taps reach the step whose back button is pressed, for example 3 for the
    // glass step.
    int forwards;
    // Going back to the window step gives 2, not the 0 it had on opening, so the two visits to
    // that step can be told apart by the id.
    int idAfter;
    const char* headerAfter;
    // A pointer to member, because the table is built before a world exists; the test applies it
    // to its own instance to reach the progress image.
    platform::Image* M::*segment;
    float fill;
};

class LiveALBack : public ::testing::TestWithParam<BackRow> {};

TEST_P(LiveALBack, UndoesTheTickAndKeepsEveryChoice) {
    const BackRow& r = GetParam();
    LiveAluminiumWorld w;
    // Nothing is picked here, yet a forward without a model is refused, so the helper supplies
    // one: Casement 2, as the text and flag below confirm.
    w.forward(r.forwards);
    w.press(r.label);
    EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
    EXPECT_EQ(w.header(), r.headerAfter);
    EXPECT_EQ((w.m().*r.segment)->fillAmount(), r.fill);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "Casement2");
    // The limits leave out the step just returned to. With 2 forwards the texture step is the one
    // entered again, so its text is checked from 3 on, and the handle text from 4 on.
    if (r.forwards >= 3)
        EXPECT_EQ(w.m()._SelectedTextureJourneyText->text, "WhitePristine");
    if (r.forwards >= 4)
        EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, "Offset");
    EXPECT_TRUE(w.flags()._Casement2Sel);
    EXPECT_TRUE(w.flags()._LiveviewSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Backs, LiveALBack,
    ::testing::Values(
        BackRow{"_backFromTextureSelPanel", 1, 2, "Select Window", &M::_progressStep1, 0},
        BackRow{"_backFromHandlePanel", 2, 3, "Select Texture", &M::_progressStep2, 0},
        BackRow{"_backFromGlassPanel", 3, 4, "Select Handles", &M::_progressStep3, 0},
        BackRow{"_backFromMeshPanel", 4, 6, "Select Glass", &M::_progressStep4, 0}),
    testing_support::byLabel);

// Goes back to the window step and then forward again without a new pick, so whatever the handle
// step offers must come from the family kept from the first visit.
TEST(stepsManager_Live_ALSteps, BackOnTheWindowStepKeepsTheSavedEnvironmentAndTheFamily) {
    LiveAluminiumWorld w;
    w.pick("onTiltTurnClicked", "ontiltturn3Clicked");
    w.forward(1);
    w.press("_backFromTextureSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    // A design saved after this return records the same environment as one saved before.
    EXPECT_EQ(w.m()._selectedEnvironment->text, "LIVE VIEW");
    EXPECT_EQ(w.m()._EnvSelJourneytext->text, "Live View");
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
    // Two forwards pass the window and texture steps again. Straight alone is offered on the
    // handle step only if the tilt and turn choice survived the return.
    w.forward(2);
    EXPECT_TRUE(w.m()._handlesType[M::straightStyle]->activeFlag());
    EXPECT_FALSE(w.m()._handlesType[M::offsetStyle]->activeFlag());
    EXPECT_FALSE(w.m()._handlesType[M::flushStyle]->activeFlag());
}

// One window family with a model from it, and the handle style that family must lead to, both as
// the offered button and as the default.
struct HandleRow {
    const char* label;
    const char* family;
    const char* model;
    int style; // the one style button offered, and the list the default shows
    const char* word;
};

class LiveALHandleDefault : public ::testing::TestWithParam<HandleRow> {};

TEST_P(LiveALHandleDefault, TheFamilyDecidesTheOfferAndTheDefaultWithoutRecolouring) {
    const HandleRow& r = GetParam();
    LiveAluminiumWorld w;
    w.pick(r.family, r.model);
    w.forward(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.m()._handlesType[size_t(i)]->activeFlag(), i == r.style) << i;
    // Indexed by the style constant, so the order here must follow the constants: flush, offset,
    // straight. A different order would check another family's handles.
    const std::array<const M::Objects*, 3> lists{
        &w.m()._slidingHandles.sliderWindowFlushHandle.handles,
        &w.m()._casementHandles.offsetHandle.handles,
        &w.m()._tiltTurnHandles.straightHandle.handles};
    const M::Objects& list = *lists[size_t(r.style)];
    ASSERT_FALSE(list.empty());
    // Hiding the handles first means that finding them active after the forward proves the default
    // showed them, rather than that they were visible all along.
    for (auto* o : list)
        o->setActive(false);
    auto* renderer = list[0]->getComponent<platform::Renderer>();
    ASSERT_TRUE(renderer);
    // Taken before the default is applied. The colour text becomes "White", but the renderer must
    // still hold this same material afterwards.
    const auto material = renderer->material();
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, r.word);
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, r.word);
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "White");
    for (auto* o : list)
        EXPECT_TRUE(o->activeFlag());
    EXPECT_EQ(renderer->material(), material);
    EXPECT_TRUE(w.m()._noHandleSelected) << "a default never counts as a pick";
}

INSTANTIATE_TEST_SUITE_P(
    Families, LiveALHandleDefault,
    ::testing::Values(HandleRow{"casement", "onCasementWindowClicked", "oncasement4Clicked",
                                M::offsetStyle, "Offset"},
                      HandleRow{"tiltTurn", "onTiltTurnClicked", "ontiltturn1Clicked",
                                M::straightStyle, "Straight"},
                      HandleRow{"sliding", "onSlidingWindowClicked", "onsliding2Clicked",
                                M::flushStyle, "Flush"}),
    testing_support::byLabel);

// Counterpart of the default test: once a handle colour or a glass is picked, the forward must
// save that pick and leave the default out.
TEST(stepsManager_Live_ALSteps, APickedColourSavesItsTypeAndNoDefaultReplacesIt) {
    LiveAluminiumWorld w;
    w.forward(2); // Casement 2
    w.press("onOffsetClicked");
    w.press("OffSet2Clicked");
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, "Offset");
    // A picked colour writes "OffSet", while the default writes "Offset" into the same label, so
    // this spelling also shows that the pick was the source.
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, "OffSet");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "Black");
    w.press("onDoubleGlassClicked");
    w.press("_forwardFromGlassPanel");
    EXPECT_EQ(w.m()._DynamicGlassJourneyText->text, "Double");
    for (auto* o : w.m()._glasses.singleGlass)
        EXPECT_FALSE(o->activeFlag()) << "no single-glass default after a pick";
}

struct WayOutRow {
    const char* label;
    // Pressed in order; the exit warning needs two taps, as its yes button follows the home
    // button.
    std::vector<const char*> taps;
    const char* scene;
    bool roomReset; // the room flags and Casement 1 cleared
    // Whether the finish flag that opening sets, _WhitePristineSelected, is cleared on the way
    // out.
    bool finishReset;
};

class LiveALWayOut : public ::testing::TestWithParam<WayOutRow> {};

TEST_P(LiveALWayOut, StopsTheCameraFirstThenResetsAndLeaves) {
    // Sets another model's flag before the customiser opens, so the last check can show that
    // picking Casement 1 cleared it.
    LiveAluminiumWorld w([](S& s) { s._TandT2Sel = true; });
    ASSERT_TRUE(w.cameraPlaying());
    ASSERT_TRUE(w.flags()._WhitePristineSelected) << "the finish panel's own start";
    w.pick("onCasementWindowClicked", "oncasement1Clicked");
    // This way out belongs to the finished design, so all five forwards are made first; the other
    // two leave straight from the window step.
    if (GetParam().scene == std::string("Menu 1"))
        w.forward(5);
    for (const char* t : GetParam().taps)
        w.press(t);
    // Checked before the world steps and the new scene is confirmed: the camera has to stop with
    // the tap itself, not as a result of the scene going away.
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_TRUE(w.cameras->made.back().stopped);
    w.world.step();
    EXPECT_EQ(w.world->sceneName(), GetParam().scene);
    EXPECT_EQ(w.flags()._LiveviewSelected, !GetParam().roomReset);
    EXPECT_EQ(w.flags()._Casement1Sel, !GetParam().roomReset);
    EXPECT_EQ(w.flags()._WhitePristineSelected, !GetParam().finishReset);
    EXPECT_FALSE(w.flags()._TandT2Sel) << "a pick clears the other models";
}

// The three exits differ in what they clear: back from the window step clears the room flags but
// keeps the finish, the confirmed warning clears both, and home after finishing keeps both.
INSTANTIATE_TEST_SUITE_P(
    Exits, LiveALWayOut,
    ::testing::Values(
        WayOutRow{"windowBack", {"_backFromWindowSelPanel"}, "Live_MenuSel_AL", true, false},
        WayOutRow{"exitWarningYes",
                  {"homeBtn", "onYesFromWarningPanelClicked"},
                  "Live_MenuSel_AL",
                  true,
                  true},
        WayOutRow{"home", {"_FinalToMenu"}, "Menu 1", false, false}),
    testing_support::byLabel);

TEST(stepsManager_Live_ALFrame, TheCameraStopsEveryFrameWhileTheSideMenuLeaves) {
    LiveAluminiumWorld w;
    ASSERT_TRUE(w.cameraPlaying());
    // A static flag that belongs to no world, so it is set back to false further down; left true,
    // it could stop the camera in a later test.
    talvero::SidePanelScript::isCloseClicked = true;
    w.world.step();
    EXPECT_FALSE(w.cameraPlaying());
    // The button that starts the camera has no lasting effect while the flag is set; the same
    // press works once the flag is false.
    w.press("LiveViewRender");
    EXPECT_FALSE(w.cameraPlaying());
    talvero::SidePanelScript::isCloseClicked = false;
    w.press("LiveViewRender");
    EXPECT_TRUE(w.cameraPlaying());
}

TEST(stepsManager_Live_ALFrame, TheZoomButtonChangesNothing) {
    LiveAluminiumWorld w;
    w.forward(1);
    w.m().onZoomClidked();
    // Time is run on so that a delayed change of step would show up too, not just an immediate
    // one.
    w.world.runFor(3.5);
    EXPECT_EQ(w.header(), "Select Texture");
    EXPECT_TRUE(w.shown(w.m().texturePanel));
}

// With the id still 0, opening the mesh edit brings up its bar alone and the window panel stays.
// Closing it hides the bar and leaves the panel as it was.
TEST(stepsManager_Live_ALEdit, OnTheFirstWindowStepAnEditOnlyShowsItsBar) {
    LiveAluminiumWorld w;
    w.m().onUpdateMeshChange();
    w.world.step();
    EXPECT_TRUE(w.m().bottomChange[5]->activeInScene());
    EXPECT_FALSE(w.shown(w.m().meshPanel));
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    EXPECT_EQ(w.header(), "Select Window");
    w.m().UpdateMesh();
    w.world.step();
    EXPECT_FALSE(w.m().bottomChange[5]->activeInScene());
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
}

// On a later step the edit does change panels: it opens the mesh panel over the glass step, and
// closing it must bring the glass step back with the new mesh kept.
TEST(stepsManager_Live_ALEdit, TheMeshEditOpenedOnTheGlassStepReturnsToIt) {
    LiveAluminiumWorld w;
    w.forward(3); // glass, id 6
    w.m().onUpdateMeshChange();
    w.world.step();
    EXPECT_EQ(w.header(), "Select Mesh");
    EXPECT_TRUE(w.shown(w.m().meshPanel));
    EXPECT_FALSE(w.shown(w.m().glassPanel));
    // The step to return to is kept here while the edit is open; after UpdateMesh the current id
    // is 6 again.
    EXPECT_EQ(w.m().previnhierarchy, 6);
    w.press("onPleatedMeshClicked");
    w.m().UpdateMesh();
    w.world.step();
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_TRUE(w.shown(w.m().glassPanel));
    EXPECT_FALSE(w.shown(w.m().meshPanel));
    EXPECT_EQ(w.m().currentactivehierarchy, 6);
    EXPECT_EQ(w.m()._DynamicMeshJourneyText->text, "Pleated") << "the edit undoes nothing";
}

} // namespace
