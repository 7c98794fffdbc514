/*
 * Scales the turn by frame time, so the rate does not depend on the frame rate.
 */
#include "customise/behaviours/motions/AutoRotate.h"

#include "platform/core/Engine.h"

namespace talvero {

void AutoRotate::everyFrame() {
    float s = Speed * float(engine().deltaTime());
    transform().rotate({RotateOnX ? s : 0, RotateOnY ? s : 0, RotateOnZ ? s : 0});
}

} // namespace talvero
