// The live window scene: everything its handlers reach, the background planes, model picks as
// the catalogue table says, and the photo path through the scene's own buttons.
#include "customise/live_window/LiveWindowWorld.h"
#include "customise/room_window/ContractChecks.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/io/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using live_window_testing::LiveWindowWorld;
using live_window_testing::S;
using M = talvero::stepsManager_Live;

// Null in means null out, and an object without a Renderer or a renderer without a material gives
// null too, so one EXPECT_TRUE on the result covers all three. The pointer is borrowed: it stays
// valid only while the renderer, or another owner, keeps the material.
platform::Material* materialOf(platform::SceneObject* o) {
    auto* r = o ? o->getComponent<platform::Renderer>() : nullptr;
    return r ? r->material().get() : nullptr;
}

TEST(stepsManager_LiveScene, TheSceneHasEverythingItsHandlersReach) {
    LiveWindowWorld w;
    const M& m = w.m();
    // Table entries refer to fields of the customiser, not to objects. For the three required
    // references, ref checks that the step names a field and *ref that the scene filled it. The
    // optional ones further down are checked only when the step names them.
    for (const auto& step : m.table.steps) {
        SCOPED_TRACE(step.name);
        for (auto ref : {step.panel, step.back, step.forward})
            EXPECT_TRUE(ref && *ref);
        for (auto ref : step.hide)
            EXPECT_TRUE(*ref);
        if (step.eventValue)
            EXPECT_TRUE(*step.eventValue);
        if (step.tick.segment)
            EXPECT_TRUE(*step.tick.segment);
        if (step.tick.circle)
            EXPECT_TRUE(*step.tick.circle);
        // The animation is looked up on the Animator beside the tick's segment, so a step that
        // names an animation must name a segment as well. ASSERT ends the test before the animator
        // would be used as null.
        if (step.tick.animation) {
            auto* a = (*step.tick.segment)->object().getComponent<platform::Animator>();
            ASSERT_TRUE(a);
            EXPECT_TRUE(const_cast<platform::Animator*>(a)->state(step.tick.animation));
        }
    }
    for (const auto& r : m.table.resets)
        for (auto t : r.texts)
            EXPECT_TRUE(*t) << r.name;
    for (const auto& e : m.table.edits)
        for (const auto& x : e.openHide)
            EXPECT_TRUE(*x.panel);
    // The count is exact, so adding or removing a button here means changing this number. The loop
    // after it is still needed, because a list of the right length may hold an empty entry.
    EXPECT_EQ(m.interactive.size(), 11u);
    for (auto* b : m.interactive)
        EXPECT_TRUE(b);
    EXPECT_EQ(m.bottomChange.size(), 7u);
    EXPECT_EQ(m.expandorcollapse.size(), 4u);
    EXPECT_EQ(m.scalePanels.size(), 2u);
    EXPECT_EQ(m.windowSelections.size(), 5u);
    // The option steps' parts, the live glass sets' own length.
    room_window_testing::checkUpvcOptionFields(m, 88);
    // The villa handles the default and the offset colours show.
    for (const auto* list : {&m._HandleVilla2, &m._HandleVilla3, &m._villa4Handle})
        EXPECT_GE(list->size(), 4u);
    // Each list travels with its name so that a failure in the loop says which one is short. Two
    // is a lower bound, not an exact length: a list of ten passes as well.
    const std::pair<const char*, const M::Objects*> pairs[] = {
        {"_HandleCase3", &m._HandleCase3},
        {"_case4Handle", &m._case4Handle},
        {"_HandleVilla1", &m._HandleVilla1},
        {"_HandleSliding1", &m._HandleSliding1},
        {"_HandleSliding3", &m._HandleSliding3},
        {"_NormalMeshVilla2", &m._NormalMeshVilla2},
        {"_NormalMeshVilla3", &m._NormalMeshVilla3},
        {"_NormalMeshVilla4", &m._NormalMeshVilla4},
        {"_normalMeshComb4", &m._normalMeshComb4},
        {"_normalMeshSliding4", &m._normalMeshSliding4}};
    for (const auto& [name, list] : pairs)
        EXPECT_GE(list->size(), 2u) << name;
    EXPECT_GE(m._NormalmeshVilla1.size(), 1u);
    for (auto* o : {m._Handle,
                    m._HandleCase2,
                    m._case5Handle,
                    m._case6Handle,
                    m._HandleTT1,
                    m.HandleTT2,
                    m._pulldownCasement1,
                    m._pulldownCasement6,
                    m._normalMeshComb1,
                    m._normalMeshComb3,
                    m._normalMeshSliding3,
                    m._messageMesh,
                    m._NormalMesh,
                    m._PullDownMesh,
                    m._pleatedMesh,
                    m._slidingMesh,
                    m.TripleGlass,
                    m.FrostedGlass,
                    m._Grill,
                    m._messageBar,
                    m._SingleGeorgian,
                    m._DoubleGeorgian,
                    m._GyroScript,
                    m.casementType,
                    m.tiltTurnType,
                    m.slidingType,
                    m.combinationType,
                    m.villaType,
                    m._HandleColorPanel})
        EXPECT_TRUE(o);
    for (const char* state :
         {"RightSlider", "RightSliderBack", "RightExpander 1", "RightCollapse 1"})
        EXPECT_TRUE(m._rightPanelAnim->state(state)) << state;
    // The twenty models by the scene's own names, none shown before a pick.
    for (const char* name :
         {"_CasementWindow",  "_Casement2Window", "_CasementWindow3", "_CasementWindow4",
          "_CasementWindow5", "_CasementWindow6", "_tiltTurn1",       "_tiltTurn2",
          "_slidingWindow1",  "_slidingWindow2",  "_slidingWindow3",  "_slidingWindow4",
          "_comb1",           "_comb2",           "_comb3",           "_comb4",
          "_villaWindow1",    "_villaWindow2",    "_villaWindow3",    "_villaWindow4"}) {
        // The models are switched off at this point, so the lookup has to be the one that finds
        // inactive objects. A misspelt or renamed model ends the test here, with its name in the
        // message.
        auto* o = w.world->findIncludingInactive(name);
        ASSERT_TRUE(o) << name;
        EXPECT_FALSE(o->activeInScene()) << name;
    }
    // Both planes can take a picture; the camera's is on screen.
    ASSERT_TRUE(m.background);
    EXPECT_TRUE(materialOf(m.background->webCameraPlane));
    EXPECT_TRUE(materialOf(m.background->imgPlane));
    EXPECT_TRUE(m.background->webCameraPlane->activeInScene());
    EXPECT_FALSE(m.background->imgPlane->activeInScene());
    // This compares texture identity, not pixels: the plane must hold the very texture object the
    // camera writes to, or it would not follow the picture.
    EXPECT_EQ(materialOf(m.background->webCameraPlane)->mainTexture,
              m.background->webCameraTexture->texture());
}

