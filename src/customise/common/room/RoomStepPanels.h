#pragma once

#include "customise/common/steps/StepPanels.h"

namespace talvero::room {

// The step panels of the customisers that start on the wall colour step: the shared ones with
// the wall colour step's panel and bars.
struct RoomStepPanels : steps::StepPanels {
    platform::SceneObject* _ColorPanel = nullptr;
    platform::SceneObject* _backFromColorPanel = nullptr;
    platform::SceneObject* _forwardFromColorPanel = nullptr;
};

} // namespace talvero::room
