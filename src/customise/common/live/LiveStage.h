#pragma once

#include "platform/core/Math.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::live {

class LiveBackground;

// Where a live customiser's main camera stands and looks; the model stands at the origin.
struct LiveView {
    platform::Vec3 camera{0, 1.25f, -4.2f};
    platform::Vec3 lookAt{0, 1.1f, 0};
    // The two background planes, upright and facing the camera, fill its view at this depth.
    platform::Vec3 planeCentre{0, 1.1f, 8};
    platform::Vec3 planeSize{8.3f, 14.8f, 1};
};

// The stage of a live customiser: a root "LiveView" holding the main camera, the light and the
// camera and photo planes, which it gives to `background`.
platform::SceneObject& buildLiveStage(platform::Engine& engine, LiveBackground& background,
                                      const LiveView& view = {});

} // namespace talvero::live
