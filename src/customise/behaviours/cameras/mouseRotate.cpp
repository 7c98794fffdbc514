/*
 * Sums pointer movement into two unlimited angles and rewrites the whole rotation each frame.
 */
#include "customise/behaviours/cameras/mouseRotate.h"

#include "platform/core/Engine.h"

namespace talvero {

void mouseRotate::everyFrame() {
    auto d = engine().input().mouseDelta();
    yaw += speedH * d.x;
    pitch -= speedV * d.y;
    transform().setEulerAngles({pitch, yaw, 0});
}

} // namespace talvero
