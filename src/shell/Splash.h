#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// The first scene's controller: waits, then fades to the login screen or the home menu.
class Splash : public platform::Behaviour {
public:
    static constexpr double kWaitSeconds = 4.0;
    static constexpr float kFadeSpeed = 0.9f;

    platform::Color loadToColor = platform::Color::white();

    void beforeFirstFrame() override;
    platform::Routine GoToMainMenu();
};

// "Login-SignUp4" when nobody is signed in (the stored text is not parsed), else "Menu 1".
std::string startSceneFor(const std::string& storedUserData);

} // namespace talvero
