#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Points its object the way the phone points, with a recentre.
class GyroCamera : public platform::Behaviour {
public:
    float initialYAngle = 0;
    float appliedGyroYAngle = 0;
    float calibrationYAngle = 0;

    void Recenter() { CalibrateYAngle(); }
    void CalibrateYAngle() { calibrationYAngle = appliedGyroYAngle - initialYAngle; }

    void beforeFirstFrame() override;
    void everyFrame() override;
};

} // namespace talvero