// One row is a pick and its outcome. The family and model are the names of the controls to press;
// the text, object, mesh and three switches are what must be on afterwards.
struct PickRow {
    const char* family;
    const char* model;
    const char* text;
    const char* object;
    const char* mesh; // the one mesh option shown
    bool triple, frosted, grill;
};

// GoogleTest finds this overload through the namespace of PickRow and prints the model's control
// name for a failing row instead of the raw bytes of the struct.
void PrintTo(const PickRow& r, std::ostream* os) {
    *os << r.model;
}

class LiveModelPick : public ::testing::TestWithParam<PickRow> {};

TEST_P(LiveModelPick, APickShowsItsModelAndTheOptionsItOffers) {
    // The flag is set as the world is made and checked again on the last line. Picking a model
    // clears the flags of the other models, and this one must survive that, so it needs to be true
    // beforehand.
    LiveWindowWorld w([](S& s) { s._TandT3Sel = true; });
    // Another model first: the pick must replace it completely.
    w.pick("onVillaClicked", "onVilla1Clicked");
    w.pick(GetParam().family, GetParam().model);
    const M& m = w.m();
    EXPECT_EQ(m.windowTypeText->text, GetParam().text);
    EXPECT_FALSE(w.flags()._noWindowSelected);
    // The name check inside the loop runs only for models that are on, so with none shown it would
    // pass unnoticed. The count closes that gap: 0 means the pick showed nothing, 2 means the
    // earlier villa stayed on beside the new model.
    int shown = 0;
    for (const char* name :
         {"_CasementWindow",  "_Casement2Window", "_CasementWindow3", "_CasementWindow4",
          "_CasementWindow5", "_CasementWindow6", "_tiltTurn1",       "_tiltTurn2",
          "_slidingWindow1",  "_slidingWindow2",  "_slidingWindow3",  "_slidingWindow4",
          "_comb1",           "_comb2",           "_comb3",           "_comb4",
          "_villaWindow1",    "_villaWindow2",    "_villaWindow3",    "_villaWindow4"})
        if (auto* o = w.world->findIncludingInactive(name); o && o->activeFlag()) {
            ++shown;
            EXPECT_EQ(std::string(name), GetParam().object);
        }
    EXPECT_EQ(shown, 1);
    // All five objects are compared, so the four not named by the row must be off. The names are
    // compared as std::string because == on two char pointers would compare addresses.
    const std::pair<const char*, platform::SceneObject*> meshes[] = {
        {"_messageMesh", m._messageMesh},
        {"_NormalMesh", m._NormalMesh},
        {"_PullDownMesh", m._PullDownMesh},
        {"_pleatedMesh", m._pleatedMesh},
        {"_slidingMesh", m._slidingMesh}};
    for (auto [name, o] : meshes)
        EXPECT_EQ(o->activeFlag(), std::string(name) == GetParam().mesh) << name;
    EXPECT_EQ(m.TripleGlass->activeFlag(), GetParam().triple);
    EXPECT_EQ(m.FrostedGlass->activeFlag(), GetParam().frosted);
    EXPECT_EQ(m._Grill->activeFlag(), GetParam().grill);
    EXPECT_TRUE(w.flags()._TandT3Sel) << "not a flag of this customiser";
}

