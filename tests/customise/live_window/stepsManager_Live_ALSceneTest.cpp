// The aluminium live window scene: everything its handlers reach, model picks as the catalogue
// table says, and the photo path through the scene's own buttons.
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/live_window/LiveAluminiumWorld.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/io/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/StepTableContract.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using live_window_testing::LiveAluminiumWorld;
using testing_support::PrintTo;
using M = talvero::stepsManager_Live_AL;
using S = talvero::Statics_NonDestructables;

// Shared by the scene test, which requires each name to exist, and by the pick test, which then
// looks them up without a check. A new model has to be added here for either test to notice it.
constexpr std::array<const char*, 12> kModels{
    "_casementWindow1", "_casementWindow2", "_casementWindow3", "_casementWindow4",
    "_casementWindow5", "_tiltTurnWindow1", "_tiltTurnWindow2", "_tiltTurnWindow3",
    "_slidingWindow1",  "_slidingWindow2",  "_slidingWindow3",  "_slidingWindow4"};

platform::Material* materialOf(platform::SceneObject* o) {
    auto* r = o ? o->getComponent<platform::Renderer>() : nullptr;
    return r ? r->material().get() : nullptr;
}

// The length is a lower bound and does not stop the check: even a short list has its entries
// examined, so one run reports both a missing element and an empty one.
void nonEmptyAndSet(const M::Objects& list, size_t atLeast) {
    EXPECT_GE(list.size(), atLeast);
    for (auto* o : list)
        EXPECT_TRUE(o);
}

TEST(stepsManager_Live_ALScene, TheSceneHasEverythingItsHandlersReach) {
    LiveAluminiumWorld w;
    const M& m = w.m();
    // The step table's references, with the journey panel of two blocks.
    for (const auto& step : m.table.steps) {
        SCOPED_TRACE(step.name);
        for (auto ref : {step.panel, step.back, step.forward})
            EXPECT_TRUE(ref && *ref);
        for (auto ref : step.hide)
            EXPECT_TRUE(*ref);
        for (const auto& d : step.defaults)
            EXPECT_TRUE(*d.text);
        if (step.eventValue)
            EXPECT_TRUE(*step.eventValue);
        EXPECT_TRUE(*step.tick.segment);
        EXPECT_TRUE(*step.tick.circle);
    }
    // The trims and bars resets are left out because this customiser saves neither, and their
    // labels may be unset; two of those labels are checked to be empty further down. The names are
    // compared as strings, so renaming a reset in the table brings its texts back into this check.
    for (const auto& r : m.table.resets)
        for (auto t : r.texts)
            if (r.name != std::string("ResetAllStaticsTrims") &&
                r.name != std::string("ResetAllStaticsBars"))
                EXPECT_TRUE(*t) << r.name;
    for (const auto& e : m.table.edits) {
        // The bar is an index into bottomChange. The cast to size_t also catches a negative one,
        // since -1 becomes a huge number and fails the comparison.
        EXPECT_LT(size_t(e.bar), m.bottomChange.size());
        for (const auto& x : e.openHide)
            EXPECT_TRUE(*x.panel);
    }
    EXPECT_TRUE(
        m._progressStep2->object().getComponent<platform::Animator>()->state("3rdTickprogress"));
    for (const char* state :
         {"RightSlider", "RightSliderBack", "RightExpander 1", "RightCollapse 1"})
        EXPECT_TRUE(m._rightPanelAnim->state(state)) << state;
    EXPECT_EQ(m.interactive.size(), 11u);
    EXPECT_EQ(m.bottomChange.size(), 7u);
    EXPECT_EQ(m.expandorcollapse.size(), 4u);
    EXPECT_EQ(m.scalePanels.size(), 2u);
    EXPECT_TRUE(m.BackgroundCanvas);

    EXPECT_EQ(m.windowSelections.size(), 3u);
    EXPECT_EQ(m._handlesType.size(), 3u);
    EXPECT_EQ(m._HandleColorTypes.size(), 3u);
    // Three styles, and the same three again for the handle buttons and the colour rows: these
    // lists run in parallel, so a style added to one needs an entry in the others.
    ASSERT_EQ(m._colors.size(), 3u);
    for (const M::Objects* list : {&m._casementHandles.offsetHandle.handles,
                                   &m._slidingHandles.sliderWindowFlushHandle.handles,
                                   &m._tiltTurnHandles.straightHandle.handles})
        nonEmptyAndSet(*list, 3);
    for (const M::Objects* list :
         {&m._glasses.singleGlass, &m._glasses.doubleGlass, &m._glasses.tripleGlass})
        nonEmptyAndSet(*list, 12);
    EXPECT_TRUE(m._glasses.normalGlassMat && m._glasses.frostedGlassMat);
    nonEmptyAndSet(m._pleatedMeshes, 5);
    nonEmptyAndSet(m._pullDownMeshes, 5);
    nonEmptyAndSet(m._normalMeshes, 1);
    for (auto* i :
         {m._SingleGlass, m._DoubleGlass, m._normalMeshImg, m._pulldownMeshImg, m._pleatedlMeshImg})
        EXPECT_TRUE(i);
    for (auto* o :
         {m._NormalMesh, m._PullDownMesh,     m._pleatedMesh,  m._slidingMesh,    m._messageMesh,
          m.TripleGlass, m.FrostedGlass,      m.casementType,  m.tiltTurnType,    m.slidingType,
          m._GyroScript, m._HandleColorPanel, m._WarningPanel, m._wrongSelection, m._ExitWarning,
          m._customise,  m.homeBtn,           m.editBtn,       m.Visualise,       m.Share,
          m._FinalToMenu})
        EXPECT_TRUE(o);
    EXPECT_TRUE(m._HouseAnim);
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedDoorNameInput);
    // No trims or bars are saved.
    EXPECT_FALSE(m._DynamicTrimsJourneyText);
    EXPECT_FALSE(m._DynamicBarJourneyText);

    // The twelve models by their own names, none shown before a pick, and no walls.
    for (const char* name : kModels) {
        auto* o = w.world->findIncludingInactive(name);
        ASSERT_TRUE(o) << name;
        EXPECT_FALSE(o->activeInScene()) << name;
    }
    // The finish panel's default is on the windows before the first choice.
    auto* fin = w.world->findComponent<talvero::CustomizeSelectTexture_AL>(true);
    ASSERT_TRUE(fin);
    EXPECT_EQ(fin->_textures.size(), 5u);
    ASSERT_FALSE(fin->_casement.empty());
    // The default finish is entry 2, the third texture. The comparison is by material identity, so
    // a copy that merely looks the same would fail. The list is asserted to be non-empty first
    // because its element 0 is read.
    EXPECT_EQ(fin->_casement[0]->getComponent<platform::Renderer>()->material(), fin->_textures[2]);
    // The camera picture on screen, the photo plane ready for a photo.
    ASSERT_TRUE(m.background);
    EXPECT_TRUE(materialOf(m.background->imgPlane));
    EXPECT_TRUE(m.background->webCameraPlane->activeInScene());
    EXPECT_FALSE(m.background->imgPlane->activeInScene());
    EXPECT_EQ(materialOf(m.background->webCameraPlane)->mainTexture,
              m.background->webCameraTexture->texture());
}

