#pragma once

#include "customise/common/live/LiveSteps.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/device/Analytics.h"
#include "platform/ui/Image.h"

#include <array>
#include <initializer_list>
#include <vector>

// What the uPVC and the aluminium live window customisers do alike: the window step, the reset
// family and the ways out, and the start of the scene.
namespace talvero::live_window {

using platform::SceneObject;
using steps::StepController;

// The window step as entered on the way back (id 2; first shown by `startScreen` with id 0).
// A design saved after the return records the same environment as one saved without it.
template <class M> steps::Step windowStep(M& m) {
    return live::firstStep(m, {2, "Select Window", "WindowType", "LIVE VIEW"});
}

// The reset family (in steps::ResetFamilyHandlers' order) with the customiser's finish flags,
// its ways out to `menu` with the camera stop, and the rest that both tables share.
template <class M> void sharedTable(M& m, const char* menu, std::vector<steps::Flag> finishFlags) {
    using S = Statics_NonDestructables;
    m.table.resets = {
        {"ResetAllStaticsEnv",
         {&S::_BedroomSelected, &S::_BathroomSelected, &S::_DrawingRoomSelected,
          &S::_KitchenSelected, &S::_BalconySelected, &S::_LiveviewSelected},
         {}},
        {"ResetAllStaticsWindows", {&S::_Casement1Sel}, {}},
        {"ResetAllStaticsTex", std::move(finishFlags), {&m._SelectedWindowJourneyText}},
        {"ResetAllStaticsHandles",
         {},
         {&m._SelectedTextureJourneyText, &m._SelectedHandleJourneyText}},
        {"ResetAllStaticsGlass", {}, {&m._SelectedGlassJourneyText, &m._SelectedHandleJourneyText}},
        {"ResetAllStaticsTrims", {}, {&m._SelectedTrimJourneyText, &m._SelectedGlassJourneyText}},
        {"ResetAllStaticsMesh", {}, {&m._SelectedTrimJourneyText, &m._SelectedMeshJourneyText}},
        {"ResetAllStaticsBars", {}, {&m._SelectedMeshJourneyText, &m._SelectedBarJourneyText}},
    };
    live::cameraTable(m, &m._customisedWindowCategory, menu,
                      {{M::envReset, M::windowsReset},
                       {M::envReset, M::glassReset, M::barsReset, M::handlesReset, M::meshReset,
                        M::texReset, M::trimsReset, M::windowsReset},
                       {}});
}

// The window step as first shown, with the `hidden` panels away.
template <class M> void startScreen(M& m, std::initializer_list<SceneObject*> hidden) {
    live::startScreen(m, "Select Window", "LIVE VIEW", hidden);
}

// Before the first frame, after the first screen: the model `lists` and `models` away, the
// journey panel still, the first two ticks off, the final screen's controls away, no model
// chosen yet and the upload notice hidden.
template <class M>
void startState(M& m, std::initializer_list<SceneObject*> lists,
                const std::vector<SceneObject*>& models) {
    for (SceneObject* l : lists)
        StepController::setShown(l, false);
    if (m._rightPanelAnim)
        m._rightPanelAnim->setEnabled(false);
    StepController::setShown(m._customise, false);
    if (m._progressStep1)
        m._progressStep1->setEnabled(false);
    if (m._progressStep2)
        m._progressStep2->setEnabled(false);
    StepController::setShown(m._FinalToMenu, false);
    StepController::setShown(m._GyroScript, false);
    if (auto* s = Statics_NonDestructables::inst.get())
        s->_noWindowSelected = true;
    for (SceneObject* o : models)
        StepController::setShown(o, false);
    StepController::setShown(m.Visualise, true);
    m._noHandleSelected = true;
    if (m.saver)
        StepController::setShown(m.saver->saveImageOnserver, false);
}

} // namespace talvero::live_window
