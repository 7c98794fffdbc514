/*
 * Circles a point read once at start, so a Target that moves later does not shift the centre.
 */
#include "customise/behaviours/motions/RotateAround.h"

#include "platform/core/Engine.h"

namespace talvero {

using platform::Vec3;

void RotateAround::beforeFirstFrame() {
    if (Target)
        m_TargetPosition = Target->transform().position();
}

void RotateAround::everyFrame() {
    transform().orbit(m_TargetPosition, Vec3::up(), float(engine().deltaTime()) * Speed);
}

} // namespace talvero
