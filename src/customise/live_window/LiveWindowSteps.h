#pragma once

#include "customise/common/choices/FamilyButton.h"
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

// The rows of the reset family, in the order both tables hold them.
enum ResetRow {
    envReset,
    windowsReset,
    texReset,
    handlesReset,
    glassReset,
    trimsReset,
    meshReset,
    barsReset
};

// The window step as entered on the way back (id 2; first shown by `startScreen` with id 0).
// A design saved after the return records the same environment as one saved without it.
template <class M> steps::Step windowStep(M& m) {
    return live::firstStep(m, {2, "Select Window", "WindowType", "LIVE VIEW"});
}

// The reset family with the customiser's finish flags, its ways out to `menu` with the camera
// stop, and the rest that both tables share.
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
                      {{envReset, windowsReset},
                       {envReset, glassReset, barsReset, handlesReset, meshReset, texReset,
                        trimsReset, windowsReset},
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

// A family button of the window step: the text it writes, its model list, its three styled parts
// and its family flag.
template <class M> struct FamilyRow {
    const char* text;
    SceneObject* M::*list;
    platform::Image* M::*bg;
    platform::Image* M::*icon;
    platform::TextLabel* M::*label;
    bool M::*flag;
};

// Exactly the family flag of `index` set (none for -1).
template <class M, size_t N>
void setFamily(M& m, const std::array<FamilyRow<M>, N>& families, int index) {
    for (size_t i = 0; i < N; ++i)
        m.*families[i].flag = int(i) == index;
}

template <class M, size_t N>
void familyStyle(M& m, const std::array<FamilyRow<M>, N>& families, int index, bool active) {
    if (index < 0 || size_t(index) >= N)
        return;
    const FamilyRow<M>& f = families[size_t(index)];
    choices::styleFamilyButton(m.*f.bg, m.*f.icon, m.*f.label, active);
}

// A family button: its text, its model list alone and its style; it chooses no model.
template <class M, size_t N>
void showFamily(M& m, const std::array<FamilyRow<M>, N>& families, int index) {
    if (index < 0 || size_t(index) >= N)
        return;
    StepController::setText(m.windowText, families[size_t(index)].text);
    StepController::setShown(m.windowTypeSelPanel, true);
    for (size_t i = 0; i < N; ++i) {
        StepController::setShown(m.*families[i].list, int(i) == index);
        familyStyle(m, families, int(i), int(i) == index);
    }
}

} // namespace talvero::live_window
