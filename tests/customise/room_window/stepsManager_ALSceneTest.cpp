/*
 * Checks that the scene itself is wired completely enough for the handlers, and that a finish
 * change reaches the picked window. checkContract goes through the lists, images, materials and
 * positions of M; the room suite runs it on a fresh world for each of five rooms and then looks at
 * the CustomizeSelectTexture_AL found in the same world. The last test goes through the buttons
 * instead and follows one frame from the finish press to the saved text.
 */
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/room_window/ContractChecks.h"
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using room_window_testing::AluminiumRoomWorld;
using room_window_testing::S;
using M = talvero::stepsManager_AL;

// The size is a lower bound, so a scene may gain entries without breaking the check, while an
// empty slot still fails.
void nonEmptyAndSet(const M::Objects& list, size_t atLeast) {
    EXPECT_GE(list.size(), atLeast);
    for (auto* o : list)
        EXPECT_TRUE(o);
}

// Every object, list entry, animator state and material that the handlers reach is in the scene.
void checkContract(const M& m) {
    room_window_testing::checkSharedContract(m);
    EXPECT_EQ(m.windowSelections.size(), 3u);
    EXPECT_EQ(m.WindowTypeSelections.size(), 12u);
    EXPECT_EQ(m._handlesType.size(), 3u);
    EXPECT_EQ(m._HandleColorTypes.size(), 3u);
    EXPECT_EQ(m.wallColors.size(), 6u);
    EXPECT_EQ(m.ColorFrame.size(), 6u);
    // A failed ASSERT leaves this function alone; the test that called it goes on with its finish
    // checks.
    ASSERT_EQ(m._colors.size(), 3u);
    for (const auto& c : m._colors)
        EXPECT_TRUE(c);
    // Handles, panes and meshes on every model that has them.
    for (const M::Objects* list : {&m._casementHandles.offsetHandle.handles,
                                   &m._slidingHandles.sliderWindowFlushHandle.handles,
                                   &m._tiltTurnHandles.straightHandle.handles}) {
        nonEmptyAndSet(*list, 3);
        // Colour choices are painted onto renderers, so a handle object without one could not show
        // its colour.
        for (auto* o : *list)
            EXPECT_TRUE(o->getComponent<platform::Renderer>());
    }
    for (const M::Objects* list :
         {&m._glasses.singleGlass, &m._glasses.doubleGlass, &m._glasses.tripleGlass})
        nonEmptyAndSet(*list, 12);
    // Each single pane has two counterparts in the double list and three in the triple one: 12
    // single panes require 24 and 36. Adding a pane to one list means extending the other two.
    EXPECT_EQ(m._glasses.doubleGlass.size(), 2 * m._glasses.singleGlass.size());
    EXPECT_EQ(m._glasses.tripleGlass.size(), 3 * m._glasses.singleGlass.size());
    EXPECT_TRUE(m._glasses.normalGlassMat && m._glasses.frostedGlassMat);
    for (auto* o : m._glasses.singleGlass)
        EXPECT_TRUE(o->getComponent<platform::Renderer>());
    nonEmptyAndSet(m._pleatedMeshes, 5);
    nonEmptyAndSet(m._pullDownMeshes, 5);
    nonEmptyAndSet(m._normalMeshes, 1);
    for (auto* i :
         {m._SingleGlass, m._DoubleGlass, m._normalMeshImg, m._pulldownMeshImg, m._pleatedlMeshImg})
        EXPECT_TRUE(i);
    // Twelve windows, each with a position for the four rooms.
    for (auto w :
         {&M::_casementWindow1, &M::_casementWindow2, &M::_casementWindow3, &M::_casementWindow4,
          &M::_casementWindow5, &M::_tiltTurnWindow1, &M::_tiltTurnWindow2, &M::_tiltTurnWindow3,
          &M::_slidingWindow1, &M::_slidingWindow2, &M::_slidingWindow3, &M::_slidingWindow4})
        EXPECT_TRUE(m.*w);
    // Rooms index these lists with 0 to 3, so fewer than four entries would put the last room out
    // of range.
    for (auto p : {&M::_casement1Pos, &M::_casement2Pos, &M::_casement3Pos, &M::_casement4Pos,
                   &M::_casement5Pos, &M::_tiltTurn1Pos, &M::_tiltTurn2Pos, &M::_tiltTurn3Pos,
                   &M::_sliding1Pos, &M::_sliding2Pos, &M::_sliding3Pos, &M::_sliding4Pos})
        EXPECT_GE((m.*p).size(), 4u);
    // No trims or bars are saved.
    EXPECT_FALSE(m._DynamicTrimsJourneyText);
    // These two texts have to stay null, as this customiser has no trim or bar step that would
    // write them.
    EXPECT_FALSE(m._DynamicBarJourneyText);
}

class ALSceneRooms : public testing::TestWithParam<bool S::*> {};

// The parameter is the flag of the room to start in. The balcony is among the values too, although
// the position lists need just four entries.
TEST_P(ALSceneRooms, EveryRoomHasEverythingItsHandlersReach) {
    AluminiumRoomWorld w(GetParam());
    checkContract(w.m());
    auto* fin = w.world->findComponent<talvero::CustomizeSelectTexture_AL>(true);
    ASSERT_TRUE(fin);
    // The position in _textures decides the finish: the tests here find White Pristine at 2 and
    // Walnut at 1, so reordering the list changes what the buttons paint.
    EXPECT_EQ(fin->_textures.size(), 5u);
    EXPECT_EQ(fin->_textureFrameImg.size(), 5u);
    for (auto* list : {&fin->_casement, &fin->_tiltTurn, &fin->_slider})
        EXPECT_FALSE(list->empty());
    // The finish panel's default is on the windows before the first choice.
    EXPECT_TRUE(w.flags()._WhitePristineSelected);
    EXPECT_EQ(fin->_casement[0]->getComponent<platform::Renderer>()->material(), fin->_textures[2]);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ALSceneRooms,
                         testing::Values(&S::_BedroomSelected, &S::_BathroomSelected,
                                         &S::_KitchenSelected, &S::_DrawingRoomSelected,
                                         &S::_BalconySelected));

TEST(ALScene, AFinishChangeRepaintsThePickedWindow) {
    AluminiumRoomWorld w;
    // Two steps passed means standing in the finish step with Tilt 2 already picked.
    w.forwardTo(2, "onTiltTurnClicked", "ontiltturn2Clicked");
    auto* fin = w.world->findComponent<talvero::CustomizeSelectTexture_AL>(true);
    ASSERT_TRUE(fin);
    platform::SceneObject* frame = nullptr;
    // Climbs from each painted object through its parents until it meets the picked window, and
    // keeps the first object that does. Once frame is set the inner loop no longer runs, so later
    // entries cannot replace it. Starting at the object itself also covers a window that is listed
    // directly.
    for (auto* o : fin->_tiltTurn)
        for (auto* p = o; p && !frame; p = p->parent())
            if (p == w.m()._tiltTurnWindow2)
                frame = o;
    ASSERT_TRUE(frame);
    w.press("OnWalnutClicked");
    EXPECT_EQ(frame->getComponent<platform::Renderer>()->material(), fin->_textures[1]);
    // The finish text is checked after the step is left, whereas the material had to change at the
    // press itself.
    w.press("_forwardFromTextureSelPanel");
    EXPECT_EQ(w.m()._DynamicTextureJourneyText->text, "Walnut");
}

} // namespace
