// What the aluminium balcony door scene holds for its handlers: every object, list length,
// animator state and material they reach.
#include "customise/balcony_door/AluminiumBalconyDoorWorld.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

namespace {

using balcony_door_testing::AluminiumBalconyDoorWorld;
using M = talvero::stepsManagerDoor_AL;

// An empty list counts as a failure, since a loop over nothing would find no null and pass a list
// that holds no objects at all.
bool filled(const M::Objects& list) {
    for (auto* o : list)
        if (!o)
            return false;
    return !list.empty();
}

// Stricter than filled: every entry must also carry a renderer. The null test stands first in the
// condition, so getComponent is not called through a null entry.
bool rendered(const M::Objects& list) {
    for (auto* o : list)
        if (!o || !o->getComponent<platform::Renderer>())
            return false;
    return !list.empty();
}

TEST(stepsManagerDoor_ALScene, EveryObjectItsHandlersReachIsThere) {
    // Nothing is pressed in this test, so every value below is the state the world has once it is
    // built.
    AluminiumBalconyDoorWorld w;
    const M& m = w.m();
    testing_support::checkStepTable(m);
    EXPECT_EQ(m._handlesType.size(), 6u);
    EXPECT_EQ(m._HandleColorTypes.size(), 6u);
    EXPECT_TRUE(filled(m._handlesType));
    EXPECT_TRUE(filled(m._HandleColorTypes));
    // ASSERT rather than EXPECT, because the next three lines index elements 0 to 2 and a shorter
    // list would be read past its end.
    ASSERT_EQ(m._colors.size(), 3u);
    EXPECT_EQ(m._colors[0]->name, "White");
    EXPECT_EQ(m._colors[1]->name, "Black");
    EXPECT_EQ(m._colors[2]->name, "Titanium");
    EXPECT_EQ(m.wallColors.size(), 6u);
    EXPECT_EQ(m.ColorFrame.size(), 6u);
    EXPECT_EQ(m.interiorCams.size(), 16u);
    EXPECT_EQ(m.exteriorCams.size(), 16u);
    // The six handle groups, one handle object with its renderer per handle of the family.
    for (const M::Objects* list :
         {&m._casementHandles.casementHandle.handles, &m._slidingHandles.patioHandle.handles,
          &m._slidingHandles.dLineHandle.handles, &m._liftAndSlideHandles.liftSlideHandle.handles,
          &m._slimSlideHandles.slimLineHandle.handles,
          &m._slideAndFoldHandles.straightHandle.handles})
        EXPECT_TRUE(rendered(*list));
    // The two sliding styles are compared with each other and not with a fixed number, so a handle
    // added to one style needs a counterpart in the other.
    EXPECT_EQ(m._slidingHandles.patioHandle.handles.size(),
              m._slidingHandles.dLineHandle.handles.size());
    // Glass: one, two and three sheets a pane, every single pane with a renderer.
    EXPECT_TRUE(rendered(m._glasses.singleGlass));
    // Both counts hang on the single panes: with 4 of them the lists must hold 8 and 12. The
    // rendered check above already fails on an empty single list, where 0 == 2 * 0 would otherwise
    // pass unnoticed.
    EXPECT_EQ(m._glasses.doubleGlass.size(), 2 * m._glasses.singleGlass.size());
    EXPECT_EQ(m._glasses.tripleGlass.size(), 3 * m._glasses.singleGlass.size());
    EXPECT_TRUE(m._glasses.normalGlassMat && m._glasses.frostedGlassMat);
    // Meshes: the second sliding door's normal one, the pleated ones of ten doors, no pull-down.
    EXPECT_EQ(m._normalMeshes.size(), 1u);
    EXPECT_EQ(m._pleatedMeshes.size(), 10u);
    EXPECT_TRUE(m._pullDownMeshes.empty());
    // The pull-down list can't go through filled, which refuses an empty list; that is why it has
    // its own check above.
    EXPECT_TRUE(filled(m._normalMeshes) && filled(m._pleatedMeshes));
    // A failure in this loop reports only the expression o, not the member behind it, so the null
    // one has to be found by checking the members in turn.
    for (const platform::SceneObject* o : {m._casementDoor1,
                                           m._casementDoor2,
                                           m._casementDoor3,
                                           m._liftSlideDoor1,
                                           m._liftSlideDoor2,
                                           m._slideFoldDoor1,
                                           m._slideFoldDoor2,
                                           m._slideFoldDoor3,
                                           m._slideFoldDoor4,
                                           m._slideFoldDoor5,
                                           m._slidingDoor1,
                                           m._slidingDoor2,
                                           m._slidingDoor3,
                                           m._slimSliderDoor1,
                                           m._slimSliderDoor2,
                                           m._slimSliderDoor3,
                                           m._balconySideWall,
                                           m._whitePristineTexture,
                                           m._casementType,
                                           m._liftAndSlide,
                                           m._biFold,
                                           m._slidingType,
                                           m._slimSlider,
                                           m._pleatedMesh,
                                           m._NormalMesh,
                                           m._PullDownMesh,
                                           m.messageMesh,
                                           m.TripleGlass,
                                           m.intButton,
                                           m.extButton,
                                           m._Handle,
                                           m._WarningPanel,
                                           m._wrongSelection,
                                           m._ExitWarning,
                                           m._gyroTouchUi,
                                           m._gyroTouchFull,
                                           m._customise,
                                           m.homeBtn,
                                           m.editBtn,
                                           m.Visualise,
                                           m.Share,
                                           m._FinalToMenu,
                                           m._JourneyPanel,
                                           m._backFromTrimPanel,
                                           m._forwardFromTrimPanel,
                                           m._backFromBarPanel,
                                           m._forwardFromBarPanel})
        EXPECT_TRUE(o);
    // The triple glass button is held as a scene object, so its image is looked up as a component,
    // while the single and double ones stand directly in the list below.
    EXPECT_TRUE(m.TripleGlass->getComponent<platform::Image>());
    // A braced list in a range-for needs one common element type, which is why the members are
    // split over several loops.
    for (auto* i :
         {m._SingleGlass, m._DoubleGlass, m._normalMeshImg, m._pulldownMeshImg, m._pleatedMeshImg,
          m.liftSlideImageBgStyle, m.liftSlideImageColor, m.CasementImageBgStyle,
          m.slideFoldImageColor, m.SlidingImageColor, m.SlimSliderImageBgStyle})
        EXPECT_TRUE(i);
    for (auto* t : {m.liftSlideTextColor, m.CasementTextColor, m.slideFoldTextColor,
                    m.SlidingTextColor, m.SlimSliderTextColor})
        EXPECT_TRUE(t);
    // The two views, the slider on the interior one, the door animation.
    for (auto* c : {m.interiorDrawing, m.exteriorDrawing}) {
        // Stops the test before a component is looked up through a null view.
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->getComponent<platform::Camera>());
    }
    EXPECT_TRUE(m.interiorDrawing->getComponent<platform::Animator>());
    ASSERT_TRUE(m._Slider);
    // The view buttons hide and show this parent, and the view test in the steps suite reads it,
    // so the slider must not sit at the root.
    EXPECT_TRUE(m._Slider->object().parent());
    ASSERT_TRUE(m._HouseAnim);
    // This is the state the house animator is in after the last forward press, so the name has to
    // match exactly.
    EXPECT_TRUE(m._HouseAnim->state("DoorAnimate"));
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedDoorNameInput);
    EXPECT_EQ(m.customisedDoorNameInput->object().name(), "customisedDoorNameInput");
    for (auto* o : m.activeSurfaces)
        EXPECT_TRUE(o->getComponent<platform::Renderer>());
    // No trims and no bars are saved.
    EXPECT_EQ(m._DynamicTrimsJourneyText, nullptr);
    // With both labels null the saved record still has to come out whole: its trims and bars are
    // then empty strings.
    EXPECT_EQ(m._DynamicBarJourneyText, nullptr);
}

