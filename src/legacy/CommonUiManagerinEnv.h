#pragma once

#include "platform/core/SceneObject.h"

namespace platform {
class TextLabel;
}

namespace talvero {

// Header, room label and step buttons of the older window-selection step.
class CommonUiManagerinEnv : public platform::Behaviour {
public:
    platform::TextLabel* headerText = nullptr;
    platform::TextLabel* _EnvSelJourneytext = nullptr;
    platform::SceneObject* _backFromWindowSelPanel = nullptr;
    platform::SceneObject* _backFromTextureSelPanel = nullptr;
    platform::SceneObject* _backFromGlassPanel = nullptr;
    platform::SceneObject* _forwardFromWindowSelPanel = nullptr;
    platform::SceneObject* _forwardFromTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromGlassPanel = nullptr;

    void beforeFirstFrame() override;

    void onbackFromWinSelClick();
    // The forward button of this step leads nowhere.
    void onforwardFromSelClick() {}
};

} // namespace talvero
