// The aluminium live door customiser's configuration: ids, headers and events going forward
// and back, the first screen, its three ways out with the camera stop, the work of every frame,
// the slim sliders' finish texts, the sliding doors' two handles and the photo path.
#include "customise/live_door/LiveAluminiumDoorWorld.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/io/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/SidePanelScript.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using live_door_testing::LiveAluminiumDoorWorld;
using M = LiveAluminiumDoorWorld::M;
using S = LiveAluminiumDoorWorld::S;
using platform::AnalyticsKind;
using Event = platform::RecordingAnalytics::Event;
using W = LiveAluminiumDoorWorld;

// The event name is a fixed prefix, "AL_Customized_LiveDoor_", followed by the category "Live
// View". With the live view flag off the category is empty and the prefix stands alone.
const std::string kName = "AL_Customized_LiveDoor_Live View";

// Copies the events recorded after a point in time. Take `before` from `events().size()` just
// ahead of the press under test; if nothing was sent since then, the result is empty.
std::vector<Event> since(const W& w, size_t before) {
    return {w.events().begin() + long(before), w.events().end()};
}

// The door step has two ids: -1 when the scene opens on it and 1 when the user comes back to it
// from the finish step. Code that asks whether the door step is showing has to accept both.
TEST(stepsManager_LiveDoor_ALSteps, TheFirstScreenIsTheDoorStepWithIdMinusOne) {
    W w;
    EXPECT_EQ(w.m().currentactivehierarchy, -1);
    EXPECT_EQ(w.header(), "Select Door");
    EXPECT_EQ(W::text(w.m()._EnvSelJourneytext), "Live View");
    EXPECT_EQ(W::text(w.m()._selectedEnvironment), "Live View");
    ASSERT_EQ(w.events().size(), 1u);
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, kName, {}}));
    // The last entry is left out of this check. Writing the bound as `i + 1 < size` also keeps an
    // empty list from wrapping `size_t` round to a huge number.
    for (size_t i = 0; i + 1 < w.m().interactive.size(); ++i)
        EXPECT_FALSE(w.m().interactive[i]->interactable()) << i;
    for (auto* door : {w.m()._casementDoor1, w.m()._slidingDoor2, w.m()._slimSliderDoor3})
        EXPECT_FALSE(w.shown(door)) << "no door before a pick";

    // Only the family is pressed, with no model after it, so the forward button must refuse: the
    // id stays at -1 and the wrong selection notice appears until Okay closes the warning panel.
    w.press("OnCasementDoorClicked");
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m().currentactivehierarchy, -1) << "a family alone picks no door";
    EXPECT_TRUE(w.shown(w.m()._wrongSelection));
    w.press("onOkayFromWrongSelClicked");
    EXPECT_FALSE(w.shown(w.m()._WarningPanel));
}

TEST(stepsManager_LiveDoor_ALSteps, WithoutTheLiveViewFlagTheEventNameHasNoCategory) {
    W w({}, false);
    ASSERT_FALSE(w.events().empty());
    EXPECT_EQ(w.events()[0], (Event{AnalyticsKind::LevelStart, "AL_Customized_LiveDoor_", {}}));
    // One step forward and back enters the door step a second time. That entry writes "Live View"
    // into the environment text even though the flag is off, so the text cannot be used to tell
    // whether the flag was set.
    w.forward(1);
    w.press("_backFromTextureSelPanel");
    EXPECT_EQ(W::text(w.m()._selectedEnvironment), "Live View") << "the door step writes it";
}

// One press of a forward button, with the id and header it must lead to and the single parameter
// its event must carry. The ids are not the row numbers: they run 2, 4, 5, 6, skipping 3, and the
// last press changes the header but leaves the id at 6.
struct ForwardRow {
    const char* forward;
    int idAfter;
    const char* headerAfter;
    const char* key;
    const char* value;
};

// Lift & Slide 2 chosen, no finish, handle, glass or mesh: every step writes its default.
const ForwardRow kForward[] = {
    {"_forwardFromWindowSelPanel", 2, "Select Texture", "DoorType", "L&SD2"},
    {"_forwardFromTextureSelPanel", 4, "Select Handles", "TextureType", "WhitePristine"},
    {"_forwardFromHandlePanel", 5, "Select Glass", "HandleType", "L&S"},
    {"_forwardFromGlassPanel", 6, "Select Mesh", "GlassType", "Single"},
    {"_forwardFromMeshPanel", 6, "Customization Successful", "MeshType", "None"},
};

