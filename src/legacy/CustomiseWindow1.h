#pragma once

#include "legacy/PlaneCameras.h"
#include "platform/core/SceneObject.h"

namespace platform {
class AspectRatioFitter;
class Canvas;
class Renderer;
} // namespace platform

namespace talvero {

// A live view: the camera picture on a plane behind the window, asked for at 1920 x 1080.
class CustomiseWindow1 : public platform::Behaviour {
public:
    platform::Canvas* LiveView3DCan = nullptr;
    platform::SceneObject* planeBg = nullptr;
    platform::SceneObject* imgPlane = nullptr;
    platform::Renderer* imageRenderer = nullptr;
    platform::AspectRatioFitter* imageFitter = nullptr;

    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void beforeFirstFrame() override;
    void everyFrame() override { captures_.update(); }
    // The scene is ending: its cameras go with it.
    void onDestroyed() override { captures_.stopAll(); }

    void onLiveViewClicked();
    void LiveViewRender();
    // Hides the live view's controls; the camera picture keeps running.
    void onbackfromLiveClicked();

    const legacy::PlaneCameras& captures() const { return captures_; }

private:
    void showLiveView();
    legacy::PlaneCameras captures_;
};

} // namespace talvero