// Before the first pick: no glass, no mesh, the handle groups but the D-line one, one view.
TEST(stepsManagerDoor_ALScene, StartsWithoutGlassOrMeshAndInTheInteriorView) {
    AluminiumBalconyDoorWorld w;
    const M& m = w.m();
    // Seven lists share one loop, so the object's name is streamed to tell which one was left on.
    // The entries of _handlesType are off at the start as well.
    for (const M::Objects* list : {&m._glasses.singleGlass, &m._glasses.doubleGlass,
                                   &m._glasses.tripleGlass, &m._normalMeshes, &m._pleatedMeshes,
                                   &m._slidingHandles.dLineHandle.handles, &m._handlesType})
        for (auto* o : *list)
            EXPECT_FALSE(o->activeFlag()) << o->name();
    // The two sliding styles start opposite to each other: patio handles on, D-line handles off.
    for (auto* o : m._slidingHandles.patioHandle.handles)
        EXPECT_TRUE(o->activeFlag());
    // Flag, views and buttons must agree: with the interior on, only the button that leads to the
    // exterior is offered.
    EXPECT_TRUE(m.isInteriorClicked);
    EXPECT_TRUE(w.shown(m.interiorDrawing));
    EXPECT_FALSE(w.shown(m.exteriorDrawing));
    EXPECT_TRUE(w.shown(m.extButton));
    EXPECT_FALSE(w.shown(m.intButton));
    EXPECT_TRUE(m.messageMesh->activeFlag());
    // These flags go with the inactive lists above: nothing is on show and nothing counts as
    // chosen.
    EXPECT_TRUE(m._noGlassSelected && m._noMeshSelected);
}