// The rows are one journey and not separate cases: each press starts from the step the row before
// it reached, so their order matters. The event count is taken just ahead of each press, which
// keeps the earlier events out of the comparison.
TEST(stepsManager_LiveDoor_ALSteps, EachForwardEntersItsStepAndSendsItsEvent) {
    W w;
    w.pick("OnLiftSlideDoorClicked", "LiftAndSlide2");
    for (const ForwardRow& r : kForward) {
        SCOPED_TRACE(r.forward);
        const size_t before = w.events().size();
        w.press(r.forward);
        EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
        EXPECT_EQ(w.header(), r.headerAfter);
        std::vector<Event> expected{{AnalyticsKind::Custom, kName, {{r.key, r.value}}}};
        // Wrapping one side in `std::string` compares the characters and not two pointers. The
        // finish sends two events, and the vectors compare in order, so the mesh event must come
        // before LevelComplete.
        if (r.headerAfter == std::string("Customization Successful"))
            expected.push_back({AnalyticsKind::LevelComplete, kName, {}});
        EXPECT_EQ(since(w, before), expected);
    }
    EXPECT_TRUE(w.shown(w.m()._FinalToMenu));
    EXPECT_TRUE(w.shown(w.m().Share));
    EXPECT_FALSE(w.shown(w.m().meshPanel));
    EXPECT_FALSE(w.m().interactive.back()->interactable());
    // The record gathers what the five steps wrote. Trims and bars are empty because this journey
    // has no step for either.
    const auto record = w.m().record();
    EXPECT_EQ(record.environment, "Live View");
    EXPECT_EQ(record.window, "L&SD2");
    EXPECT_EQ(record.texture, "WhitePristine");
    EXPECT_EQ(record.handle, "L&S");
    EXPECT_EQ(record.glass, "Single");
    EXPECT_EQ(record.mesh, "None");
    EXPECT_EQ(record.trims, "");
    EXPECT_EQ(record.bars, "");
}

// `segment` is a pointer to a member, so a row can name a progress image before any world exists;
// the test applies it to its own manager later. `forwards` is how many steps to go ahead before
// `back` is pressed.
struct BackRow {
    int forwards;
    const char* back;
    int idAfter;
    const char* headerAfter;
    platform::Image* talvero::steps::StepController::*segment;
    float fill;
    bool enabled;
};

// GoogleTest finds this overload by argument type and uses it to describe the row when a case
// fails. Without it the row would be printed as raw bytes.
void PrintTo(const BackRow& r, std::ostream* os) {
    *os << r.back;
}

class LiveAluminiumDoorBack : public ::testing::TestWithParam<BackRow> {};

TEST_P(LiveAluminiumDoorBack, EachBackEntersTheStepBeforeAndUndoesItsTick) {
    W w;
    const BackRow& r = GetParam();
    w.forward(r.forwards);
    w.press(r.back);
    EXPECT_EQ(w.m().currentactivehierarchy, r.idAfter);
    EXPECT_EQ(w.header(), r.headerAfter);
    // The parentheses are needed because `->` binds tighter than `.*`.
    EXPECT_FLOAT_EQ((w.m().*r.segment)->fillAmount(), r.fill);
    EXPECT_EQ((w.m().*r.segment)->enabled(), r.enabled);
    EXPECT_EQ(w.world->sceneName(), "NewLiveViewSelectionDoorPelvar_AL");
}

// Going back to the door step differs from the rest: its segment stays enabled at 0.3, while the
// others drop to 0 and are disabled. The row with three forwards, for example, goes from id 5 back
// to 4 and empties segment 3.
INSTANTIATE_TEST_SUITE_P(
    Steps, LiveAluminiumDoorBack,
    ::testing::Values(
        BackRow{1, "_backFromTextureSelPanel", 1, "Select Door", &M::_progressStep1, 0.3f, true},
        BackRow{2, "_backFromHandlePanel", 2, "Select Texture", &M::_progressStep2, 0, false},
        BackRow{3, "_backFromGlassPanel", 4, "Select Handles", &M::_progressStep3, 0, false},
        BackRow{4, "_backFromMeshPanel", 5, "Select Glass", &M::_progressStep4, 0, false}));

