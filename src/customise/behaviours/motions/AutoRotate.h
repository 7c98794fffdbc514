/*
 * Declares a behaviour that turns its object steadily about the axes switched on.
 */
#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

class AutoRotate : public platform::Behaviour {
public:
    // Degrees a second, the same for each axis.
    float Speed = 5;
    bool RotateOnX = true;
    bool RotateOnY = true;
    bool RotateOnZ = true;
    void everyFrame() override;
};

} // namespace talvero
