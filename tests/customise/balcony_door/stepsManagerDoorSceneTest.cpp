// What the balcony door scene holds for its handlers: every object, list length, animator
// state and material they reach.
#include "customise/balcony_door/BalconyDoorWorld.h"
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

namespace {

using balcony_door_testing::BalconyDoorWorld;
using M = talvero::stepsManagerDoor;

// Reads the world straight after construction, before any press, so what it checks is the scene as
// built and not something a handler switched on. A missing object is then reported here by the
// check for its group, ahead of the tests that press buttons.
TEST(stepsManagerDoorScene, EveryObjectItsHandlersReachIsThere) {
    BalconyDoorWorld w;
    const M& m = w.m();
    testing_support::checkStepTable(m);
    // A lower bound, where the list lengths below are exact: additional panes are accepted, fewer
    // than 128 are not.
    EXPECT_GE(m.glass.size(), 128u);
    EXPECT_EQ(m.trims.size(), 60u);
    EXPECT_EQ(m._handlesType.size(), 9u);
    EXPECT_EQ(m._HandleColorTypes.size(), 9u);
    ASSERT_EQ(m._colors.size(), 4u);
    EXPECT_EQ(m.wallColors.size(), 6u);
    EXPECT_EQ(m.ColorFrame.size(), 6u);
    // Fifteen matches the door objects checked further down: 4 casement, 3 lift-and-slide, 4
    // slide-and-fold and 4 sliding. A new door needs an entry in both camera lists as well.
    EXPECT_EQ(m.interiorCams.size(), 15u);
    EXPECT_EQ(m.exteriorCams.size(), 15u);
    EXPECT_EQ(m.pleatedMeshes.size(), 18u);
    // The sizes above say nothing about the entries themselves; a list of the right length can
    // still hold a null pointer, which this loop catches.
    for (const M::Objects* list :
         {&m.glass, &m.trims, &m._handlesType, &m._HandleColorTypes, &m.pleatedMeshes})
        for (auto* o : *list)
            EXPECT_TRUE(o);
    // Handles: each family's arrays, and parts that take the colour on their own renderer.
    for (const M::Objects* list :
         {&m.casementDoorHandle, &m.liftAndSlideDoorHandle, &m.slideAndFoldDoorHandle,
          &m.slidingDoorInlineHandles, &m.slidingDoorFlushHandles, &m.slidingDoorPullHandles,
          &m.slidingDoorPatioHandles, &m.slidingDoorDLineHandles, &m.inLineHandlesMat,
          &m.flushHandlesMat, &m.pullHandlesMat, &m.scrollHandleMat, &m.patioHandleMat,
          &m.dLineHandlesMat, &m.biFoldHandleMat, &m.dSCHandleMat, &m._HandleMat}) {
        // An empty list would let the loop below pass without checking anything, so emptiness is a
        // failure of its own.
        EXPECT_FALSE(list->empty());
        // The null test comes first in the condition, so a null entry counts as a failed check and
        // is not dereferenced.
        for (auto* o : *list)
            EXPECT_TRUE(o && o->getComponent<platform::Renderer>());
    }
    // Bars: one per door of each family.
    const std::pair<const M::Objects*, size_t> bars[] = {
        {&m.SingleGeorgianCasement, 4},     {&m.DoubleGeorgianCasement, 4},
        {&m.SingleGeorgianLiftAndSlide, 3}, {&m.DoubleGeorgianLiftAndSlide, 3},
        {&m.SingleGeorgianSlideFold, 4},    {&m.DoubleGeorgianSlideFold, 4},
        {&m.SingleGeorgianSliding, 4},      {&m.DoubleGeorgianSliding, 4}};
    // The single and the double bars have the same counts per family, 4, 3, 4 and 4, which makes
    // 15 of each kind, one for each door.
    for (const auto& [list, n] : bars) {
        EXPECT_EQ(list->size(), n);
        for (auto* o : *list)
            EXPECT_TRUE(o);
    }
    // EXPECT lets the loop go on after a null pointer, so one run reports all the missing objects
    // of this list instead of stopping at the first.
    for (const platform::SceneObject* o : {m._casementDoor1,
                                           m._casementDoor2,
                                           m._casementDoor3,
                                           m._casementDoor4,
                                           m._LiftSlideDoor1,
                                           m._LiftSlideDoor2,
                                           m._LiftSlideDoor3,
                                           m._SlideFoldDoor1,
                                           m._SlideFoldDoor2,
                                           m._SlideFoldDoor3,
                                           m._SildeFoldDoor4,
                                           m._slidingDoor1,
                                           m._slidingDoor2,
                                           m._slidingDoor3,
                                           m._slidingDoor4,
                                           m._casement1Wall,
                                           m._casement4Wall,
                                           m._LiftSlideWall1,
                                           m._LiftSlideWall3,
                                           m._SlideFoldWall1,
                                           m._SlideFoldWall4,
                                           m._slidingDoor1Wall,
                                           m._slidingDoor4Wall,
                                           m._Handle,
                                           m._meshSlidingDoor3,
                                           m._meshSlidingDoor4,
                                           m._meshSlidingDoor4Clone,
                                           m._pulldownCasement1,
                                           m._meshCasementDoor1,
                                           m._meshCasementDoor4,
                                           m._pleatedMesh,
                                           m._NormalMesh,
                                           m._PullDownMesh,
                                           m._slidingMesh,
                                           m.messageMesh,
                                           m.messageBar,
                                           m.TripleGlass,
                                           m.FrostedGlass,
                                           m._Grill,
                                           m._SingleGeorgian,
                                           m._DoubleGeorgian,
                                           m.casementType,
                                           m.tiltTurnType,
                                           m.slidingType,
                                           m.combinationType,
                                           m.villaType,
                                           m.intButton,
                                           m.extButton,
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
                                           m._JourneyPanel})
        EXPECT_TRUE(o);
    // The images stand in a loop of their own because a braced list in a range-for must hold one
    // single pointer type, and these are not scene objects like those above.
    for (auto* i : {m.trimsColor[0], m.trimsColor[1], m.trimsColor[2], m.trimsColor[3],
                    m._SingleGlass, m._DoubleGlass, m._NormalMeshImg, m._pulldownMesh,
                    m._pleatedMeshImg, m.SingleGeorgian, m.DoubleGeorgian})
        EXPECT_TRUE(i);
    // The two views, the slider on the interior one, the door animation.
    for (auto* c : {m.interiorDrawing, m.exteriorDrawing}) {
        // ASSERT and not EXPECT: the next line dereferences the view, so the test has to end here
        // when it is null.
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->getComponent<platform::Camera>());
    }
    EXPECT_TRUE(m.interiorDrawing->getComponent<platform::Animator>());
    // The slider must exist before its object is asked for, and that object must sit under a
    // parent; a slider at the root of the scene fails.
    ASSERT_TRUE(m._Slider);
    EXPECT_TRUE(m._Slider->object().parent());
    ASSERT_TRUE(m._HouseAnim);
    // The state is looked up by its name. The final screen is expected to play this same
    // "DoorAnimate", so a rename has to be made in the scene, in the code and in both tests.
    EXPECT_TRUE(m._HouseAnim->state("DoorAnimate"));
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedDoorNameInput);
    EXPECT_EQ(m.customisedDoorNameInput->object().name(), "customisedDoorNameInput");
    for (auto* o : m.activeSurfaces)
        EXPECT_TRUE(o->getComponent<platform::Renderer>());
}

