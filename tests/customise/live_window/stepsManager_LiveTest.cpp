// The live window customiser's configuration: ids, headers and events going forward and back,
// its handle defaults and zoom, its three ways out with the camera stop, and the per-frame stop.
#include "customise/live_window/LiveWindowWorld.h"
#include "platform/device/Analytics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TextLabel.h"
#include "shell/SidePanelScript.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using live_window_testing::LiveWindowWorld;
using live_window_testing::S;
using platform::AnalyticsKind;
using Event = platform::RecordingAnalytics::Event;
using Flag = bool S::*;

// The name carried by every event these tests expect. Event comparison includes it, so a different
// spelling in the customiser fails each forward row.
const std::string kName = "AL_Customized_LiveWindow_Live View";

// A row holds one forward press and the state right after it: the new id, the header, and the
// single key and value of the custom event. The value is what the step being left had chosen,
// empty if nothing.
struct ForwardRow {
    const char* forward;
    int idAfter;
    const char* headerAfter;
    const char* key;
    const char* value;
};

// With only Comb 3 chosen: no step writes a default but the handle step.
const ForwardRow kForward[] = {
    {"_forwardFromWindowSelPanel", 3, "Select Texture", "WindowType", "COMB 3"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", ""},
    {"_forwardFromHandlePanel", 6, "Select Glass", "HandleType", "InLine"},
    {"_forwardFromGlassPanel", 5, "Select Trims", "GlassType", ""},
    {"_forwardFromTrimPanel", 7, "Select Mesh", "TrimsType", ""},
    {"_forwardFromMeshPanel", 8, "Select Grills/Bars", "MeshType", ""},
    {"_forwardFromBarPanel", 8, "Customization Successful", "GrillsType", ""},
};

TEST(stepsManager_LiveSteps, TheWindowStepStartsAtZeroAndEachForwardSendsItsEvent) {
    LiveWindowWorld w;
    EXPECT_EQ(w.m().currentactivehierarchy, 0);
    EXPECT_EQ(w.header(), "Select Window");
    EXPECT_EQ(w.m()._EnvSelJourneytext->text, "Live View");
    EXPECT_EQ(w.m()._selectedEnvironment->text, "LIVE VIEW");
    // Entering the scene has already sent one event, the level start. The size is asserted first
    // because the next line reads element 0.
    ASSERT_EQ(w.world.analytics->events.size(), 1u);
    EXPECT_EQ(w.world.analytics->events[0], (Event{AnalyticsKind::LevelStart, kName, {}}));

    // Without a model the press must not move on: the id stays 0 and the warning opens. The
    // warning is closed again before the pick so that the walk starts from the plain window step.
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 0) << "no model yet: the selection warning";
    EXPECT_TRUE(w.m()._wrongSelection->activeInScene());
    w.press("onOkayFromWrongSelClicked");

    w.pick("onCombinationClicked", "oncomb3Clicked");
    // One world walks through all the rows, so their order matters: each row starts where the one
    // before it ended. The ids do not rise with the steps, since glass is 6 and the trims after it
    // are 5, and the last press leaves the id at 8.
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.forward);
        // The position is kept as a number because the event vector may reallocate during the
        // press, which would invalidate an iterator. Everything from that index on was sent by
        // this press.
        const size_t before = w.world.analytics->events.size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> sent(w.world.analytics->events.begin() + long(before),
                                w.world.analytics->events.end());
        // Whole lists are compared, so an extra, missing or reordered event fails. Each row
        // expects one custom event; the last also expects the level to be completed, after the
        // custom event and not before it.
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        if (r.headerAfter == std::string("Customization Successful"))
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(sent, expected);
    }
}