// The label does double duty: it names the test instance and is the model button to press. The
// text is what the pick shows at once, the journey what the first forward writes, and they can
// differ, as in Tilt 1 and Tilt&Turn1. The bathroom flag is an input, not a result.
struct PickRow {
    const char* label;
    const char* family;
    const char* text;
    const char* object;
    std::vector<const char*> meshes; // the mesh buttons shown, or the message
    bool bathroom, frosted;
    const char* journey;
};

class LiveALModelPick : public ::testing::TestWithParam<PickRow> {};

TEST_P(LiveALModelPick, APickShowsItsModelAndTheOptionsItOffers) {
    const PickRow& r = GetParam();
    // Villa 2 is set as a flag this customiser must leave alone. The bathroom flag is set while
    // the world is made, so it is in place before the first pick.
    LiveAluminiumWorld w([&r](S& s) {
        s._BathroomSelected = r.bathroom;
        s._Villa2Sel = true;
    });
    // Another model first: the pick must replace it completely.
    w.pick("onTiltTurnClicked", "ontiltturn3Clicked");
    w.pick(r.family, r.label);
    const M& m = w.m();
    EXPECT_EQ(m.windowTypeText->text, r.text);
    EXPECT_FALSE(w.flags()._noWindowSelected);
    // Every model is compared with the row, so this requires the picked one to be on and the other
    // eleven off in one pass, with no separate count.
    for (const char* name : kModels)
        EXPECT_EQ(w.world->findIncludingInactive(name)->activeFlag(), name == std::string(r.object))
            << name;
    // The options are matched by the scene object's name, which for a mesh button is its handler's
    // name. Casement 2 lists the pull down and pleated buttons, so the normal mesh and the message
    // must both be off.
    for (auto* o : {m._NormalMesh, m._PullDownMesh, m._pleatedMesh, m._messageMesh}) {
        bool listed = false;
        for (const char* n : r.meshes)
            listed = listed || o->name() == n;
        EXPECT_EQ(o->activeFlag(), listed) << o->name();
    }
    EXPECT_FALSE(m._slidingMesh->activeFlag());
    EXPECT_FALSE(m.TripleGlass->activeFlag());
    // Frosted glass follows the room rather than the model alone: in these rows it is offered
    // exactly where the bathroom flag is set. The sliding mesh and triple glass above are expected
    // off for every row.
    EXPECT_EQ(m.FrostedGlass->activeFlag(), r.frosted);
    EXPECT_FALSE(w.flags()._TandT3Sel);
    EXPECT_TRUE(w.flags()._Villa2Sel) << "not a flag of this customiser";
    // The journey text is written on leaving the window step, so one forward is needed before it
    // can be read.
    w.forward(1);
    EXPECT_EQ(m._SelectedWindowJourneyText->text, r.journey);
}