// The rows cover each family and also differences within one: SLIDING 2 shows the message while
// SLIDING 3 shows the normal mesh. VILLA 3 follows the VILLA 1 picked first in the test, so it
// also checks a replacement inside the same family.
INSTANTIATE_TEST_SUITE_P(
    Models, LiveModelPick,
    ::testing::Values(PickRow{"onCasementWindowClicked", "oncasement5Clicked", "Casement5",
                              "_CasementWindow5", "_PullDownMesh", true, true, false},
                      PickRow{"onCasementWindowClicked", "oncasement2Clicked", "Casement2",
                              "_Casement2Window", "_PullDownMesh", true, false, false},
                      PickRow{"onTiltTurnClicked", "ontiltturn2Clicked", "TILT 2", "_tiltTurn2",
                              "_messageMesh", true, false, false},
                      PickRow{"onSlidingWindowClicked", "onsliding2Clicked", "SLIDING 2",
                              "_slidingWindow2", "_messageMesh", false, false, false},
                      PickRow{"onSlidingWindowClicked", "onsliding3Clicked", "SLIDING 3",
                              "_slidingWindow3", "_NormalMesh", false, false, false},
                      PickRow{"onCombinationClicked", "oncomb2Clicked", "COMB 2", "_comb2",
                              "_messageMesh", false, false, false},
                      PickRow{"onCombinationClicked", "oncomb4Clicked", "COMB 4", "_comb4",
                              "_NormalMesh", false, false, false},
                      PickRow{"onVillaClicked", "onVilla3Clicked", "VILLA 3", "_villaWindow3",
                              "_NormalMesh", true, false, true}));

TEST(stepsManager_LiveScene, ThePhotoButtonStopsTheCameraAndAPickedPhotoShows) {
    // Declared before the world and therefore destroyed after it, so the folder outlasts
    // everything that may still read the photo.
    testing_support::TempFolder folder;
    // An 8 by 8 picture with 4 bytes per pixel, 256 bytes, all 255. The loop then steps from pixel
    // to pixel and lowers the second byte, green, to 30, so every pixel is 255, 30, 255, 255. PNG
    // is lossless, so the same 30 can be looked for after loading.
    std::vector<uint8_t> px(8 * 8 * 4, 255);
    for (size_t i = 0; i < px.size(); i += 4)
        px[i + 1] = 30;
    const auto png = platform::render::encodePng(px.data(), 8, 8, 4);
    const std::string path = platform::files::join(folder.path(), "garden.png");
    platform::files::writeAll(path, std::string(png.begin(), png.end()));

    LiveWindowWorld w;
    auto* bg = w.m().background;
    // The press alone stops the camera and swaps the planes, before a photo has been chosen. The
    // checks that follow must therefore stay ahead of OnPickComplete.
    w.press("OnPressShowPicker");
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_FALSE(bg->webCameraPlane->activeInScene());
    EXPECT_TRUE(bg->imgPlane->activeInScene());
    // Calling the completion handler directly stands for the user's choice in the picker. The two
    // frames give the load time to finish before the texture is read.
    w.m().imagectr->OnPickComplete(path);
    w.world.step(2);
    auto shown = materialOf(bg->imgPlane)->mainTexture;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 8);
    EXPECT_EQ(shown->pixels()[1], 30);
}

TEST(stepsManager_LiveScene, WithoutACameraTheSceneStillOffersThePhoto) {
    LiveWindowWorld w;
    // The device service is taken away after the scene has been built, so it is the press on
    // LiveViewRender that has to cope with having no camera.
    w.world->services().set<platform::CameraDevices>(nullptr);
    w.press("LiveViewRender");
    // The background gives each attempt kFramesPerAttempt frames. Three times that many lets all
    // three tries run out, which is when the message checked below is logged. Changing the number
    // of tries means changing both the factor and the text.
    w.world.step(3 * talvero::live::LiveBackground::kFramesPerAttempt);
    EXPECT_FALSE(w.m().background->webCameraPlane->activeInScene());
    EXPECT_TRUE(w.world.log.contains("no camera picture after 3 tries"));
    w.press("OnPressShowPicker");
    EXPECT_TRUE(w.m().background->imgPlane->activeInScene());
}

} // namespace