// The door text and the door choice are separate. Going back empties the text but keeps
// `_SlideFolddoor3Sel`, and the next forward writes "S&FD3" again from that flag with no new pick.
// The finish flag, set here before the scene opens, is dropped.
TEST(stepsManager_LiveDoor_ALSteps, BackFromTheFinishClearsTheFinishFlagsAndTheDoorText) {
    W w([](S& s) { s._WalnutSelected = true; });
    w.pick("SlideAndFoldDoorClicked", "SlideAndFold3Clicked");
    w.forward(1);
    EXPECT_EQ(W::text(w.m()._SelectedWindowJourneyText), "S&FD3");
    w.press("_backFromTextureSelPanel");
    EXPECT_EQ(W::text(w.m()._SelectedWindowJourneyText), "");
    EXPECT_FALSE(w.flags()._WalnutSelected);
    EXPECT_TRUE(w.flags()._SlideFolddoor3Sel) << "the door stays chosen";
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(W::text(w.m()._SelectedWindowJourneyText), "S&FD3");
}

// One way to leave: go `forwards` steps ahead, press `taps` in order, and end in `scene`.
// `finishCleared` says whether the finish flag must be gone afterwards.
struct WayOutRow {
    const char* label;
    std::vector<const char*> taps;
    int forwards;
    const char* scene;
    bool finishCleared;
};

void PrintTo(const WayOutRow& r, std::ostream* os) {
    *os << r.label;
}

class LiveAluminiumDoorWayOut : public ::testing::TestWithParam<WayOutRow> {};

TEST_P(LiveAluminiumDoorWayOut, StopsTheCameraFirstThenResetsAndLeaves) {
    W w;
    // The flag is set by hand so that each row starts with a finish to lose, including the one
    // that leaves from the door step and never reaches the finish step.
    w.flags()._champagneGold = true; // as a finish chosen before would leave it
    ASSERT_TRUE(w.cameraPlaying());
    w.pick("SlidingDoorClicked", "OnSliding3Clicked");
    w.forward(GetParam().forwards);
    for (const char* t : GetParam().taps)
        w.press(t);
    // The camera is checked before the extra frame and the scene name after it, so the stop has to
    // come no later than the request to leave.
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_TRUE(w.cameras->made.back().stopped);
    w.world.step();
    EXPECT_EQ(w.world->sceneName(), GetParam().scene);
    EXPECT_FALSE(w.flags()._LiveviewSelected);
    // The expected flag is the opposite of `finishCleared`. Going back from the door step must
    // leave `_champagneGold` true, while the exit warning and the home button must turn it false.
    EXPECT_EQ(w.flags()._champagneGold, !GetParam().finishCleared);
    EXPECT_TRUE(w.flags()._Sliding3Sel) << "no way out clears the door";
}

INSTANTIATE_TEST_SUITE_P(
    Exits, LiveAluminiumDoorWayOut,
    ::testing::Values(
        WayOutRow{"doorBack", {"_backFromWindowSelPanel"}, 0, "Live_MenuSelDoor_AL", false},
        WayOutRow{"exitWarningYes",
                  {"homeBtn", "onYesFromWarningPanelClicked"},
                  2,
                  "Live_MenuSelDoor_AL",
                  true},
        WayOutRow{"home", {"_FinalToMenu"}, 5, "Menu 1", true}),
    testing_support::byLabel);

// Three forwards lead to the glass step, id 5. The back key raises the same warning the home
// button does, and No must close it without changing the id or stopping the camera.
TEST(stepsManager_LiveDoor_ALWayOut, NoOnTheExitWarningCarriesOnWhereTheUserWas) {
    W w;
    w.forward(3);
    w.world->input().pressKey("back");
    w.world.step();
    EXPECT_TRUE(w.shown(w.m()._ExitWarning));
    w.press("onNoFromWarningPanelClicked");
    EXPECT_FALSE(w.shown(w.m()._ExitWarning));
    EXPECT_EQ(w.m().currentactivehierarchy, 5);
    EXPECT_TRUE(w.cameraPlaying());
}

