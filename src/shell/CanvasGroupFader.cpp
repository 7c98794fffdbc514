/*
 * Fades a canvas group's alpha over several frames and switches its input along with it.
 * FadeInOutRequest stops the fader's routines, finds the group and then either jumps to the end
 * state or starts the shared fadeCanvasGroup routine through FadeInOut. The group is held by
 * handle, so a fade can notice between frames that it has gone.
 */
#include "shell/CanvasGroupFader.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace talvero {

platform::Routine fadeCanvasGroup(platform::Handle<platform::CanvasGroup> fadderObject, float time,
                                  bool isFadeInRequest) {
    platform::log::debug("fade in FadeIn/Out");
    co_await platform::endOfFrame();
    if (!fadderObject)
        co_return;
    fadderObject->interactable = isFadeInRequest;
    fadderObject->blocksInput = isFadeInRequest;
    // The start follows from the direction alone, not from the group's present alpha.
    float start = isFadeInRequest ? 0.f : 1.f;
    float end = isFadeInRequest ? 1.f : 0.f;
    double t = 0;
    // `t` is the share of the fade done. With time 1 and frames of 0.3 s it runs 0.3, 0.6, 0.9,
    // 1.2; the last is cut to 1, so alpha ends exactly on `end` and the loop stops.
    while (t <= 1) {
        // A duration of zero (or less) lands on the end value in the first step.
        t = time > 0 ? t + platform::Engine::current().deltaTime() / time : 2.0;
        // Tested again after each wait, because the group may be destroyed between frames.
        if (!fadderObject)
            co_return;
        fadderObject->alpha = start + (end - start) * float(std::min(t, 1.0));
        co_await platform::nextFrame();
    }
}

// Looks the group up when the handle is empty, so a request made before beforeFirstFrame works
// too.
platform::CanvasGroup* CanvasGroupFader::group() {
    if (!canvasGroup)
        canvasGroup = object().getComponent<platform::CanvasGroup>();
    return canvasGroup.get();
}

void CanvasGroupFader::beforeFirstFrame() {
    canvasGroup = object().getComponent<platform::CanvasGroup>();
    lastStarted = canvasGroup.get();
}

void CanvasGroupFader::FadeInOutRequest(float time, bool isFadeInRequest) {
    // Without this, an older fade would go on writing alpha against the new one.
    stopAllRoutines();
    auto* g = group();
    if (!g) {
        platform::log::warning("fader on {} has no canvas group", object().name());
        return;
    }
    if (!isRunning()) {
        // An inactive object runs no routines: land on the end state at once.
        g->interactable = g->blocksInput = isFadeInRequest;
        g->alpha = isFadeInRequest ? 1.f : 0.f;
        return;
    }
    startRoutine(FadeInOut(g, time, isFadeInRequest));
}

platform::Routine CanvasGroupFader::FadeInOut(platform::CanvasGroup* fadderObject, float time,
                                              bool isFadeInRequest) {
    return fadeCanvasGroup(platform::Handle<platform::CanvasGroup>(fadderObject), time,
                           isFadeInRequest);
}

} // namespace talvero
