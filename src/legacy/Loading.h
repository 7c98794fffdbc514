#pragma once

#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
}

namespace talvero {

// The older home screen: a strip of three ad pages paged by where a touch lands, a pop-up menu
// and the buttons into the older screens.
class Loading : public platform::Behaviour {
public:
    platform::SceneObject* LoadingScreen = nullptr;
    platform::Animator* m_AnimUi = nullptr;
    int menuIsOpen = 0;
    float screenCenterX = 0;
    platform::SceneObject* AdSlider = nullptr;

    // Local x of each page; a touch pages between them.
    static constexpr float kPageStep = 1080;
    static constexpr float kLastPage = -2160;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onAboutTalveroClicked();
    void onCustomiseClicked();
    void onWindowsClicked();
    void onDoorClicked();
    void onMenuButtonClicked();
    void onBackFromAnimClicked();

private:
    void closeMenu();
};

} // namespace talvero