// The finish panel of the texture step paints every door family and its hinges.
TEST(stepsManagerDoorScene, TheFinishPanelPaintsEveryDoorAndTheHinges) {
    // Checks the finish panel in two parts: first the lists as the scene fills them, then, after
    // two forwards, what a press on walnut does to the doors and hinges.
    BalconyDoorWorld w;
    auto* panel = w.world->findComponent<talvero::CustomiseWoodTexBalcony>(true);
    ASSERT_TRUE(panel);
    // Seven is the smallest size for which Textures[6], the walnut material compared below, is a
    // valid index.
    EXPECT_EQ(panel->Textures.size() >= 7, true);
    // The four wood lists repeat the door counts of their families, 4, 3, 4 and 4, so no door is
    // left without a part that takes the finish.
    EXPECT_EQ(panel->CasementWood.size(), 4u);
    EXPECT_EQ(panel->LiftSlideWood.size(), 3u);
    EXPECT_EQ(panel->SlideFoldWood.size(), 4u);
    EXPECT_EQ(panel->SlidingWood.size(), 4u);
    // Without a hinge the last loop would pass with nothing compared, so an empty list ends the
    // test.
    ASSERT_FALSE(panel->_HingeRenderer.empty());
    ASSERT_EQ(panel->_materialColor.size(), 2u);
    EXPECT_EQ(panel->TextureFrame.size(), 7u);
    // Two forwards pass the wall colour and the door step and end on the texture step, whose id is
    // 3. The door picked on the way is Casement 2.
    w.forwardTo(2);
    EXPECT_TRUE(w.flags()._noTextureSelectedDoor); // the panel starts with its step
    w.press("onWalnutClicked");
    // A finish press changes two flags together: it clears the one that says nothing was chosen
    // and sets the one of the finish.
    EXPECT_FALSE(w.flags()._noTextureSelectedDoor);
    EXPECT_TRUE(w.flags()._WalnutSelected);
    // The door on the balcony is a casement, yet the slide-and-fold parts must turn walnut too.
    // The panel paints the families that are not on show as well, so a later change of door needs
    // no new paint.
    for (auto* o : panel->SlideFoldWood)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(), panel->Textures[6]);
    // A hinge renderer has two material slots and their order matters: slot 0 takes the finish of
    // the door, slot 1 keeps the first entry of _materialColor. Swapped slots would fail both
    // comparisons.
    for (auto* r : panel->_HingeRenderer) {
        ASSERT_EQ(r->materials().size(), 2u);
        EXPECT_EQ(r->materials()[0], panel->Textures[6]);
        EXPECT_EQ(r->materials()[1], panel->_materialColor[0]);
    }
}

} // namespace
