#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace platform {
class CanvasGroup;
}

namespace talvero {

// A popup that fades in or out over the screen and takes or releases input under it.
class SwitchToOtherWindowType : public platform::Behaviour {
public:
    static constexpr float kDefaultFade = 0.5f;

    platform::CanvasGroup* _canvasGroup = nullptr; // the popup's own group when left empty
    std::string _sceneName;                        // what SwitchToTheNewScene opens

    void onEnabled() override;

    void SwitchWindowTypeOnOff(bool status) { SwitchWindowTypeOnOff(status, kDefaultFade); }
    void SwitchWindowTypeOnOff(bool status, float time);
    void SwitchToTheNewScene();

    platform::Routine FadeInOut(platform::CanvasGroup* fadderObject, float time,
                                bool isFadeInRequest);
};

} // namespace talvero
