#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Turns its object by one-finger drags: the full screen height is 90 degrees of pitch, the
// full width 180 degrees of heading.
class RotateCam : public platform::Behaviour {
public:
    platform::Vec3 firstpoint;
    platform::Vec3 secondpoint;
    float xAngle = 0;
    float yAngle = 0;
    float xAngTemp = 0;
    float yAngTemp = 0;

    void beforeFirstFrame() override;
    void everyFrame() override;
};

} // namespace talvero
