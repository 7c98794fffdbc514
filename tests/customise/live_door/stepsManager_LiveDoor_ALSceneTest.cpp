// What the aluminium live door scene holds for its handlers: every object, list length,
// animator state and material they reach, and its finish panel.
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/live_door/LiveAluminiumDoorWorld.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using live_door_testing::LiveAluminiumDoorWorld;
using M = LiveAluminiumDoorWorld::M;

// The size check is a lower bound and does not stop the test, so a short list still has its
// entries checked one by one. Without the bound an empty list would pass, since the loop would
// have nothing to look at. The name passed as `what` is the only hint in a failure to which list
// broke.
void allSet(const M::Objects& list, size_t atLeast, const char* what) {
    EXPECT_GE(list.size(), atLeast) << what;
    for (auto* o : list)
        EXPECT_TRUE(o) << what;
}

TEST(stepsManager_LiveDoor_ALScene, EveryObjectItsHandlersReachIsThere) {
    LiveAluminiumDoorWorld w;
    const M& m = w.m();
    testing_support::checkStepTable(m);
    EXPECT_EQ(m._handlesType.size(), 6u);
    EXPECT_EQ(m._HandleColorTypes.size(), 6u);
    // The count is exact because the handle tests index this list by handle colour, with White at
    // 0. A fourth entry or a new order changes which material those tests expect.
    ASSERT_EQ(m._colors.size(), 3u);
    for (const auto& c : m._colors)
        EXPECT_TRUE(c);
    allSet(m._handlesType, 6, "_handlesType");
    allSet(m._HandleColorTypes, 6, "_HandleColorTypes");
    allSet(m.windowSelections, 5, "windowSelections");
    // A handle group of every family, each part with a renderer.
    for (const M::Objects* list :
         {&m._casementHandles.casementHandle.handles, &m._slidingHandles.patioHandle.handles,
          &m._slidingHandles.dLineHandle.handles, &m._liftAndSlideHandles.liftSlideHandle.handles,
          &m._slimSlideHandles.slimLineHandle.handles,
          &m._slideAndFoldHandles.straightHandle.handles}) {
        // Emptiness is checked on its own because the loop below passes without a single check on
        // an empty list. Each part needs a renderer because the chosen colour is shown through its
        // material.
        EXPECT_FALSE(list->empty());
        for (auto* o : *list)
            EXPECT_TRUE(o && o->getComponent<platform::Renderer>());
    }
    allSet(m._glasses.singleGlass, 16, "singleGlass");
    allSet(m._glasses.doubleGlass, 1, "doubleGlass");
    allSet(m._glasses.tripleGlass, 1, "tripleGlass");
    EXPECT_TRUE(m._glasses.normalGlassMat && m._glasses.frostedGlassMat);
    allSet(m._normalMeshes, 1, "_normalMeshes");
    allSet(m._pleatedMeshes, 10, "_pleatedMeshes");
    for (const M::Objects* list : {&m._glasses.singleGlass, &m._glasses.doubleGlass,
                                   &m._glasses.tripleGlass, &m._normalMeshes, &m._pleatedMeshes})
        for (auto* o : *list)
            EXPECT_FALSE(o->activeFlag()) << "no glass and no mesh before a choice";
    // The sixteen doors, none shown before a pick.
    for (auto* d : {m._casementDoor1, m._casementDoor2, m._casementDoor3, m._liftSlideDoor1,
                    m._liftSlideDoor2, m._slideFoldDoor1, m._slideFoldDoor2, m._slideFoldDoor3,
                    m._slideFoldDoor4, m._slideFoldDoor5, m._slidingDoor1, m._slidingDoor2,
                    m._slidingDoor3, m._slimSliderDoor1, m._slimSliderDoor2, m._slimSliderDoor3}) {
        // A missing door ends the test here, before its flag is read through a null pointer. The
        // check on the flag itself lets the loop go on, so several doors left on are all reported
        // in one run.
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->activeFlag());
    }
    for (const platform::SceneObject* o :
         {m._casementType, m._liftAndSlide, m._biFold, m._slidingType, m._slimSlider,
          m._whitePristineTexture, m.FrostedGlass, m.TripleGlass, m.messageMesh, m._NormalMesh,
          m._PullDownMesh, m._pleatedMesh})
        EXPECT_TRUE(o);
    for (const platform::Image* i :
         {m.CasementImageBgStyle, m.CasementImageColor, m.liftSlideImageBgStyle,
          m.liftSlideImageColor, m.slideFoldImageBgStyle, m.slideFoldImageColor,
          m.SlidingImageBgStyle, m.SlidingImageColor, m.SlimSliderImageBgStyle,
          m.SlimSliderImageColor, m._SingleGlass, m._DoubleGlass, m._normalMeshImg,
          m._pulldownMeshImg, m._pleatedMeshImg})
        EXPECT_TRUE(i);
    for (const platform::TextLabel* t :
         {m.CasementTextColor, m.liftSlideTextColor, m.slideFoldTextColor, m.SlidingTextColor,
          m.SlimSliderTextColor, m.windowText, m.windowTypeText, m._DynamicHandleColorJourneyText})
        EXPECT_TRUE(t);
    ASSERT_TRUE(m._HouseAnim);
    EXPECT_TRUE(m._HouseAnim->state("DoorAnimationLive"));
    ASSERT_TRUE(m.background);
    EXPECT_TRUE(m.background->webCameraPlane && m.background->imgPlane);
    EXPECT_TRUE(m.customisedDoorNameInput);
    // The finish panel paints every family, the slim sliders Diamond Grey from the start.
    auto* fin = w.world->findComponent<talvero::CustomizeSelectTexture_AL>(true);
    // The panel is looked up in the world and not through the steps manager. The test ends if it
    // is missing, because each check below reads its lists.
    ASSERT_TRUE(fin);
    EXPECT_EQ(fin->_textures.size(), 5u);
    for (const auto* frames : {&fin->_casement, &fin->_liftAndSlide, &fin->_biFold, &fin->_slider,
                               &fin->_slimLineSlider})
        EXPECT_FALSE(frames->empty());
    // Finishes are found by position: index 4 is the Diamond Grey the slim sliders start on and
    // index 2 is the casement's starting finish. Reordering `_textures` breaks both lines. Only
    // the first frame of each list is compared.
    EXPECT_EQ(fin->_slimLineSlider[0]->getComponent<platform::Renderer>()->material(),
              fin->_textures[4]);
    EXPECT_EQ(fin->_casement[0]->getComponent<platform::Renderer>()->material(), fin->_textures[2]);
}