// The stop is repeated in each frame and not done once: pressing the render button while the flag
// is set still ends with the camera off. `isCloseClicked` is static and outlives this world, so it
// is put back to false, which also lets the last press start the camera for good.
TEST(stepsManager_LiveDoor_ALFrame, TheCameraStopsInEveryFrameWhileTheSideMenuLeaves) {
    W w;
    ASSERT_TRUE(w.cameraPlaying());
    talvero::SidePanelScript::isCloseClicked = true;
    w.world.step();
    EXPECT_FALSE(w.cameraPlaying());
    w.press("LiveViewRender");
    EXPECT_FALSE(w.cameraPlaying()) << "stopped again in the next frame";
    talvero::SidePanelScript::isCloseClicked = false;
    w.press("LiveViewRender");
    EXPECT_TRUE(w.cameraPlaying());
}

// The casement 4 and 5 flags are set before the scene opens, as another customiser may have left
// them. The journey text must come from the door picked here and ignore both.
TEST(stepsManager_LiveDoor_ALJourney, ModelFlagsOfOtherCustomisersNameNoDoor) {
    W w([](S& s) {
        s._Casement4Sel = true;
        s._Casement5Sel = true;
    });
    w.pick("OnCasementDoorClicked", "oncasement1Clicked");
    w.forward(1);
    EXPECT_EQ(W::text(w.m()._SelectedWindowJourneyText), "Casement1");
}

// The slim sliders' frames never take White Pristine: the texts read Diamond Grey with its
// spelling as saved, and the White Pristine button is not offered.
struct SlimRow {
    const char* family;
    const char* model;
    // Null means the user goes forward without choosing, so the row tests the default text of the
    // door's family.
    const char* finish; // pressed on the finish step, or null
    const char* texture;
    bool whitePristineOffered;
};

void PrintTo(const SlimRow& r, std::ostream* os) {
    *os << r.model << " " << (r.finish ? r.finish : "default");
}

class LiveAluminiumDoorSlim : public ::testing::TestWithParam<SlimRow> {};

TEST_P(LiveAluminiumDoorSlim, TheFinishTextsFollowTheDoor) {
    W w;
    const SlimRow& r = GetParam();
    w.pick(r.family, r.model);
    w.forward(1);
    EXPECT_EQ(w.shown(w.m()._whitePristineTexture), r.whitePristineOffered);
    if (r.finish)
        w.press(r.finish);
    // Counted after the finish button is pressed, so the comparison covers only what the forward
    // button sends.
    const size_t before = w.events().size();
    w.press("_forwardFromTextureSelPanel");
    EXPECT_EQ(W::text(w.m()._SelectedTextureJourneyText), r.texture);
    EXPECT_EQ(W::text(w.m()._DynamicTextureJourneyText), r.texture);
    EXPECT_EQ(since(w, before),
              (std::vector<Event>{{AnalyticsKind::Custom, kName, {{"TextureType", r.texture}}}}));
}

// The expected texts are compared letter by letter, and the path matters. A slim slider left at
// its default gives "DiamondgGrey", while pressing the Diamond Grey button gives "DiamondGrey".
// The sliding door without a choice gives "WhitePristine".
INSTANTIATE_TEST_SUITE_P(Finishes, LiveAluminiumDoorSlim,
                         ::testing::Values(SlimRow{"OnSlimSliderDoorClicked", "OnSlimSlide1Clicked",
                                                   nullptr, "DiamondgGrey", false},
                                           SlimRow{"OnSlimSliderDoorClicked", "OnSlimSlide3Clicked",
                                                   "OnWalnutClicked", "Walnut", false},
                                           SlimRow{"OnSlimSliderDoorClicked", "OnSlimSlide2Clicked",
                                                   "OnDiamondGreyClicked", "DiamondGrey", false},
                                           SlimRow{"SlidingDoorClicked", "OnSliding1Clicked",
                                                   nullptr, "WhitePristine", true},
                                           SlimRow{"OnCasementDoorClicked", "oncasement2Clicked",
                                                   "OnChampagneGoldClicked", "Champagne Gold",
                                                   true}));

