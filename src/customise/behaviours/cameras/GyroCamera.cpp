/*
 * Sets its object's rotation afresh from the phone's attitude on each frame, then takes off the
 * yaw stored by the last recentre.
 */
#include "customise/behaviours/cameras/GyroCamera.h"

#include "platform/core/Engine.h"

namespace talvero {

void GyroCamera::beforeFirstFrame() {
    engine().input().gyroEnabled = true;
    engine().targetFrameRate = 60;
    initialYAngle = transform().eulerAngles().y;
}

void GyroCamera::everyFrame() {
    auto& t = transform();
    t.setRotation(engine().input().gyroAttitude);
    t.rotate({0, 0, 180});
    t.rotate({90, 180, 0}, true);
    // Read before the calibration turn, so a recentre measures the uncorrected yaw: a start of 20
    // and a reading of 65 store 45, and 65 - 45 is 20 again.
    appliedGyroYAngle = t.eulerAngles().y;
    t.rotate({0, -calibrationYAngle, 0}, true);
}

} // namespace talvero
