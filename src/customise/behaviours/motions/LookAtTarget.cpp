/*
 * Aims the object anew each frame and leaves its heading alone while the target is null or dead.
 */
#include "customise/behaviours/motions/LookAtTarget.h"

#include "platform/core/Engine.h"

namespace talvero {

using platform::Vec3;

void LookAtTarget::everyFrame() {
    if (target && target->isAlive())
        transform().lookAt(target->transform().position(), Vec3::up());
}

} // namespace talvero