TEST(stepsManager_LiveSteps, BackToTheWindowStepComesWithIdTwoAndKeepsTheModel) {
    LiveWindowWorld w;
    // No model is picked here, yet the text below is Casement2: the helper supplies that model
    // itself when the test has not chosen one.
    w.forward(1);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "Casement2");
    w.press("_backFromTextureSelPanel");
    // The window step has two ids, 0 when the scene opens and 2 when it is entered by going back.
    // Code that asks whether the window step is on screen has to allow for both.
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "");
    EXPECT_TRUE(w.m()._Casement2Window->activeInScene());
    EXPECT_FALSE(w.m().windowTypeSelPanel->activeInScene());
    // The family of the model still shown decides the handle offer.
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    // Index 8 is the handle offer of the casement family. No model was picked again after going
    // back, so the offer can only come from the Casement2 that stayed on screen.
    EXPECT_TRUE(w.m()._handlesType[8]->activeInScene());
    EXPECT_EQ(w.m().currentactivehierarchy, 4);
}

// The label is given as a pointer to member, so a row can name it before any world exists; the
// test applies it to its own customiser.
struct BackRow {
    int forwards;
    const char* back;
    int idAfter;
    platform::TextLabel* talvero::stepsManager_Live::*emptied;
};

class LiveBack : public ::testing::TestWithParam<BackRow> {};

TEST_P(LiveBack, EachBackEntersTheStepBeforeAndEmptiesItsResetTexts) {
    LiveWindowWorld w;
    w.forward(GetParam().forwards);
    auto* text = w.m().*GetParam().emptied;
    // The text is filled by hand because a step may have left it empty, and then the check after
    // the press would pass even if nothing had been reset.
    text->text = "shown";
    w.press(GetParam().back);
    EXPECT_EQ(w.m().currentactivehierarchy, GetParam().idAfter);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(w.world->sceneName(), "NewLiveViewSelection 1");
}

using M = talvero::stepsManager_Live;
// The ids follow the order of the steps, not their size. Four forwards reach the trims with id 5,
// and going back from there gives the glass step's 6; five reach the mesh, and back gives 5.
INSTANTIATE_TEST_SUITE_P(
    Steps, LiveBack,
    ::testing::Values(BackRow{2, "_backFromHandlePanel", 3, &M::_SelectedHandleJourneyText},
                      BackRow{3, "_backFromGlassPanel", 4, &M::_SelectedGlassJourneyText},
                      BackRow{4, "_backFromTrimPanel", 6, &M::_SelectedTrimJourneyText},
                      BackRow{5, "_backFromMeshPanel", 5, &M::_SelectedMeshJourneyText},
                      BackRow{6, "_backFromBarPanel", 7, &M::_SelectedBarJourneyText}));

// The two booleans separate the resets: roomReset says that the room flags and the chosen model
// are cleared, finishReset that the finish flag is cleared. A way out may do one, both or neither.
struct WayOutRow {
    const char* label;
    std::vector<const char*> taps;
    const char* scene;
    bool roomReset; // the room flags and Casement 1 cleared
    bool finishReset;
};

void PrintTo(const WayOutRow& r, std::ostream* os) {
    *os << r.label;
}

class LiveWayOut : public ::testing::TestWithParam<WayOutRow> {};

TEST_P(LiveWayOut, StopsTheCameraFirstThenResetsAndLeaves) {
    // Walnut is set beforehand so that a finish reset has something to clear. Villa 2 is set so
    // that the casement pick below has another model's flag to clear.
    LiveWindowWorld w([](S& s) {
        s._WalnutSelected = true;
        s._Villa2Sel = true;
    });
    // The stop is only meaningful if the camera was running, so this is asserted before anything
    // is pressed.
    ASSERT_TRUE(w.cameraPlaying());
    w.pick("onCasementWindowClicked", "oncasement1Clicked");
    // The home button belongs to the final screen, seven forwards on. The other two ways out are
    // taken from the window step.
    if (GetParam().scene == std::string("Menu 1"))
        w.forward(7);
    for (const char* t : GetParam().taps)
        w.press(t);
    // Checked before the extra frame on purpose: the camera must be stopped by the presses
    // themselves and not as a side effect of the scene change, which is checked only after that
    // frame.
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_TRUE(w.cameras->made.back().stopped);
    w.world.step();
    EXPECT_EQ(w.world->sceneName(), GetParam().scene);
    // The expectation is the row's flag turned round. For windowBack, roomReset is true, so the
    // live view and Casement 1 flags must be false, while finishReset is false, so Walnut must
    // still be true.
    EXPECT_EQ(w.flags()._LiveviewSelected, !GetParam().roomReset);
    EXPECT_EQ(w.flags()._Casement1Sel, !GetParam().roomReset);
    EXPECT_EQ(w.flags()._WalnutSelected, !GetParam().finishReset);
    EXPECT_FALSE(w.flags()._Villa2Sel) << "a pick clears the other models";
}

