/*
 * Turns a drag into an absolute rotation, measured from where the finger went down and not from
 * the last frame. The Began phase stores the start point and angles that each later Moved phase
 * builds on.
 */
#include "customise/behaviours/cameras/RotateCam.h"

#include "platform/core/Engine.h"

namespace talvero {

namespace {
// Makes at most one turn's correction each way: -30 becomes 330, 400 becomes 40, and 360 stays.
float intoCircle(float a) {
    if (a < 0)
        a += 360;
    if (a > 360)
        a -= 360;
    return a;
}
} // namespace

void RotateCam::beforeFirstFrame() {
    firstpoint = secondpoint = {};
    xAngle = yAngle = 0;
    transform().setRotation(platform::Quat::euler(0, 0, 0));
}

void RotateCam::everyFrame() {
    const auto& in = engine().input();
    if (in.touchCount() < 1)
        return;
    const auto& t = in.touch(0);
    if (t.phase == platform::TouchPhase::Began) {
        firstpoint = {t.position.x, t.position.y, 0};
        xAngTemp = xAngle;
        yAngTemp = yAngle;
    } else if (t.phase == platform::TouchPhase::Moved) {
        secondpoint = {t.position.x, t.position.y, 0};
        float h = in.screenHeight > 0 ? float(in.screenHeight) : 1.f;
        float w = in.screenWidth > 0 ? float(in.screenWidth) : 1.f;
        // A y increase of half the screen height adds -45, so a start at 0 wraps to 315.
        yAngle = intoCircle(yAngTemp + (secondpoint.y - firstpoint.y) * -90.f / h);
        float step = (secondpoint.x - firstpoint.x) * 180.f / w;
        if (yAngle > 90 && yAngle < 270)
            step = -step; // upside down
        xAngle = intoCircle(xAngTemp + step);
        transform().setRotation(platform::Quat::euler(yAngle, xAngle, 0));
    }
}

} // namespace talvero
