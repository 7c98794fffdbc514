#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Smallest scale a pinch may leave an object at: it never flips or vanishes.
constexpr float kSmallestPinchScale = 0.01f;

// Picks the object under the first finger and resizes it with two fingers.
class PinchZoom : public platform::Behaviour {
public:
    static platform::Handle<platform::SceneObject> selectedObject;
    void everyFrame() override;
};

} // namespace talvero
