/*
 * Turns pointer movement into heading and pitch.
 */
#include "customise/behaviours/cameras/MouseLook1.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace talvero {

using platform::Vec3;

void MouseLook1::everyFrame() {
    Vec3 d{engine().input().mouseDelta().x, engine().input().mouseDelta().y, 0};
    auto& t = transform();
    if (axes == RotationAxes::MouseX) {
        t.rotate({0, d.x * sensitivityX, 0});
        return;
    }
    // Pitch is summed in its own field, not read back from the transform, so the limits hold: at
    // 55, a step of 10 stops at 60.
    rotationY = std::clamp(rotationY + d.y * sensitivityY, minimumY, maximumY);
    float y = t.localEulerAngles().y;
    if (axes == RotationAxes::MouseXAndY)
        y += d.x * sensitivityX;
    t.setLocalEulerAngles({-rotationY, y, 0});
}

} // namespace talvero
