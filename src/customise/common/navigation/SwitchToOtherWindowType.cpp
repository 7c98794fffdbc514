/*
 * Fades a popup's canvas group in or out with a routine, and opens another scene by name. Enabling
 * the popup finds its group and fades it out if it is fully opaque; SwitchWindowTypeOnOff later
 * starts the same routine in either direction.
 */
#include "customise/common/navigation/SwitchToOtherWindowType.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace talvero {

void SwitchToOtherWindowType::onEnabled() {
    if (!_canvasGroup)
        _canvasGroup = object().getComponent<platform::CanvasGroup>();
    if (!_canvasGroup) {
        platform::log::error("SwitchToOtherWindowType: no canvas group on \"{}\"", object().name());
        return;
    }
    // Shown as built: hide it.
    if (_canvasGroup->alpha == 1.f)
        startRoutine(FadeInOut(_canvasGroup, kDefaultFade, false));
}

void SwitchToOtherWindowType::SwitchWindowTypeOnOff(bool status, float time) {
    if (!_canvasGroup) {
        platform::log::error("SwitchToOtherWindowType: no canvas group to fade");
        return;
    }
    startRoutine(FadeInOut(_canvasGroup, time, status));
}

void SwitchToOtherWindowType::SwitchToTheNewScene() {
    engine().loadScene(_sceneName);
}

platform::Routine SwitchToOtherWindowType::FadeInOut(platform::CanvasGroup* fadderObject,
                                                     float time, bool isFadeInRequest) {
    // The handle is tested after each wait, because the group can be destroyed while the routine
    // is suspended and a raw pointer could not tell.
    platform::Handle<platform::CanvasGroup> group(fadderObject);
    platform::log::debug("fade in FadeIn/Out");
    co_await platform::endOfFrame();
    if (!group)
        co_return;
    float progress = 0;
    float start = isFadeInRequest ? 0.f : 1.f;
    float end = isFadeInRequest ? 1.f : 0.f;
    // Input switches at the start of the fade, so a popup on its way out no longer takes it.
    group->interactable = isFadeInRequest;
    group->blocksInput = isFadeInRequest;
    while (progress <= 1.f) {
        // No time (or a negative one) jumps to the end instead of never getting there.
        progress = time > 0 ? progress + float(engine().deltaTime()) / time : 2.f;
        // With time 0.5 and frames of 0.1 s, progress grows by 0.2 a frame; the step past 1 is
        // clamped so that alpha lands exactly on end.
        group->alpha = start + (end - start) * std::clamp(progress, 0.f, 1.f);
        co_await platform::nextFrame();
        if (!group)
            co_return;
    }
}

} // namespace talvero
