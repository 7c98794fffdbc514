#pragma once

#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace room_window_testing {

// What every room window customiser's scene must hold for the shared parts of its handlers: the
// step table's references, the journey panel's lists and states, the cameras and the saver.
template <class M> void checkSharedContract(const M& m) {
    for (const auto& step : m.table.steps) {
        SCOPED_TRACE(step.name);
        for (auto ref : {step.panel, step.back, step.forward})
            EXPECT_TRUE(ref && *ref);
        for (auto ref : step.hide)
            EXPECT_TRUE(*ref);
        for (auto ref : step.show)
            EXPECT_TRUE(*ref);
        for (const auto& d : step.defaults)
            EXPECT_TRUE(*d.text);
        if (step.eventValue) {
            EXPECT_TRUE(*step.eventValue);
        }
        if (step.tick.segment) {
            EXPECT_TRUE(*step.tick.segment);
        }
        if (step.tick.circle) {
            EXPECT_TRUE(*step.tick.circle);
        }
        if (step.tick.animation) {
            auto* a = (*step.tick.segment)->object().template getComponent<platform::Animator>();
            ASSERT_TRUE(a);
            EXPECT_TRUE(const_cast<platform::Animator*>(a)->state(step.tick.animation));
        }
    }
    for (const auto& r : m.table.resets)
        for (auto t : r.texts)
            EXPECT_TRUE(*t) << r.name;
    for (const auto& e : m.table.edits) {
        EXPECT_LT(size_t(e.bar), m.bottomChange.size());
        for (const auto& x : e.openHide)
            EXPECT_TRUE(*x.panel);
    }
    for (auto ref : m.table.colourEdit.controls)
        EXPECT_TRUE(*ref);
    EXPECT_EQ(m.interactive.size(), 11u);
    EXPECT_EQ(m.bottomChange.size(), 7u);
    EXPECT_EQ(m.expandorcollapse.size(), 6u);
    EXPECT_EQ(m.scalePanels.size(), 3u);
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
    ASSERT_TRUE(m._rightPanelAnim);
    for (const char* s : {m.table.states.open, m.table.states.close, m.table.states.expand,
                          m.table.states.collapse})
        EXPECT_TRUE(m._rightPanelAnim->state(s)) << s;
    EXPECT_TRUE(m._HouseAnim);
    EXPECT_TRUE(m.BackgroundCanvas);
    EXPECT_TRUE(m.saver && m.imagectr && m.customisedWindowNameInput);
    EXPECT_TRUE(m.CurrentCircle.texture && m.PreviousCircle.texture);
}

} // namespace room_window_testing
