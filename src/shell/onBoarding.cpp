/*
 * Steps through the instruction panels in the order gyro, calibrate, view, edit, choice, slider,
 * progress. Every step goes through showOnly, so one panel replaces another, while onBoardingPan
 * shows or hides the whole overlay.
 */
#include "shell/onBoarding.h"

#include "platform/core/Engine.h"
#include "platform/io/StoredPreferences.h"

namespace talvero {

namespace {
void setActive(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}
} // namespace

void onBoarding::beforeFirstFrame() {
    auto& prefs = engine().preferences();
    // A missing key reads as 0, so a fresh installation takes the branch that shows the overlay.
    if (prefs.getInt(kHasPlayedKey, 0) != 0) {
        setActive(onBoardingPan, false);
    } else {
        setActive(onBoardingPan, true);
        // Counted as seen once shown, so leaving halfway does not bring it back.
        prefs.setInt(kHasPlayedKey, 1);
    }
    showOnly(gyro);
}

void onBoarding::showOnly(platform::SceneObject* panel) {
    // A new panel must join this list, or it would stay visible over the others.
    for (auto* p : {progress, gyro, calibrate, choice, edit, view, slider})
        setActive(p, p == panel);
}

void onBoarding::onNextFromGyro() {
    showOnly(calibrate);
}
void onBoarding::onBackFromCalibrate() {
    showOnly(gyro);
}
void onBoarding::onNextFromCalibrate() {
    showOnly(view);
}
void onBoarding::onNextFromView() {
    showOnly(edit);
}
void onBoarding::onNextFromEdit() {
    showOnly(choice);
}
void onBoarding::onNextFromChoice() {
    showOnly(slider);
}
void onBoarding::onNextFromSlider() {
    showOnly(progress);
}

void onBoarding::onNextFromProgress() {
    setActive(onBoardingPan, false);
    if (!_onBoardingFinished.empty())
        _onBoardingFinished();
}

// Closes the overlay from any step; unlike onNextFromProgress it does not raise
// _onBoardingFinished.
void onBoarding::onStartMain() {
    setActive(onBoardingPan, false);
}

} // namespace talvero
