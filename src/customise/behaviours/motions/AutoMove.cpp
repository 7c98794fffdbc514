/*
 * Places the object on the line between two points from the engine's time, not from its own last
 * position.
 */
#include "customise/behaviours/motions/AutoMove.h"

#include "platform/core/Engine.h"

#include <cmath>

namespace talvero {

using platform::Vec3;

void AutoMove::beforeFirstFrame() {
    if (PointStart)
        transform().setPosition(PointStart->transform().position());
}

void AutoMove::everyFrame() {
    if (!PointStart || !PointEnd)
        return;
    float v = float(engine().time()) * Speed;
    // Ping-pong over [0, 1].
    float m = std::fmod(std::fabs(v), 2.f);
    // Example: v = 1.5 gives m = 1.5 and t = 0.5, on the way back.
    float t = m <= 1.f ? m : 2.f - m;
    transform().setPosition(
        Vec3::lerp(PointStart->transform().position(), PointEnd->transform().position(), t));
}

} // namespace talvero
