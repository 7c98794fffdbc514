/*
 * Orients the object once at start; it does not follow the target afterwards.
 */
#include "customise/behaviours/motions/Bilboard.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace talvero {

using platform::Vec3;

void Bilboard::beforeFirstFrame() {
    target = engine().find("Target_Billboard");
    if (!target) {
        platform::log::warning("Bilboard: no object named Target_Billboard");
        return;
    }
    Vec3 p = target->transform().position();
    // Looks at the target at this object's own height, so the object does not tilt.
    transform().lookAt({p.x, transform().position().y, p.z});
    transform().rotate({0, 180, 0});
}

} // namespace talvero