// The finish panel paints every family; slim sliders start and stay off White Pristine.
TEST(stepsManagerDoor_ALScene, TheFinishPanelPaintsEveryDoorFamily) {
    AluminiumBalconyDoorWorld w;
    auto* panel = w.world->findComponent<talvero::CustomizeSelectTexture_AL>(true);
    ASSERT_TRUE(panel);
    // ASSERT again, since elements 4 and 1 are read below; five textures make 0 to 4 the valid
    // indices.
    ASSERT_EQ(panel->_textures.size(), 5u);
    // The lengths follow the doors of each family: 3 + 2 + 5 + 3 + 3 = 16, which is also the
    // length of each camera list.
    EXPECT_EQ(panel->_casement.size(), 3u);
    EXPECT_EQ(panel->_liftAndSlide.size(), 2u);
    EXPECT_EQ(panel->_biFold.size(), 5u);
    EXPECT_EQ(panel->_slider.size(), 3u);
    EXPECT_EQ(panel->_slimLineSlider.size(), 3u);
    EXPECT_EQ(panel->_textureFrameImg.size(), 5u);
    // The renderer is used without a null check, so every object handed to this lambda must have
    // one.
    auto material = [](const platform::SceneObject* o) {
        return o->getComponent<platform::Renderer>()->material();
    };
    // Read before any press, so this is the starting finish: the last texture, and not the one at
    // index 1 that the walnut press puts on further down.
    EXPECT_EQ(material(panel->_slimLineSlider[0]), panel->_textures[4]);
    w.forwardTo(1);
    // Family first, then model: the door step lets nobody pass without a model, and the finish
    // step comes after it.
    w.pick("SlideAndFoldDoorClicked", "SlideAndFold2Clicked");
    w.press("_forwardFromWindowSelPanel");
    w.press("OnWalnutClicked");
    EXPECT_TRUE(w.flags()._WalnutSelected);
    EXPECT_FALSE(w.flags()._noTextureSelectedDoor);
    // The chosen door is a slide-and-fold one, yet casement and slim slider objects must change
    // too. For the slim sliders this means going from texture 4 to texture 1.
    for (auto* list : {&panel->_biFold, &panel->_casement, &panel->_slimLineSlider})
        for (auto* o : *list)
            EXPECT_EQ(material(o), panel->_textures[1]);
}

} // namespace
