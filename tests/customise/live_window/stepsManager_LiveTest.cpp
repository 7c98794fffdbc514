// The live window customiser's configuration: ids, headers and events going forward and back,
// its handle defaults, its three ways out with the camera stop, and the per-frame stop.
#include "customise/live_window/LiveWindowWorld.h"
#include "platform/device/Analytics.h"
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

const std::string kName = "AL_Customized_LiveWindow_Live View";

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
    ASSERT_EQ(w.world.analytics->events.size(), 1u);
    EXPECT_EQ(w.world.analytics->events[0], (Event{AnalyticsKind::LevelStart, kName, {}}));

    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 0) << "no model yet: the selection warning";
    EXPECT_TRUE(w.m()._wrongSelection->activeInScene());
    w.press("onOkayFromWrongSelClicked");

    w.pick("onCombinationClicked", "oncomb3Clicked");
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.forward);
        const size_t before = w.world.analytics->events.size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> sent(w.world.analytics->events.begin() + long(before),
                                w.world.analytics->events.end());
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        if (r.headerAfter == std::string("Customization Successful"))
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(sent, expected);
    }
}

TEST(stepsManager_LiveSteps, BackToTheWindowStepComesWithIdTwoAndKeepsTheModel) {
    LiveWindowWorld w;
    w.forward(1);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "Casement2");
    w.press("_backFromTextureSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, 2);
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "");
    EXPECT_TRUE(w.m()._Casement2Window->activeInScene());
    EXPECT_FALSE(w.m().windowTypeSelPanel->activeInScene());
    // The family of the model still shown decides the handle offer.
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    EXPECT_TRUE(w.m()._handlesType[8]->activeInScene());
    EXPECT_EQ(w.m().currentactivehierarchy, 4);
}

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
    text->text = "shown";
    w.press(GetParam().back);
    EXPECT_EQ(w.m().currentactivehierarchy, GetParam().idAfter);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(w.world->sceneName(), "NewLiveViewSelection 1");
}

using M = talvero::stepsManager_Live;
INSTANTIATE_TEST_SUITE_P(
    Steps, LiveBack,
    ::testing::Values(BackRow{2, "_backFromHandlePanel", 3, &M::_SelectedHandleJourneyText},
                      BackRow{3, "_backFromGlassPanel", 4, &M::_SelectedGlassJourneyText},
                      BackRow{4, "_backFromTrimPanel", 6, &M::_SelectedTrimJourneyText},
                      BackRow{5, "_backFromMeshPanel", 5, &M::_SelectedMeshJourneyText},
                      BackRow{6, "_backFromBarPanel", 7, &M::_SelectedBarJourneyText}));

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
    LiveWindowWorld w([](S& s) {
        s._WalnutSelected = true;
        s._Villa2Sel = true;
    });
    ASSERT_TRUE(w.cameraPlaying());
    w.pick("onCasementWindowClicked", "oncasement1Clicked");
    if (GetParam().scene == std::string("Menu 1"))
        w.forward(7);
    for (const char* t : GetParam().taps)
        w.press(t);
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_TRUE(w.cameras->made.back().stopped);
    w.world.step();
    EXPECT_EQ(w.world->sceneName(), GetParam().scene);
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
    talvero::SidePanelScript::isCloseClicked = true;
    w.world.step();
    EXPECT_FALSE(w.cameraPlaying());
    // Started again by its control, it is stopped again in the next frame.
    w.press("LiveViewRender");
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_EQ(w.cameras->made.size(), 2u);
    EXPECT_TRUE(w.cameras->made[1].stopped);
    talvero::SidePanelScript::isCloseClicked = false;
    w.press("LiveViewRender");
    EXPECT_TRUE(w.cameraPlaying());
}

TEST(stepsManager_LiveFrame, TheBackKeyOpensTheExitWarningOnAStepAndOnTheFinalScreen) {
    for (int forwards : {0, 3, 7}) {
        SCOPED_TRACE(forwards);
        LiveWindowWorld w;
        w.forward(forwards);
        w.world->input().pressKey("back");
        w.world.step();
        EXPECT_TRUE(w.m()._ExitWarning->activeInScene());
        EXPECT_TRUE(w.cameraPlaying()) << "the warning alone stops nothing";
    }
}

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
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w.m()._handlesType[size_t(i)]->activeFlag(),
                  std::find(GetParam().offer.begin(), GetParam().offer.end(), i) !=
                      GetParam().offer.end())
            << i;
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.m()._SelectedHandleJourneyText->text, GetParam().shown);
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, GetParam().saved);
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, GetParam().colour);
    EXPECT_TRUE(w.m()._noHandleSelected) << "a default never counts as a pick";
}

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

TEST(stepsManager_LiveEdit, OnTheFirstWindowStepAnEditOnlyShowsItsBar) {
    LiveWindowWorld w;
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
    EXPECT_EQ(w.m().previnhierarchy, 6);
    w.m().onUpdatefromTexture();
    w.world.step();
    EXPECT_TRUE(w.m().glassPanel->activeInScene());
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_EQ(w.m().currentactivehierarchy, 6);
}

} // namespace