// The sliding rows show that the mesh offer depends on the model within a family: Sliding 3 offers
// the normal mesh, Sliding 4 only the message. Two rows are in the bathroom and three outside it.
INSTANTIATE_TEST_SUITE_P(
    Models, LiveALModelPick,
    ::testing::Values(PickRow{"oncasement2Clicked",
                              "onCasementWindowClicked",
                              "Casement2",
                              "_casementWindow2",
                              {"onPullDownMeshClicked", "onPleatedMeshClicked"},
                              false,
                              false,
                              "Casement2"},
                      PickRow{"oncasement5Clicked",
                              "onCasementWindowClicked",
                              "Casement5",
                              "_casementWindow5",
                              {"onPullDownMeshClicked", "onPleatedMeshClicked"},
                              true,
                              true,
                              "Casement5"},
                      PickRow{"ontiltturn1Clicked",
                              "onTiltTurnClicked",
                              "Tilt 1",
                              "_tiltTurnWindow1",
                              {"_messageMesh"},
                              false,
                              false,
                              "Tilt&Turn1"},
                      PickRow{"onsliding3Clicked",
                              "onSlidingWindowClicked",
                              "Sliding 3",
                              "_slidingWindow3",
                              {"onNormalMeshClicked"},
                              false,
                              false,
                              "Sliding3"},
                      PickRow{"onsliding4Clicked",
                              "onSlidingWindowClicked",
                              "Sliding 4",
                              "_slidingWindow4",
                              {"_messageMesh"},
                              true,
                              true,
                              "Sliding4"}),
    testing_support::byLabel);

// Writes an 8 by 8 PNG whose pixels are 255, green, 255, 255 and returns its path. The green value
// works as a signature: reading byte 1 of the loaded texture tells which photo it came from. The
// folder must outlive each use of the path.
std::string writePhoto(const testing_support::TempFolder& folder, const char* name, uint8_t green) {
    std::vector<uint8_t> px(8 * 8 * 4, 255);
    for (size_t i = 0; i < px.size(); i += 4)
        px[i + 1] = green;
    const auto png = platform::render::encodePng(px.data(), 8, 8, 4);
    const std::string path = platform::files::join(folder.path(), name);
    platform::files::writeAll(path, std::string(png.begin(), png.end()));
    return path;
}

TEST(stepsManager_Live_ALScene, TheCameraRunsUntilTheFirstPhotoLoadsAndTheSecondReplacesIt) {
    testing_support::TempFolder folder;
    LiveAluminiumWorld w;
    auto* bg = w.m().background;
    // Opening the picker changes nothing on screen here. The camera stops and the planes swap only
    // once a photo has been handed over and its frames have run, so a cancelled pick would leave
    // the live picture as it was.
    w.press("OnPressShowPicker");
    EXPECT_TRUE(w.cameraPlaying()) << "the picker leaves the camera running";
    EXPECT_TRUE(bg->webCameraPlane->activeInScene());
    w.m().imagectr->OnPickComplete(writePhoto(folder, "first.png", 30));
    w.world.step(2);
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_FALSE(bg->webCameraPlane->activeInScene());
    EXPECT_TRUE(bg->imgPlane->activeInScene());
    EXPECT_EQ(materialOf(bg->imgPlane)->mainTexture->pixels()[1], 30);

    // The second round starts with the camera already stopped and the photo plane showing. Byte 1
    // going from 30 to 200 proves that the new picture replaced the old one, which the plane being
    // active could not show.
    w.press("OnPressShowPicker");
    w.m().imagectr->OnPickComplete(writePhoto(folder, "second.png", 200));
    w.world.step(2);
    EXPECT_EQ(materialOf(bg->imgPlane)->mainTexture->pixels()[1], 200);
    EXPECT_TRUE(bg->imgPlane->activeInScene());
}

TEST(stepsManager_Live_ALScene, APathThatNamesNoFileStillSwapsThePlanes) {
    LiveAluminiumWorld w;
    auto* bg = w.m().background;
    // The texture is kept as it was before the pick, so that the last check can tell an untouched
    // plane from one given an empty or new texture.
    const auto before = materialOf(bg->imgPlane)->mainTexture;
    // The handler gets a path that leads to no file. Both log lines are still expected, the path
    // and then the failed existence check, and the camera stops and the planes swap just as for a
    // real photo; only the texture stays the same.
    w.m().imagectr->OnPickComplete("/no/such/garden.png");
    w.world.step(2);
    EXPECT_TRUE(w.world.log.contains("url : /no/such/garden.png"));
    EXPECT_TRUE(w.world.log.contains("IO Exists: False (/no/such/garden.png)"));
    EXPECT_FALSE(w.cameraPlaying());
    EXPECT_FALSE(bg->webCameraPlane->activeInScene());
    EXPECT_TRUE(bg->imgPlane->activeInScene());
    EXPECT_EQ(materialOf(bg->imgPlane)->mainTexture, before) << "the plane keeps its picture";
}

} // namespace
