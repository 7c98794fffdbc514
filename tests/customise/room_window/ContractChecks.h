/*
 * Two checks that scene tests run on an opened window customiser; they read its members through
 * const references and change nothing. checkSharedContract is a template, so it fits any
 * customiser class that has these member names, while checkUpvcOptionFields takes the uPVC fields
 * by their common type. Both go through braced lists of pointers with EXPECT, so one run can
 * report several missing references. ASSERT is kept for a few values that later lines go on to
 * use, and a failed one leaves the function at once.
 */
#pragma once

#include "customise/common/choices/UpvcWindowOptionFields.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

namespace room_window_testing {

// What every room window customiser's scene must hold for the shared parts of its handlers: the
// step table's references (the engine's own check), the option buttons the catalogue shows, the
// cameras, the walls and the saver.
template <class M> void checkSharedContract(const M& m) {
    testing_support::checkStepTable(m);
    // Colours and frames share one index, one below the number in the button's name:
    // OnColor3Clicked paints wallColors[2] and OnColor5Clicked marks ColorFrame[4].
    EXPECT_EQ(m.wallColors.size(), 6u);
    EXPECT_EQ(m.ColorFrame.size(), 6u);
    for (auto* o : {m._NormalMesh,
                    m._PullDownMesh,
                    m._pleatedMesh,
                    m._slidingMesh,
                    m._messageMesh,
                    m.TripleGlass,
                    m.FrostedGlass,
                    m.casementType,
                    m.tiltTurnType,
                    m.slidingType,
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
                    m._JourneyPanel,
                    m._rightPanelSideButton,
                    m._rightpanelClose,
                    m._backFromTrimPanel,
                    m._forwardFromTrimPanel,
                    m._backFromBarPanel,
                    m._forwardFromBarPanel}) {
        EXPECT_TRUE(o);
    }
    EXPECT_TRUE(m.TripleGlass->template getComponent<platform::Image>());
    EXPECT_TRUE(m.FrostedGlass->template getComponent<platform::Image>());
    // An empty list would let the loop below pass without checking a single surface, so emptiness
    // is ruled out first.
    EXPECT_FALSE(m.activeSurfaces.empty());
    for (auto* o : m.activeSurfaces)
        EXPECT_TRUE(o->template getComponent<platform::Renderer>());
    // Pointers to members let one loop cover the four interior and four exterior cameras. The
    // names must match the members of M letter for letter, exxteriorKitchen included.
    for (auto c : {&M::interiorDrawing, &M::interiorBed, &M::interiorBath, &M::interiorKitchen,
                   &M::exteriorDrawing, &M::exteriorBed, &M::exteriorBath, &M::exxteriorKitchen}) {
        ASSERT_TRUE(m.*c);
        EXPECT_TRUE((m.*c)->template getComponent<platform::Camera>());
    }
    // Stops here on null, because the next line goes through the slider to its object, which must
    // have a parent.
    ASSERT_TRUE(m._Slider);
    EXPECT_TRUE(m._Slider->object().parent());
    EXPECT_TRUE(m._HouseAnim);
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedWindowNameInput);
}

// The option arrays, images and materials of a uPVC window customiser (room or live), at the
// lengths their handlers index; `glassLength` is the length of its `glass` sets.
inline void checkUpvcOptionFields(const talvero::choices::UpvcWindowOptionFields& m,
                                  size_t glassLength) {
    using Objects = talvero::choices::UpvcWindowOptionFields::Objects;
    // Lists checked with GE may be longer than the given length; those checked with EQ must match
    // it exactly.
    EXPECT_GE(m.glass.size(), glassLength);
    EXPECT_GE(m.villaGlass.size(), 35u);
    EXPECT_GE(m.slidingGlass.size(), 32u);
    // Four trim kinds are interleaved over twenty places: kind t sits at 4 * k + t, so the last
    // index is 4 * 19 + 3 = 79.
    EXPECT_GE(m.trims.size(), 80u);
    EXPECT_EQ(m.SingleGeorgianCasement.size(), 20u);
    EXPECT_EQ(m.DoubleGeorgianCasement.size(), 20u);
    EXPECT_EQ(m._handlesType.size(), 9u);
    EXPECT_EQ(m._HandleColorTypes.size(), 9u);
    EXPECT_TRUE(m._HandleColorPanel);
    // Handle colours are picked by an index from 0 to 3, so the list must hold exactly four
    // materials.
    ASSERT_EQ(m._colors.size(), 4u);
    for (const auto& c : m._colors)
        EXPECT_TRUE(c);
    for (const Objects* list :
         {&m.glass, &m.villaGlass, &m.slidingGlass, &m.trims, &m.SingleGeorgianCasement,
          &m.DoubleGeorgianCasement, &m._HandleColorTypes, &m._handlesType})
        for (auto* o : *list)
            EXPECT_TRUE(o);
    // These entries have their material replaced when a handle colour is picked, so each needs a
    // Renderer. An empty list would leave its style with nothing to paint.
    for (const Objects* list : {&m._HandleMatinline, &m._HandleMatFlush, &m._HandleMatPull,
                                &m._HandleMatPatio, &m._HandleMatDline, &m._HandleMat}) {
        EXPECT_FALSE(list->empty());
        for (auto* o : *list)
            EXPECT_TRUE(o && o->getComponent<platform::Renderer>());
    }
    for (auto* o :
         {m._grillMesh, m._grillMeshVilla2_1, m._grillMeshVilla2_2, m._grillMeshVilla3_1,
          m._grillMeshVilla3_2, m._grillMeshVilla4_1, m._grillMeshVilla4_2, m._pulldownCasement1,
          m._pulldownCasement2, m._pulldownCasement3, m._pulldownCasement4, m._pulldownCasement5,
          m._pulldownCasement6, m._normalMeshComb1, m._normalMeshComb3, m._normalMeshSliding3})
        EXPECT_TRUE(o);
    for (auto* i : {m.trimsColor[0], m.trimsColor[1], m.trimsColor[2], m.trimsColor[3],
                    m._SingleGlass, m._DoubleGlass, m._normalMesh, m._pulldownMesh,
                    m.SingleGeorgian, m.DoubleGeorgian, m.grill})
        EXPECT_TRUE(i);
    ASSERT_TRUE(m.TripleGlass && m.FrostedGlass);
    EXPECT_TRUE(m.TripleGlass->getComponent<platform::Image>());
    EXPECT_TRUE(m.FrostedGlass->getComponent<platform::Image>());
    // Each list is paired with its smallest length. _HandleComb1, for example, holds groups of
    // three, one per style; group 4 ends at 3 * 4 + 2 = 14, which needs 15 entries.
    const std::pair<const Objects*, size_t> lists[] = {
        {&m._HandleComb1, 15},     {&m._HandleComb2, 15},      {&m._HandleComb3, 15},
        {&m._HandleComb4, 20},     {&m._HandleSliding1, 10},   {&m._HandleSliding2, 15},
        {&m._HandleSliding3, 10},  {&m._HandleSliding4, 20},   {&m._NormalmeshVilla1, 1},
        {&m._NormalMeshVilla2, 2}, {&m._NormalMeshVilla3, 2},  {&m._NormalMeshVilla4, 2},
        {&m._normalMeshComb4, 2},  {&m._normalMeshSliding4, 2}};
    // Entries beyond the smallest length are checked for null as well.
    for (const auto& [list, length] : lists) {
        EXPECT_GE(list->size(), length);
        for (auto* o : *list)
            EXPECT_TRUE(o);
    }
}

} // namespace room_window_testing
