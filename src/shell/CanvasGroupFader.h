#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace talvero {

// Fades the canvas group on its own object in or out.
class CanvasGroupFader : public platform::Behaviour {
public:
    // The group of the fader that started last (kept for code that asks which one that is);
    // each fader fades its own group, so two faders in a scene never fade each other's.
    static inline platform::Handle<platform::CanvasGroup> lastStarted;
    platform::Handle<platform::CanvasGroup> canvasGroup;

    void beforeFirstFrame() override;

    // Stops the running fade, then fades this fader's group over `time` seconds.
    void FadeInOutRequest(float time, bool isFadeInRequest);
    platform::Routine FadeInOut(platform::CanvasGroup* fadderObject, float time,
                                bool isFadeInRequest);

private:
    platform::CanvasGroup* group();
};

// The fade steps shared by the home menu's popup and the fader: logs, waits for the end of the
// frame, switches input at once, then moves alpha linearly to its end value.
platform::Routine fadeCanvasGroup(platform::Handle<platform::CanvasGroup> fadderObject, float time,
                                  bool isFadeInRequest);

} // namespace talvero
