/*
 * Forwards the id of a pointer pressed or released on a UI element to the current
 * GyroscopicTouchCamera, which follows that finger as a drag; with no camera instance nothing is
 * forwarded.
 */
#include "customise/behaviours/cameras/GyroTouchEventManager.h"

#include "customise/behaviours/cameras/GyroscopicTouchCamera.h"
#include "platform/core/Log.h"

namespace talvero {

void GyroTouchEventManager::OnPointerDown(const PointerEventData& eventData) {
    platform::log::debug("OnPointerDown {}", eventData.pointerId);
    if (auto* cam = Brixolite::GyroscopicTouchCamera::instance.get())
        cam->SetupNewTouch(eventData.pointerId);
}

void GyroTouchEventManager::OnPointerUp(const PointerEventData& eventData) {
    if (auto* cam = Brixolite::GyroscopicTouchCamera::instance.get())
        cam->EndOldTouch(eventData.pointerId);
}

} // namespace talvero
