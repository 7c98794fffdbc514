/*
 * Checks that the loaded scenes hold the objects, lists and components that stepsManager and the
 * finish panel work on. One contract function is applied to the room scene and to the balcony
 * scene, so both must satisfy the same sizes and non-null references. A last test goes beyond
 * presence and confirms that choosing a finish really changes the material of the picked window.
 * The contract mixes exact sizes with lower bounds, and the difference matters when entries are
 * added to a scene.
 */
#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/room_window/ContractChecks.h"
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using room_window_testing::RoomWindowWorld;
using room_window_testing::S;
using M = talvero::stepsManager;

// Every object, list entry, animator state and material that the handlers reach is in the scene.
void checkContract(const M& m) {
    room_window_testing::checkSharedContract(m);
    // Exact sizes: adding or removing an entry in the scene has to be matched here. Other tests
    // address these lists by position, for example type entry 12 in the kitchen.
    EXPECT_EQ(m.windowSelections.size(), 5u);
    EXPECT_EQ(m.WindowTypeSelections.size(), 20u);
    EXPECT_EQ(m._handlesType.size(), 9u);
    EXPECT_EQ(m.wallColors.size(), 6u);
    EXPECT_EQ(m.ColorFrame.size(), 6u);
    room_window_testing::checkUpvcOptionFields(m, 97);
    // Each length is a minimum, so a list may be longer, but the loop below still requires every
    // entry it holds to be set.
    const std::vector<std::pair<const M::Objects*, size_t>> lists{
        {&m._case3Handle, 2},  {&m._case4Handle, 2},  {&m._villa1Handle, 2},
        {&m._villa2Handle, 4}, {&m._villa3Handle, 4}, {&m._villa4Handle, 4}};
    for (const auto& [list, length] : lists) {
        EXPECT_GE(list->size(), length);
        for (auto* o : *list)
            EXPECT_TRUE(o);
    }
    // The braces copy the pointers held by the manager, so a reference left empty in the scene
    // shows up as a null element.
    for (auto* o : {m._Handle,
                    m._case2Handle,
                    m._case5Handle,
                    m._case6Handle,
                    m.HandleTT1,
                    m.HandleTT2,
                    m._pulldownCasement1,
                    m._pulldownCasement2,
                    m._pulldownCasement3,
                    m._pulldownCasement4,
                    m._pulldownCasement5,
                    m._pulldownCasement6,
                    m._normalMeshComb1,
                    m._normalMeshComb3,
                    m._normalMeshSliding3,
                    m._Grill,
                    m._SingleGeorgian,
                    m._DoubleGeorgian,
                    m._messageBar,
                    m.combinationType,
                    m.villaType})
        EXPECT_TRUE(o);
    // Models with their walls and a position for each of the four rooms.
    for (auto w : {&M::_CasementWindow,     &M::_CasementWindow2,    &M::_CasementWindow3,
                   &M::_CasementWindow4,    &M::_CasementWindow5,    &M::_CasementWindow6,
                   &M::_tiltTurnWindow1,    &M::_tiltTurnWindow2,    &M::_SlidingWindow1,
                   &M::_SlidingWindow2,     &M::_SlidingWindow3,     &M::_SlidingWindow4,
                   &M::_CombinationWindow1, &M::_CombinationWindow2, &M::_CombinationWindow3,
                   &M::_CombinationWindow4, &M::_VillaWindow1,       &M::_VillaWindow2,
                   &M::_VillaWindow3,       &M::_VillaWindow4,       &M::_Casement1Wall,
                   &M::_Villa4Wall,         &M::_tiltTurn2Wall,      &M::_Sliding4Wall,
                   &M::_Combination4Wall})
        EXPECT_TRUE(m.*w);
    // The room's index, 0 to 3, is used directly on position lists like these, so fewer than four
    // entries would put the last room out of range.
    for (auto p : {&M::_window1Position, &M::_window6Position, &M::_wall5Position,
                   &M::_windowSliding4Position, &M::_windowtt2Position, &M::_wallComb4Position,
                   &M::_windowVilla4Position, &M::_wallVilla1Position})
        EXPECT_GE((m.*p).size(), 4u);
    // Cameras, each with its camera; interior ones carry an animator.
    for (auto c : {&M::interiorDrawing, &M::interiorBed, &M::interiorBath, &M::interiorKitchen}) {
        // A missing camera object must stop the checks before it is dereferenced below. The
        // assertion returns from this function only; the calling test carries on.
        ASSERT_TRUE(m.*c);
        EXPECT_TRUE((m.*c)->getComponent<platform::Camera>());
        EXPECT_TRUE((m.*c)->getComponent<platform::Animator>());
    }
}

TEST(stepsManagerScene, RoomSceneHasEverythingItsHandlersReach) {
    RoomWindowWorld w;
    checkContract(w.m());
    // The finish panel of the texture step paints every family and has its finishes.
    auto* finishes = w.world->findComponent<talvero::customiseCasement>(true);
    ASSERT_TRUE(finishes);
    // At least seven textures are needed, but exactly seven frames.
    EXPECT_GE(finishes->Textures.size(), 7u);
    EXPECT_EQ(finishes->TextureFrame.size(), 7u);
    // One list for each window family; an empty one would leave that family without anything to
    // repaint.
    for (auto* list : {&finishes->wood, &finishes->tiltTurnWood, &finishes->SlidingWood,
                       &finishes->CombWood, &finishes->VillaWood})
        EXPECT_FALSE(list->empty());
    // The save test opens this popup by the same name.
    EXPECT_TRUE(w.world->findIncludingInactive("savePanelPopUp"));
}

TEST(stepsManagerScene, BalconySceneHasTheSameContract) {
    testing_support::TestWorld world;
    // The scene is loaded by name, so it must be registered first. No room or window flag is set
    // in this test, so the contract has to hold without a choice.
    talvero::registerRoomWindowScenes(world->sceneRegistry());
    ASSERT_TRUE(world->loadSceneNow("New_AllComplete CustomiseBal"));
    world.step();
    auto* m = world->findComponent<M>();
    ASSERT_TRUE(m);
    checkContract(*m);
}

TEST(stepsManagerScene, AFinishChangeRepaintsThePickedWindow) {
    RoomWindowWorld w;
    // Reaching the texture step also picks Casement 2, the window whose frame is looked for below.
    w.forwardTo(2);
    auto* finishes = w.world->findComponent<talvero::customiseCasement>(true);
    ASSERT_TRUE(finishes);
    platform::SceneObject* frame = nullptr;
    // Climbs from each wooden part through its parents until it meets the Casement 2 model. The
    // part itself is kept, not the ancestor, and once it is found the inner loop no longer runs,
    // so the first match wins.
    for (auto* o : finishes->wood)
        for (auto* p = o; p && !frame; p = p->parent())
            if (p == w.m()._CasementWindow2)
                frame = o;
    ASSERT_TRUE(frame);
    w.press("onDarkOakClicked");
    // Held so that the two materials can be compared after the second choice; equal ones would
    // mean the frame was not repainted.
    auto dark = frame->getComponent<platform::Renderer>()->material();
    w.press("onWalnutClicked");
    auto walnut = frame->getComponent<platform::Renderer>()->material();
    EXPECT_NE(dark, walnut);
    // Finishes exclude each other: choosing walnut must also clear the flag that dark oak set.
    EXPECT_TRUE(w.flags()._WalnutSelected);
    EXPECT_FALSE(w.flags()._DarkOakSelected);
}

} // namespace
