#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/common/steps/StepTable.h"
#include "shell/SidePanelScript.h"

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