TEST(stepsManager_LiveDoor_ALScene, APickShowsItsDoorAloneAndWhatItOffers) {
    LiveAluminiumDoorWorld w;
    // The slim slider goes first so that the sliding door has something to replace. The checks on
    // the slim door and its flag would pass from the start state if only one door were picked.
    w.pick("OnSlimSliderDoorClicked", "OnSlimSlide2Clicked");
    w.pick("SlidingDoorClicked", "OnSliding2Clicked");
    const M& m = w.m();
    EXPECT_TRUE(m._slidingDoor2->activeInScene());
    EXPECT_FALSE(m._slimSliderDoor2->activeFlag());
    // The two labels differ: `windowTypeText` holds the model and `windowText` the family in
    // capitals.
    EXPECT_EQ(LiveAluminiumDoorWorld::text(m.windowTypeText), "Sliding2");
    EXPECT_EQ(LiveAluminiumDoorWorld::text(m.windowText), "SLIDING");
    EXPECT_TRUE(m.isSlidingWindowSelected);
    EXPECT_FALSE(m.isSlimSliderSelected);
    EXPECT_FALSE(m.TripleGlass->activeFlag()) << "triple glass for slim sliders only";
    EXPECT_TRUE(m._NormalMesh->activeFlag());
    EXPECT_FALSE(m.messageMesh->activeFlag());
    // The second sliding door comes with its normal mesh on.
    EXPECT_EQ(LiveAluminiumDoorWorld::text(m._DynamicMeshJourneyText), "Normal");
    // The count is 1 although the test presses no mesh button, so picking this door counts as one
    // mesh click. Code that reads the count as user clicks has to allow for that.
    EXPECT_EQ(m.meshClickCount, 1);
}

} // namespace