INSTANTIATE_TEST_SUITE_P(
    Exits, LiveWayOut,
    ::testing::Values(
        WayOutRow{"windowBack", {"_backFromWindowSelPanel"}, "Live_MenuSel 1", true, false},
        WayOutRow{"exitWarningYes",
                  {"homeBtn", "onYesFromWarningPanelClicked"},
                  "Live_MenuSel 1",
                  true,
                  true},
        WayOutRow{"home", {"_FinalToMenu"}, "Menu 1", false, false}),
    testing_support::byLabel);

TEST(stepsManager_LiveFrame, TheCameraStopsInEveryFrameWhileTheSideMenuLeaves) {
    LiveWindowWorld w;
    ASSERT_TRUE(w.cameraPlaying());
    // This is a static member, shared by every world in the process. It has to be false again when
    // the test ends, or the next world would have its camera stopped too; the line further down
    // sets it back.
    talvero::SidePanelScript::isCloseClicked = true;
    w.world.step();
    EXPECT_FALSE(w.cameraPlaying());
    // Started again by its control, it is stopped again in the next frame.
    w.press("LiveViewRender");
    EXPECT_FALSE(w.cameraPlaying());
    // Two cameras made shows that the press really started a new one. Without this count, a
    // stopped camera could just be the first one, never restarted.
    EXPECT_EQ(w.cameras->made.size(), 2u);
    EXPECT_TRUE(w.cameras->made[1].stopped);
    talvero::SidePanelScript::isCloseClicked = false;
    w.press("LiveViewRender");
    EXPECT_TRUE(w.cameraPlaying());
}

TEST(stepsManager_LiveFrame, TheBackKeyOpensTheExitWarningOnAStepAndOnTheFinalScreen) {
    // The values stand for the window step, the glass step and the final screen. Each gets a fresh
    // world, so a warning left open by one cannot satisfy the next.
    for (int forwards : {0, 3, 7}) {
        SCOPED_TRACE(forwards);
        LiveWindowWorld w;
        w.forward(forwards);
        // The key press is only queued in the input; the customiser reacts to it in the frame that
        // follows.
        w.world->input().pressKey("back");
        w.world.step();
        EXPECT_TRUE(w.m()._ExitWarning->activeInScene());
        EXPECT_TRUE(w.cameraPlaying()) << "the warning alone stops nothing";
    }
}

// The default handle appears in three labels: the text shown in the journey, the saved style and
// the saved colour. The first two can differ in case, as in Offset and OFFSET. The offer lists
// indices into _handlesType.
struct HandleRow {
    const char* family;
    const char* model;
    const char* shown;
    const char* saved;
    const char* colour;
    std::vector<int> offer;
};

void PrintTo(const HandleRow& r, std::ostream* os) {
    *os << r.model;
}

class LiveHandleDefault : public ::testing::TestWithParam<HandleRow> {};

TEST_P(LiveHandleDefault, TheFamilyDecidesOfferAndDefaultUntilAColourIsPicked) {
    LiveWindowWorld w;
    w.pick(GetParam().family, GetParam().model);
    w.forward(2);
    // All nine entries are checked both ways. With the offer {8}, entry 8 must be on and 0 to 7
    // off; with {0, 1, 2, 4, 5}, entries 3, 6, 7 and 8 must be off.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w.m()._handlesType[size_t(i)]->activeFlag(),
                  std::find(GetParam().offer.begin(), GetParam().offer.end(), i) !=
                      GetParam().offer.end())
            << i;
    // Nothing has been chosen on the handle step, so leaving it is what writes the default into
    // the three labels.
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, GetParam().shown);
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, GetParam().saved);
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, GetParam().colour);
    EXPECT_TRUE(w.m()._noHandleSelected) << "a default never counts as a pick";
}

