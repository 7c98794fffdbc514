#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Heading and pitch from the pointer movement, in world angles.
class mouseRotate : public platform::Behaviour {
public:
    float speedH = 2;
    float speedV = 2;
    float yaw = 0;
    float pitch = 0;
    void everyFrame() override;
};

} // namespace talvero
