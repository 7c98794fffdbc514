#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/common/steps/StepController.h"
#include "customise/common/steps/StepTable.h"
#include "platform/core/Engine.h"
#include "platform/device/Analytics.h"
#include "shell/SidePanelScript.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// What the tables of the live customisers share: the camera picture stops on every way out and
// in every frame while the side menu leaves, and the journey panel has no wall colour block.
namespace talvero::live {

// The ways out of a live customiser: the first step's back and the exit warning's Yes go to
// `menu`, the final screen's home button to "Menu 1", each after stopping the camera.
struct WayOutResets {
    std::vector<int> firstBack;
    std::vector<int> exitYes;
    std::vector<int> home;
};

// The first step of a live customiser, the model step: entered again on the way back with `id`;
// the saved environment is `savedEnvironment` (the journey panel shows "Live View").
struct FirstStep {
    int id;
    const char* header;
    const char* eventKey;
    const char* savedEnvironment;
    float undoFill = 0; // the first segment when the step is entered going back
};

template <class M> steps::Step firstStep(M& m, const FirstStep& f) {
    using steps::StepController;
    return {.name = "model",
            .id = f.id,
            .header = f.header,
            .panel = &m.windowSelectionPanel,
            .back = &m._backFromWindowSelPanel,
            .forward = &m._forwardFromWindowSelPanel,
            .onEnter =
                [&m, saved = f.savedEnvironment] {
                    StepController::setShown(m._JourneyPanel, true);
                    StepController::setAll(m.windowSelections, true);
                    StepController::setText(m._EnvSelJourneytext, "Live View");
                    StepController::setText(m._selectedEnvironment, saved);
                },
            .hide = {&m.windowTypeSelPanel, &m.texturePanel, &m.glassPanel, &m._HandleColorPanel},
            .refuseWhile = &Statics_NonDestructables::_noWindowSelected,
            .onForward =
                [&m] {
                    m.setInteractable(1, true);
                    m.setInteractable(2, true);
                    StepController::setShown(m._WarningPanel, false);
                    StepController::setShown(m._wrongSelection, false);
                },
            .tick = {.segment = &m._progressStep1,
                     .fill = 1,
                     .circle = &m.ThirdCircle,
                     .undoFill = f.undoFill,
                     .undoEnabled = true},
            .eventKey = f.eventKey,
            .eventValue = &m.windowTypeText,
            .eventTime = steps::EventTime::Before};
}

// The first step as first shown: its header, the environment texts of a live visit (the saved
// one `savedEnvironment`), the level start, its own panel and bars only; the `hidden` panels
// away.
template <class M>
void startScreen(M& m, const char* header, const char* savedEnvironment,
                 std::initializer_list<platform::SceneObject*> hidden) {
    using steps::StepController;
    StepController::setText(m.headerText, header);
    StepController::setShown(m._JourneyPanel, true);
    if (auto* s = Statics_NonDestructables::inst.get(); s && s->_LiveviewSelected) {
        StepController::setText(m._EnvSelJourneytext, "Live View");
        StepController::setText(m._selectedEnvironment, savedEnvironment);
        m._customisedWindowCategory = "Live View";
    }
    platform::analytics(m.engine()).levelStart(m.eventName());
    StepController::setShown(m.windowSelectionPanel, true);
    for (platform::SceneObject* p : hidden)
        StepController::setShown(p, false);
    for (const steps::Step& s : m.table.steps) {
        const bool own = &s == &m.table.steps.front();
        StepController::setShown(s.back, own);
        StepController::setShown(s.forward, own);
    }
    StepController::setShown(m._rightPanelSideButton, true);
    StepController::setShown(m._rightpanelClose, false);
}

template <class M>
void cameraTable(M& m, const std::string* category, const char* menu, WayOutResets resets) {
    steps::StepTable& t = m.table;
    t.category = category;
    t.everyFrame = [&m] {
        if (SidePanelScript::isCloseClicked && m.background)
            m.background->stopCamera();
    };
    const steps::Hook cameraStop = [&m] {
        if (m.background)
            m.background->stopCamera();
    };
    t.firstBack = {std::move(resets.firstBack), menu, cameraStop};
    t.exitYes = {std::move(resets.exitYes), menu, cameraStop};
    t.home = {std::move(resets.home), "Menu 1", cameraStop};
    t.final.nonInteractable = {10};
    t.states.expand = "RightExpander 1";
    t.states.collapse = "RightCollapse 1";
    // No wall colour block: the base's block 1 is the model block too.
    t.blocks = {{0, 1, 0}, {2, 3, 1}, {2, 3, 1}};
}

} // namespace talvero::live
