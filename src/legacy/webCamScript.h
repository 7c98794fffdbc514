#pragma once

#include "legacy/PlaneCameras.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {
class CameraCapture;
}

namespace talvero {

// A camera plane that starts with its scene, with the gyroscope on where there is one.
class webCamScript : public platform::Behaviour {
public:
    platform::SceneObject* webCameraPlane = nullptr;
    platform::Quat baseRotation{};
    platform::CameraCapture* webCameraTexture = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override { captures_.update(); }
    // The scene is ending: its camera goes with it.
    void onDestroyed() override {
        captures_.stopAll();
        webCameraTexture = nullptr;
    }

private:
    legacy::PlaneCameras captures_;
};

} // namespace talvero
