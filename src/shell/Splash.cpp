/*
 * Waits out the splash time, then fades to a scene chosen by whether any user text is stored.
 */
#include "shell/Splash.h"

#include "platform/core/Engine.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/SceneFade.h"
#include "services/StoredUser.h"

namespace talvero {

std::string startSceneFor(const std::string& storedUserData) {
    return storedUserData.empty() ? "Login-SignUp4" : "Menu 1";
}

void Splash::beforeFirstFrame() {
    startRoutine(GoToMainMenu());
}

platform::Routine Splash::GoToMainMenu() {
    co_await platform::seconds(kWaitSeconds);
    auto& e = engine();
    // Read after the wait, so a change to the stored text during those seconds still counts.
    std::string target = startSceneFor(e.preferences().getString(services::userDataKey));
    platform::fadeToScene(e, target, loadToColor, kFadeSpeed);
}

} // namespace talvero