// `onUpdatewindowname` opens the door edit and `updatewindowChange` closes it, with the new pick
// between them. The finish step is not visited again, so closing the edit has to rewrite both
// finish texts itself and swap the handle types on offer. The user lands back on the handle step
// the edit began from.
TEST(stepsManager_LiveDoor_ALJourney, ADoorEditOntoASlimSliderRewritesWhitePristine) {
    W w;
    w.forward(2);
    EXPECT_EQ(W::text(w.m()._DynamicTextureJourneyText), "WhitePristine");
    w.m().onUpdatewindowname();
    w.pick("OnSlimSliderDoorClicked", "OnSlimSlide2Clicked");
    w.m().updatewindowChange();
    w.world.step();
    EXPECT_EQ(W::text(w.m()._SelectedTextureJourneyText), "DiamondgGrey");
    EXPECT_EQ(W::text(w.m()._DynamicTextureJourneyText), "DiamondgGrey");
    EXPECT_EQ(w.header(), "Select Handles");
    EXPECT_TRUE(w.shown(w.m().HandlePanel));
    EXPECT_TRUE(w.m()._handlesType[4]->activeFlag()) << "the slim slider's handle type";
    EXPECT_FALSE(w.m()._handlesType[2]->activeFlag());
}

// A sliding door shows the patio or the D-line handles as its saved type says.
struct SlidingHandleRow {
    const char* label;
    std::vector<const char*> taps;
    const char* saved;
    const char* colour;
    bool dLine;
    talvero::choices::DoorHandleColor material;
};

void PrintTo(const SlidingHandleRow& r, std::ostream* os) {
    *os << r.label;
}

class LiveAluminiumDoorSlidingHandles : public ::testing::TestWithParam<SlidingHandleRow> {};

TEST_P(LiveAluminiumDoorSlidingHandles, PatioOrDLineFollowsTheSelectedType) {
    W w;
    const SlidingHandleRow& r = GetParam();
    w.pick("SlidingDoorClicked", "OnSliding2Clicked");
    w.forward(2);
    // Both handle types are on offer for a sliding door, at indexes 0 and 1, before the user has
    // pressed either.
    EXPECT_TRUE(w.m()._handlesType[0]->activeFlag());
    EXPECT_TRUE(w.m()._handlesType[1]->activeFlag());
    for (const char* t : r.taps)
        w.press(t);
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(W::text(w.m()._DynamicHandleJourneyText), r.saved);
    EXPECT_EQ(W::text(w.m()._DynamicHandleColorJourneyText), r.colour);
    const auto& patio = w.m()._slidingHandles.patioHandle.handles;
    const auto& dLine = w.m()._slidingHandles.dLineHandle.handles;
    ASSERT_FALSE(patio.empty());
    ASSERT_FALSE(dLine.empty());
    for (auto* h : patio)
        EXPECT_EQ(h->activeFlag(), !r.dLine);
    for (auto* h : dLine)
        EXPECT_EQ(h->activeFlag(), r.dLine);
    // The two handle sets are never shown together, so the colour is read from the set the row
    // expects to see. Its first part stands for the whole set.
    auto* shown = (r.dLine ? dLine : patio).front();
    EXPECT_EQ(shown->getComponent<platform::Renderer>()->material(),
              w.m()._colors[size_t(r.material)]);
}

// The saved text depends on how far the user went: the D-line type alone saves "DLine", and
// choosing its colour too saves "D Line". Both must show the D-line handles. In the last row the
// user turns from D-line to patio, and the later type wins.
INSTANTIATE_TEST_SUITE_P(
    Types, LiveAluminiumDoorSlidingHandles,
    ::testing::Values(
        SlidingHandleRow{
            "noClick", {}, "Patio", "White", false, talvero::choices::DoorHandleColor::White},
        SlidingHandleRow{"dLineTypeOnly",
                         {"onDLineHandleClicked"},
                         "DLine",
                         "White",
                         true,
                         talvero::choices::DoorHandleColor::White},
        SlidingHandleRow{"dLineBlack",
                         {"onDLineHandleClicked", "DLine_BlackHandleClick"},
                         "D Line",
                         "Black",
                         true,
                         talvero::choices::DoorHandleColor::Black},
        SlidingHandleRow{
            "patioBlack",
            {"onDLineHandleClicked", "onPatioFlushHandleClicked", "Patio_BlackHandleClick"},
            "Patio",
            "Black",
            false,
            talvero::choices::DoorHandleColor::Black}),
    testing_support::byLabel);

