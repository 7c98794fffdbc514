#pragma once

#include "platform/render/Image.h"

#include <functional>
#include <vector>

namespace platform {

class Camera;
class Engine;
class ScreenRenderer;

// Reads pictures of the screen. Rectangles are screen pixels with the origin at the bottom left
// and are clipped to the screen. The pictures are views of RGBA pixels, top row first, read in
// place: valid until the next frame or camera picture is drawn, so encode or copy them at once.
class ScreenCapture {
public:
    explicit ScreenCapture(Engine& engine);

    // The frame of the current frame: the one drawn in its render phase, or one drawn now when
    // none was. Called after `co_await endOfFrame()` it holds every control of the frame.
    render::RgbaView readScreen(render::IRect rect);
    render::RgbaView readScreen();

    // The camera alone (no canvases, no overlays) drawn into an off-screen image of screen size.
    render::RgbaView readCamera(Camera& camera, render::IRect rect);
    render::RgbaView readCamera(Camera& camera);

    // For code outside routines: the frame is drawn in this frame's render phase and the
    // rectangle handed over at the end of this frame, after the end-of-frame routines.
    void captureAtEndOfFrame(render::IRect rect, std::function<void(const render::RgbaView&)> done);
    size_t pendingCaptures() const { return pending_.size(); }

    // After-end-of-frame hook body.
    void onAfterEndOfFrame();

private:
    struct Pending {
        render::IRect rect;
        std::function<void(const render::RgbaView&)> done;
        unsigned long long frame;
    };
    Engine& engine_;
    std::vector<Pending> pending_;
    render::RgbaImage cameraFrame_; // the last camera picture, which readCamera views
};

// The engine's capture service (made on first use).
ScreenCapture& screenCapture(Engine& engine);

} // namespace platform
