// What the live door scene holds for its handlers: every object, list length, animator state
// and material they reach, and the two finish panels.
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/live_door/LiveDoorWorld.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using live_door_testing::LiveDoorWorld;
using live_door_testing::M;

// The world is looked at as it loads, with no door picked and no step taken, so each check below
// is about the scene's own wiring and not about what a handler did to it.
TEST(stepsManager_LiveDoorScene, EveryObjectItsHandlersReachIsThere) {
    LiveDoorWorld w;
    const M& m = w.m();
    testing_support::checkStepTable(m);
    // Two kinds of length check follow. Lists checked with GE may grow in the scene, as long as
    // they keep the stated minimum; lists checked with EQ must have exactly that many entries. The
    // eight of _handlesType are also walked by index, 0 to 7, in the handle default test of the
    // step tests, so a change of length has to be made in both places.
    EXPECT_GE(m.glass.size(), 127u);
    EXPECT_GE(m.trims.size(), 60u);
    EXPECT_EQ(m._handlesType.size(), 8u);
    EXPECT_EQ(m._HandleColorTypes.size(), 8u);
    ASSERT_EQ(m._colors.size(), 4u);
    EXPECT_EQ(m.pleatedMeshes.size(), 18u);
    EXPECT_GE(m.interactive.size(), 11u);
    EXPECT_GE(m.bottomChange.size(), 7u);
    EXPECT_GE(m.expandorcollapse.size(), 4u);
    EXPECT_GE(m.scalePanels.size(), 2u);
    // A list can have the right length and still hold an unassigned slot, so each entry is tested
    // for null as well. No component is asked for here, unlike the handle lists below.
    for (const M::Objects* list : {&m.glass, &m.trims, &m._handlesType, &m._HandleColorTypes,
                                   &m.pleatedMeshes, &m.windowSelections})
        for (auto* o : *list)
            EXPECT_TRUE(o);
    // These lists hold objects whose renderer is needed, so being present is not enough.
    for (const M::Objects* list :
         {&m.casementDoorHandle, &m.liftAndSlideDoorHandle, &m.slideAndFoldDoorHandle,
          &m.slidingDoorInlineHandles, &m.slidingDoorFlushHandles, &m.slidingDoorPullHandles,
          &m.slidingDoorPatioHandles, &m.slidingDoorDLineHandles, &m.inLineHandlesMat,
          &m.flushHandlesMat, &m.pullHandlesMat, &m.scrollHandleMat, &m.patioHandleMat,
          &m.dLineHandlesMat, &m.biFoldHandleMat, &m.dSCHandleMat, &m._HandleMat}) {
        // The inner loop would pass without checking anything on an empty list, so emptiness is
        // tested first. Inside it, the null test comes before getComponent, which keeps a missing
        // entry a plain failure and not a crash.
        EXPECT_FALSE(list->empty());
        for (auto* o : *list)
            EXPECT_TRUE(o && o->getComponent<platform::Renderer>());
    }
    // The bar lists must have exact lengths, and these match the number of doors in each family as
    // listed further down: casement 4, lift and slide 3, slide and fold 4, sliding 4. Single and
    // double bars have the same length within a family.
    const std::pair<const M::Objects*, size_t> bars[] = {
        {&m.SingleGeorgianCasement, 4},         {&m.DoubleGeorgianCasement, 4},
        {&m.SingleGeorgianLiftAndSlideDoor, 3}, {&m.DoubleGeorgianLiftAndSlideDoor, 3},
        {&m.SingleGeorgianSlideFold, 4},        {&m.DoubleGeorgianSlideFold, 4},
        {&m.SingleGeorgianSliding, 4},          {&m.DoubleGeorgianSliding, 4}};
    for (const auto& [list, n] : bars) {
        EXPECT_EQ(list->size(), n);
        for (auto* o : *list)
            EXPECT_TRUE(o);
    }
    // The seventeen doors by their names.
    const std::vector<std::pair<platform::SceneObject*, const char*>> doors{
        {m._CasementDoor1, "_CasementDoor1"},         {m._casementDoor2, "_casementDoor2"},
        {m._casementDoor3, "_casementDoor3"},         {m._CasementDoor4, "_CasementDoor4"},
        {m._liftAndSlideDoor1, "_liftAndSlideDoor1"}, {m._liftAndSlideDoor2, "_liftAndSlideDoor2"},
        {m._liftAndSlideDoor3, "_liftAndSlideDoor3"}, {m._SlideFoldDoor1, "_SlideFoldDoor1"},
        {m._SlideFoldDoor2, "_SlideFoldDoor2"},       {m._SlideFoldDoor3, "_SlideFoldDoor3"},
        {m._SildeFoldDoor4, "_SildeFoldDoor4"},       {m._slidingDoor1, "_slidingDoor1"},
        {m._slidingDoor2, "_slidingDoor2"},           {m._slidingDoor3, "_slidingDoor3"},
        {m._slidingDoor4, "_slidingDoor4"},           {m._InternalDoor1, "_InternalDoor1"},
        {m._InternalDoor2, "_InternalDoor2"}};
    // Each field must hold the object that bears its own name, so two doors swapped in the scene
    // fail here although neither is null. The field and the scene object therefore have to be
    // renamed together, _SildeFoldDoor4 included. The null check is an ASSERT because the next
    // lines dereference the door.
    for (const auto& [o, name] : doors) {
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(o->name(), name);
        EXPECT_FALSE(o->activeFlag()) << name << ": no door until one is picked";
    }
    // These are looked up by name in the world and not through a field. The search has to include
    // inactive objects, since doors start switched off.
    for (const char* name : {"_meshCasementDoor1", "_meshLiftandSlideDoor2Clone",
                             "_meshSlideFoldDoor4Clone", "_meshSlidingDoor4Clone"})
        EXPECT_NE(w.world->findIncludingInactive(name), nullptr) << name;
    // For these, being assigned is the whole requirement: neither name, active flag nor component
    // is looked at.
    for (const platform::SceneObject* o : {m._Handle,
                                           m._meshSlidingDoor3,
                                           m._meshSlidingDoor4,
                                           m._meshSlidingDoor4Clone,
                                           m._pulldownCasement1,
                                           m._pleatedMesh,
                                           m._NormalMesh,
                                           m._PullDownMesh,
                                           m._slidingMesh,
                                           m.messageMesh,
                                           m.messageBar,
                                           m.TripleGlass,
                                           m.FrostedGlass,
                                           m._SingleGeorgian,
                                           m._DoubleGeorgian,
                                           m.casementType,
                                           m.tiltTurnType,
                                           m.slidingType,
                                           m.combinationType,
                                           m.villaType,
                                           m.windowSelectionPanel,
                                           m.windowTypeSelPanel,
                                           m.texturePanel,
                                           m.internaldoortexturePanel,
                                           m.HandlePanel,
                                           m._HandleColorPanel,
                                           m.glassPanel,
                                           m.TrimsPanel,
                                           m.meshPanel,
                                           m.barPanel,
                                           m._InternalJourneyPanel,
                                           m._WarningPanel,
                                           m._wrongSelection,
                                           m._ExitWarning,
                                           m._customise,
                                           m.homeBtn,
                                           m.editBtn,
                                           m.Visualise,
                                           m.Share,
                                           m._FinalToMenu,
                                           m._JourneyPanel,
                                           m._rightPanelSideButton,
                                           m._rightpanelClose})
        EXPECT_TRUE(o);
    // The images are a separate list because a braced list in a range-for needs a single element
    // type, and these fields are not scene objects. The trims colours are read at indexes 0 to 3.
    for (auto* i : {m.trimsColor[0], m.trimsColor[1], m.trimsColor[2], m.trimsColor[3],
                    m._SingleGlass, m._DoubleGlass, m._NormalMeshImg, m._pulldownMesh,
                    m._pleatedMeshImg, m.SingleGeorgian, m.DoubleGeorgian})
        EXPECT_TRUE(i);
    // An ASSERT, because the loop below calls the animator. The state names are passed with their
    // exact spelling, including the space and digit in "RightExpander 1", so renaming a state in
    // the animator fails here.
    ASSERT_TRUE(m._rightPanelAnim);
    for (const char* state :
         {"RightSlider", "RightSliderBack", "RightExpander 1", "RightCollapse 1"})
        EXPECT_TRUE(m._rightPanelAnim->state(state)) << state;
    ASSERT_TRUE(m._HouseAnim);
    EXPECT_TRUE(m._HouseAnim->state("DoorAnimationLive"));
    // The pointer is asserted first since the next line reads two planes through it; both planes
    // must be set.
    ASSERT_TRUE(m.background);
    EXPECT_TRUE(m.background->webCameraPlane && m.background->imgPlane);
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedDoorNameInput);
    EXPECT_EQ(m.customisedDoorNameInput->object().name(), "customisedDoorNameInput");
}

