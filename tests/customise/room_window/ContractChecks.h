#pragma once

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
    EXPECT_FALSE(m.activeSurfaces.empty());
    for (auto* o : m.activeSurfaces)
        EXPECT_TRUE(o->template getComponent<platform::Renderer>());
    for (auto c : {&M::interiorDrawing, &M::interiorBed, &M::interiorBath, &M::interiorKitchen,
                   &M::exteriorDrawing, &M::exteriorBed, &M::exteriorBath, &M::exxteriorKitchen}) {
        ASSERT_TRUE(m.*c);
        EXPECT_TRUE((m.*c)->template getComponent<platform::Camera>());
    }
    ASSERT_TRUE(m._Slider);
    EXPECT_TRUE(m._Slider->object().parent());
    EXPECT_TRUE(m._HouseAnim);
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedWindowNameInput);
}

} // namespace room_window_testing
