/*
 * Declares the overlay's controller: the scene builder fills the panel pointers and binds the
 * buttons to the handlers, which switch panels.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// The first-run overlay of instruction panels, shown once per installation.
class onBoarding : public platform::Behaviour {
public:
    // Names the stored mark of a shown overlay; renaming it would show the overlay again to users
    // who have seen it.
    static constexpr const char* kHasPlayedKey = "HasPlayed";

    // This and the panel pointers may stay null; switching skips those.
    platform::SceneObject* onBoardingPan = nullptr;
    platform::SceneObject* progress = nullptr;
    platform::SceneObject* gyro = nullptr;
    platform::SceneObject* calibrate = nullptr;
    platform::SceneObject* choice = nullptr;
    platform::SceneObject* edit = nullptr;
    platform::SceneObject* view = nullptr;
    platform::SceneObject* slider = nullptr;
    platform::Event<> _onBoardingFinished;

    void beforeFirstFrame() override;

    void onNextFromGyro();
    void onBackFromCalibrate();
    void onNextFromCalibrate();
    void onNextFromView();
    void onNextFromEdit();
    void onNextFromChoice();
    void onNextFromSlider();
    void onNextFromProgress();
    void onStartMain();

private:
    // Shows one panel and hides the six others.
    void showOnly(platform::SceneObject* panel);
};

} // namespace talvero