// Casement and villa default to the offset handle in gold, the other three families to the inline
// handle in white. Tilt and turn shares that default but is offered the inline handle alone, so
// offer and default have to be checked separately.
INSTANTIATE_TEST_SUITE_P(
    Families, LiveHandleDefault,
    ::testing::Values(
        HandleRow{"onCasementWindowClicked", "oncasement4Clicked", "Offset", "OFFSET", "GOLD", {8}},
        HandleRow{"onVillaClicked", "onVilla2Clicked", "Offset", "OFFSET", "GOLD", {8}},
        HandleRow{"onTiltTurnClicked", "ontiltturn1Clicked", "InLine", "InLine", "WHITE", {0}},
        HandleRow{
            "onCombinationClicked", "oncomb2Clicked", "InLine", "InLine", "WHITE", {0, 1, 2, 4, 5}},
        HandleRow{"onSlidingWindowClicked",
                  "onsliding4Clicked",
                  "InLine",
                  "InLine",
                  "WHITE",
                  {0, 1, 2, 4, 5}}));

using M = talvero::stepsManager_Live;
using Objects = M::Objects;

// One character per element, in list order: a list of three with the first two on gives 110. An
// empty entry counts as 0, so this does not tell a missing object from a hidden one.
std::string shownOf(const Objects& list) {
    std::string s;
    for (auto* o : list)
        s += o && o->activeFlag() ? '1' : '0';
    return s;
}

// What the default of each family puts on the models: every element named, the first ones of
// the arrays it touches in full.
struct DefaultObjects {
    const char* family;
    const char* model;
    // The string covers only the start of the list. "11" against a list in state 1100 passes,
    // while a list shorter than the string fails, because the cut text is then shorter too.
    std::vector<std::pair<Objects M::*, std::string>> lists; // leading elements and their state
    std::vector<platform::SceneObject * M::*> shown;
};

void PrintTo(const DefaultObjects& r, std::ostream* os) {
    *os << r.model;
}

class LiveDefaultObjects : public ::testing::TestWithParam<DefaultObjects> {};

TEST_P(LiveDefaultObjects, TheDefaultShowsTheFamilysHandlesWithoutRecolouring) {
    LiveWindowWorld w;
    w.pick(GetParam().family, GetParam().model);
    w.forward(2);
    // Holding shared pointers keeps the old materials alive through the press. A new material can
    // then never reuse an old address, so equal pointers below do mean that nothing was replaced.
    std::vector<std::shared_ptr<platform::Material>> before;
    for (auto* o : w.m()._HandleMat)
        before.push_back(o->getComponent<platform::Renderer>()->material());
    w.press("_forwardFromHandlePanel");
    for (const auto& [list, state] : GetParam().lists)
        EXPECT_EQ(shownOf(w.m().*list).substr(0, state.size()), state);
    for (auto field : GetParam().shown)
        EXPECT_TRUE((w.m().*field)->activeFlag());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(w.m()._HandleMat[i]->getComponent<platform::Renderer>()->material(), before[i]);
}

