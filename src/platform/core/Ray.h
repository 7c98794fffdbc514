#pragma once

#include "platform/core/Math.h"

namespace platform {

// A half line; direction is kept unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalised()) {}
    Vec3 point(float distance) const { return origin + direction * distance; }
};

} // namespace platform
