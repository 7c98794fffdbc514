#pragma once

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// What the UI's pointer routing tells a receiver about one press.
struct PointerEventData {
    int pointerId = 0;
    platform::Vec2 position;
};

// Placed on a UI element: a finger that presses it is handed to the orbit camera.
class GyroTouchEventManager : public platform::Component {
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData& eventData);
    virtual void OnPointerUp(const PointerEventData& eventData);
};

} // namespace talvero
