/*
 * Asks the logo's fader for a fade 1.5 seconds after each enabling, and for another on disabling.
 */
#include "shell/TalveroLogoManager.h"

namespace talvero {

void TalveroLogoManager::initialise() {
    _canvasGroupTalveroLogo = object().getComponent<CanvasGroupFader>();
}

void TalveroLogoManager::onEnabled() {
    // Drops a call left from an earlier enabling, which would otherwise cut the new delay short.
    cancelCalls();
    callLater(&TalveroLogoManager::FadeInOut, 1.5);
}

void TalveroLogoManager::onDisabled() {
    if (auto* f = _canvasGroupTalveroLogo.get())
        f->FadeInOutRequest(0, false);
}

void TalveroLogoManager::FadeInOut() {
    if (auto* f = _canvasGroupTalveroLogo.get())
        f->FadeInOutRequest(0.5f, false);
}

} // namespace talvero