// A default lights handles across the family, not just on the picked model: picking villa 2 also
// turns on those of villas 1, 3 and 4. In the long combination and sliding lists the leading fifth
// is on, 2 of 10, 3 of 15 or 4 of 20, and the rest must stay off.
INSTANTIATE_TEST_SUITE_P(
    Families, LiveDefaultObjects,
    ::testing::Values(
        DefaultObjects{"onCasementWindowClicked",
                       "oncasement3Clicked",
                       {{&M::_HandleCase3, "11"}, {&M::_case4Handle, "11"}},
                       {&M::_Handle, &M::_HandleCase2, &M::_case5Handle, &M::_case6Handle}},
        // The villa rows: the four handles of villas 2, 3 and 4, two of villa 1.
        DefaultObjects{"onVillaClicked",
                       "onVilla2Clicked",
                       {{&M::_HandleVilla1, "11"},
                        {&M::_HandleVilla2, "1111"},
                        {&M::_HandleVilla3, "1111"},
                        {&M::_villa4Handle, "1111"}},
                       {&M::_Handle}},
        DefaultObjects{"onVillaClicked",
                       "onVilla4Clicked",
                       {{&M::_HandleVilla2, "1111"}, {&M::_villa4Handle, "1111"}},
                       {&M::_case6Handle}},
        DefaultObjects{
            "onTiltTurnClicked", "ontiltturn2Clicked", {}, {&M::_HandleTT1, &M::HandleTT2}},
        DefaultObjects{"onCombinationClicked",
                       "oncomb3Clicked",
                       {{&M::_HandleComb1, "111000000000000"},
                        {&M::_HandleComb3, "111000000000000"},
                        {&M::_HandleComb4, "11110000000000000000"}},
                       {}},
        DefaultObjects{"onSlidingWindowClicked",
                       "onsliding2Clicked",
                       {{&M::_HandleSliding1, "1100000000"},
                        {&M::_HandleSliding2, "111000000000000"},
                        {&M::_HandleSliding4, "11110000000000000000"}},
                       {}}));

TEST(stepsManager_LiveHandles, NoModelShowsAHandleBeforeTheHandleStep) {
    LiveWindowWorld w;
    const M& m = w.m();
    // The handles start hidden, which is what lets the default tests above credit the ones they
    // find on to leaving the handle step.
    for (const Objects* list :
         {&m._HandleCase3, &m._case4Handle, &m._HandleVilla1, &m._HandleVilla2, &m._HandleVilla3,
          &m._villa4Handle, &m._HandleComb1, &m._HandleComb4, &m._HandleSliding2})
        EXPECT_EQ(shownOf(*list), std::string(list->size(), '0'));
    for (auto* o :
         {m._Handle, m._HandleCase2, m._case5Handle, m._case6Handle, m._HandleTT1, m.HandleTT2})
        EXPECT_FALSE(o->activeFlag()) << o->name();
}

// Back from the glass step to the window step, another model, and forward to the glass step.
void anotherModel(LiveWindowWorld& w, const char* family, const char* model) {
    for (const char* back :
         {"_backFromGlassPanel", "_backFromHandlePanel", "_backFromTextureSelPanel"})
        w.press(back);
    ASSERT_EQ(w.header(), "Select Window");
    w.pick(family, model);
    for (const char* forward :
         {"_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel", "_forwardFromHandlePanel"})
        w.press(forward);
    ASSERT_EQ(w.header(), "Select Glass");
}

TEST(stepsManager_LiveHandles, TheDefaultFollowsTheModelUntilAColourIsPicked) {
    LiveWindowWorld w;
    w.pick("onVillaClicked", "onVilla3Clicked");
    w.forward(3);
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, "OFFSET");
    anotherModel(w, "onTiltTurnClicked", "ontiltturn1Clicked");
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, "InLine");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "WHITE");
    EXPECT_TRUE(w.m()._HandleTT1->activeFlag());

    // A colour: from then on no default, whatever the model.
    w.press("_backFromGlassPanel");
    // The first press opens the inline style's row, the second picks a colour in it. It is the
    // second that counts as a pick and turns _noHandleSelected off for good in this test.
    w.press("onInlineClicked");
    w.press("onInline2Clicked");
    EXPECT_FALSE(w.m()._noHandleSelected);
    w.press("_forwardFromHandlePanel");
    // A sliding window would default to InLine in white. The style alone could not show whether
    // the default was applied, so the colour decides: it must still be BLACK.
    anotherModel(w, "onSlidingWindowClicked", "onsliding4Clicked");
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, "InLine");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "BLACK");
    // Casement 2 would default to Offset in gold. The shown text is empty because going back
    // cleared it and no default fills it in again, while the saved colour survives the trip.
    anotherModel(w, "onCasementWindowClicked", "oncasement2Clicked");
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, "");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "BLACK");
    EXPECT_FALSE(w.m()._HandleCase2->activeFlag()) << "the inline colour hid the offset handles";
    EXPECT_FALSE(w.m()._noHandleSelected);
}