// The door finish panel paints the sixteen doors of the catalogue; the internal finish panel
// paints the two internal doors.
TEST(stepsManager_LiveDoorScene, EachFinishPanelPaintsItsDoors) {
    LiveDoorWorld w;
    // The order of the loop below fixes the meaning of the indexes: panels[0] comes from the
    // ordinary texture panel and panels[1] from the internal door one.
    std::vector<talvero::CustomiseWoodTexBalcony*> panels;
    for (auto* o : {w.m().texturePanel, w.m().internaldoortexturePanel})
        panels.push_back(o->findChild("CustomiseWoodTexBalcony")
                             ->getComponent<talvero::CustomiseWoodTexBalcony>());
    ASSERT_TRUE(panels[0] && panels[1]);
    // The wood lists follow the door families, 4, 3, 4 and 4, the same split as the doors in the
    // test above. The internal panel is measured by its textures instead, and needs four for index
    // 2 to be valid below.
    EXPECT_EQ(panels[0]->CasementWood.size(), 4u);
    EXPECT_EQ(panels[0]->LiftSlideWood.size(), 3u);
    EXPECT_EQ(panels[0]->SlideFoldWood.size(), 4u);
    EXPECT_EQ(panels[0]->SlidingWood.size(), 4u);
    EXPECT_EQ(panels[1]->_InternalDoorTextures.size(), 4u);
    // With no internal doors the last loop would run zero times and the paint check would pass
    // without proving anything.
    ASSERT_FALSE(panels[1]->_InternalDoorsWood.empty());

    // An internal door has to be picked before the step forward, as that choice decides which
    // finish panel is reached. The finish button is then pressed once, with no further step, so
    // the paint must follow from the press itself.
    w.pick("onTiltTurnClicked", "oninternal1Clicked");
    w.forward(1);
    w.press("onWhiteOakClicked");
    EXPECT_TRUE(w.flags()._WhiteOakSelected);
    // Every internal door in the list must carry the texture at index 2, White Oak, not just the
    // one that was picked.
    for (auto* o : panels[1]->_InternalDoorsWood)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(),
                  panels[1]->_InternalDoorTextures[2]);
}

} // namespace