// Titanium is chosen on a lift and slide door and cannot be carried over to a sliding door.
// Closing the edit must replace it in the stored colour, in both texts and on the handle's
// material, where White is index 0.
TEST(stepsManager_LiveDoor_ALHandles, TitaniumBecomesWhiteWhenASlidingDoorIsChosenInAnEdit) {
    W w;
    w.pick("OnLiftSlideDoorClicked", "LiftAndSlide1");
    w.forward(2);
    w.press("LiftAndSlideHandleClicked");
    w.press("LS_TitaniumHandleClick");
    EXPECT_EQ(W::text(w.m()._DynamicHandleColorJourneyText), "Titanium");
    w.m().onUpdatewindowname();
    w.pick("SlidingDoorClicked", "OnSliding1Clicked");
    w.m().updatewindowChange();
    w.world.step();
    EXPECT_EQ(w.m()._handleSelectedColor, talvero::choices::DoorHandleColor::White);
    EXPECT_EQ(W::text(w.m()._DynamicHandleColorJourneyText), "White");
    EXPECT_EQ(W::text(w.m()._DynamicHandleJourneyText), "Patio");
    EXPECT_EQ(w.m()
                  ._slidingHandles.patioHandle.handles.front()
                  ->getComponent<platform::Renderer>()
                  ->material(),
              w.m()._colors[0]);
}

// Five forwards reach the final screen. The mesh edit opened from there must close back onto it
// and not onto the mesh step.
TEST(stepsManager_LiveDoor_ALEdit, AnEditFromTheFinalScreenReturnsToIt) {
    W w;
    w.forward(5);
    w.m().onUpdateMeshChange();
    w.world.step();
    EXPECT_TRUE(w.shown(w.m().meshPanel));
    w.m().UpdateMesh();
    w.world.step();
    EXPECT_FALSE(w.shown(w.m().meshPanel));
    EXPECT_EQ(w.header(), "Customization Successful");
}

// Returns null if the object, its renderer or its material is missing. The pointer is borrowed
// from the renderer, so do not keep it beyond a change of material.
platform::Material* materialOf(platform::SceneObject* o) {
    auto* r = o ? o->getComponent<platform::Renderer>() : nullptr;
    return r ? r->material().get() : nullptr;
}

// Makes an 8 by 8 picture of 256 bytes, opaque white at first, then sets each pixel's second byte
// to `green`. With 40, byte 1 of the loaded texture must read 40, which proves that this file was
// shown.
std::string writePhoto(const testing_support::TempFolder& folder, uint8_t green) {
    std::vector<uint8_t> px(8 * 8 * 4, 255);
    for (size_t i = 0; i < px.size(); i += 4)
        px[i + 1] = green;
    const auto png = platform::render::encodePng(px.data(), 8, 8, 4);
    const std::string path = platform::files::join(folder.path(), "garden.png");
    platform::files::writeAll(path, std::string(png.begin(), png.end()));
    return path;
}

TEST(stepsManager_LiveDoor_ALPhoto, AFailedLoadKeepsThePictureBeforeAndStillStopsTheCamera) {
    testing_support::TempFolder folder;
    W w;
    auto* bg = w.m().background;
    w.press("OnPressShowPicker");
    EXPECT_TRUE(w.cameraPlaying()) << "the picker leaves the camera running";
    const std::string path = writePhoto(folder, 40);
    // The test calls the completion handler itself, in place of a user choosing a file, then gives
    // the load two frames.
    w.m().imagectr->OnPickComplete(path);
    w.world.step(2);
    // The log writes the path with backslashes, so the expected text is converted before the
    // search.
    std::string shown = path;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    EXPECT_TRUE(w.world.log.contains("Loaded file from " + shown));
    EXPECT_TRUE(w.world.log.contains("picture 8x8"));
    EXPECT_FALSE(w.world.log.contains("is web cam play")) << "the camera start logs nothing";
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_TRUE(bg->imgPlane->activeInScene());
    const auto loaded = materialOf(bg->imgPlane)->mainTexture;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixels()[1], 40);

    // This path names no file. Comparing with the texture kept in `loaded` shows that the same
    // object is still in use, and not merely one that looks alike. The camera plane must stay
    // hidden as well.
    w.m().imagectr->OnPickComplete(platform::files::join(folder.path(), "gone.png"));
    w.world.step(2);
    EXPECT_TRUE(w.world.log.contains("IO Exists: False"));
    EXPECT_EQ(materialOf(bg->imgPlane)->mainTexture, loaded) << "the photo before stays";
    EXPECT_TRUE(bg->imgPlane->activeInScene());
    EXPECT_FALSE(bg->webCameraPlane->activeInScene());
}

} // namespace
