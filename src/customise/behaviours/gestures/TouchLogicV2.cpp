/*
 * Walks the device's touches each frame and calls the matching virtual callbacks, the per-object
 * one before its Anywhere counterpart. It reads the input directly, not the handler's tracked
 * fingers.
 */
#include "customise/behaviours/gestures/TouchLogicV2.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace talvero {

// Shared by all objects and rewritten for each touch, so it is meaningful only inside a callback.
int TouchLogicV2::currTouch = 0;

void TouchLogicV2::OnTouchBegan() {
    platform::log::debug("{} is not using OnTouchBegan", object().name());
}

void TouchLogicV2::everyFrame() {
    // A copy: a callback may inject or the scene may change while we walk the list.
    const auto touches = engine().input().touches();
    if (touches.empty()) {
        // Needs no image, unlike the per-object callbacks.
        OnNoTouches();
        return;
    }
    using P = platform::TouchPhase;
    for (const auto& t : touches) {
        currTouch = t.fingerId;
        if (object().getComponent<platform::Image>()) {
            switch (t.phase) {
            case P::Began:
                OnTouchBegan();
                // Set after the callback, so OnTouchBegan still sees the previously watched id.
                touch2Watch = currTouch;
                break;
            case P::Ended:
                OnTouchEnded();
                break;
            case P::Moved:
                OnTouchMoved();
                break;
            case P::Stationary:
                OnTouchStayed();
                break;
            case P::Canceled:
                // A cancelled touch triggers no callback, here or below.
                break;
            }
        }
        switch (t.phase) {
        case P::Began:
            OnTouchBeganAnywhere();
            break;
        case P::Ended:
            OnTouchEndedAnywhere();
            break;
        case P::Moved:
            OnTouchMovedAnywhere();
            break;
        case P::Stationary:
            OnTouchStayedAnywhere();
            break;
        case P::Canceled:
            break;
        }
    }
}

} // namespace talvero