TEST(stepsManager_LiveHandles, AStyleButtonAloneOpensItsRowAndChangesNoHandle) {
    LiveWindowWorld w;
    w.pick("onSlidingWindowClicked", "onsliding1Clicked");
    w.forward(2);
    const std::string before = shownOf(w.m()._HandleSliding1);
    // Choosing a style shows colour row 2 and nothing more. Since _noHandleSelected stays true,
    // moving on treats the step as untouched and applies the family's default, InLine, not the
    // style that was opened.
    w.press("onPullClicked");
    EXPECT_TRUE(w.m()._HandleColorTypes[2]->activeFlag());
    EXPECT_FALSE(w.m()._HandleColorTypes[0]->activeFlag());
    EXPECT_EQ(shownOf(w.m()._HandleSliding1), before);
    EXPECT_TRUE(w.m()._noHandleSelected);
    // Moving on still applies the default.
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, "InLine");
}

TEST(stepsManager_LiveZoom, EachPressSchedulesACallThatChangesNothing) {
    LiveWindowWorld w;
    w.pick("onCasementWindowClicked", "oncasement2Clicked");
    auto* camera = w.world->findComponent<platform::Camera>();
    ASSERT_TRUE(camera);
    const float fov = camera->fieldOfView;
    const auto position = camera->object().transform().localPosition();
    // After three presses one pending call is looked for, and 3.5 seconds are enough for it to run
    // out. The view and position are then compared exactly, with no tolerance, since the call must
    // not touch them at all.
    for (int i = 0; i < 3; ++i)
        w.press("onZoomClidked");
    EXPECT_TRUE(w.m().hasPendingCall(&M::ZoomOut));
    w.world.runFor(3.5);
    EXPECT_FALSE(w.m().hasPendingCall(&M::ZoomOut));
    EXPECT_EQ(camera->fieldOfView, fov);
    EXPECT_EQ(camera->object().transform().localPosition(), position);
    EXPECT_EQ(w.header(), "Select Window");
}

TEST(stepsManager_LiveEdit, OnTheFirstWindowStepAnEditOnlyShowsItsBar) {
    LiveWindowWorld w;
    // The edit handlers are called directly here, not through a button. On the first window step
    // the texture edit shows its bar, entry 1 of bottomChange, but must leave the window panel in
    // place, and closing the edit only hides the bar.
    w.m().onUpdateTextureChange();
    w.world.step();
    EXPECT_TRUE(w.m().bottomChange[1]->activeInScene());
    EXPECT_FALSE(w.m().texturePanel->activeInScene());
    EXPECT_TRUE(w.m().windowSelectionPanel->activeInScene());
    EXPECT_EQ(w.header(), "Select Window");
    w.m().onUpdatefromTexture();
    w.world.step();
    EXPECT_FALSE(w.m().bottomChange[1]->activeInScene());
    EXPECT_TRUE(w.m().windowSelectionPanel->activeInScene());
}

TEST(stepsManager_LiveEdit, AnEditFromALaterStepReturnsToTheStepOnScreen) {
    LiveWindowWorld w;
    w.forward(3); // glass, id 6
    w.m().onUpdateTextureChange();
    w.world.step();
    EXPECT_TRUE(w.m().texturePanel->activeInScene());
    EXPECT_FALSE(w.m().glassPanel->activeInScene());
    // The id of the interrupted step is kept here while the edit is open. Closing the edit uses
    // the step on screen before it, so panel, header and id all return to glass, 6.
    EXPECT_EQ(w.m().previnhierarchy, 6);
    w.m().onUpdatefromTexture();
    w.world.step();
    EXPECT_TRUE(w.m().glassPanel->activeInScene());
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_EQ(w.m().currentactivehierarchy, 6);
}

} // namespace
