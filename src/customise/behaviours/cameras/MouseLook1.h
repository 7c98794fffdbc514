#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Looks around with the pointer movement, pitch limited.
class MouseLook1 : public platform::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumY = -60;
    float maximumY = 60;
    float rotationY = 0;
    void everyFrame() override;
};

} // namespace talvero
