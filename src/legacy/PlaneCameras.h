#pragma once

#include "platform/core/Math.h"
#include "platform/device/CameraCapture.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::legacy {

// How a screen starts the camera on a plane.
struct CameraStart {
    bool askAccess = true; // ask for camera access first (the answer is not awaited)
    bool placeOnPhone = true;
    int width = 0, height = 0; // asked of the camera; 0 leaves the camera's own size
};

// Where a phone puts the camera plane, relative to its parent (rotation in world space).
inline constexpr platform::Vec3 kPhonePlanePosition{0.1f, 1.9f, 32.2f};
inline constexpr platform::Vec3 kPhonePlaneRotation{0, -90, 90};
inline constexpr platform::Vec3 kPhonePlaneScale{5.262637f, 9.140693f, 2.779384f};

// The captures one screen started, each shown on a plane's own material copy. Every start makes
// a new capture; the one a plane showed before is stopped, as nothing shows it any more. The
// screen updates them every frame and stops them all when its scene ends.
class PlaneCameras {
public:
    PlaneCameras() = default;
    PlaneCameras(const PlaneCameras&) = delete;
    PlaneCameras& operator=(const PlaneCameras&) = delete;
    ~PlaneCameras();

    // The capture made, not yet playing when `beforePlay` wants to look at it first.
    platform::CameraCapture*
    start(platform::Engine& engine, platform::SceneObject* plane, const CameraStart& how,
          const std::function<void(platform::CameraCapture&)>& beforePlay = {});
    void update();
    void stopAll();
    int running() const;

private:
    struct Shown {
        platform::SceneObject* plane;
        std::unique_ptr<platform::CameraCapture> capture;
    };
    std::vector<Shown> shown_;
};

} // namespace talvero::legacy
