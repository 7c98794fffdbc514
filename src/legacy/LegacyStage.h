#pragma once

#include "platform/core/Math.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::legacy {

// The root of an older screen's 3D view with its light, and a camera in it looking at a point.
platform::SceneObject& stage(platform::Engine& engine, const char* name);
platform::SceneObject& stageCamera(platform::Engine& engine, platform::SceneObject& parent,
                                   const char* name, platform::Vec3 at, platform::Vec3 target,
                                   float fieldOfView = 60);

} // namespace talvero::legacy
