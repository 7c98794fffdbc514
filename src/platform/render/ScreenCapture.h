#pragma once

#include "platform/render/Image.h"

#include <functional>
#include <vector>

namespace platform {

class Camera;
class Engine;
class ScreenRenderer;

// Reads pictures of the screen. Rectangles are screen pixels with the origin at the bottom left
// and are clipped to the screen; the images come back top row first, without alpha.
class ScreenCapture {
public:
    explicit ScreenCapture(Engine& engine);

    // The frame of the current frame: the one drawn in its render phase, or one drawn now when
    // none was. Called after `co_await endOfFrame()` it holds every control of the frame.
    render::RgbImage readScreen(render::IRect rect);
    render::RgbImage readScreen();

    // The camera alone (no canvases, no overlays) drawn into an off-screen image of screen size.
    render::RgbImage readCamera(Camera& camera, render::IRect rect);
    render::RgbImage readCamera(Camera& camera);

    // For code outside routines: the frame is drawn in this frame's render phase and the
    // rectangle handed over at the end of this frame, after the end-of-frame routines.
    void captureAtEndOfFrame(render::IRect rect, std::function<void(render::RgbImage)> done);
    size_t pendingCaptures() const { return pending_.size(); }

    // After-end-of-frame hook body.
    void onAfterEndOfFrame();

private:
    struct Pending {
        render::IRect rect;
        std::function<void(render::RgbImage)> done;
        unsigned long long frame;
    };
    Engine& engine_;
    std::vector<Pending> pending_;
};

// The engine's capture service (made on first use).
ScreenCapture& screenCapture(Engine& engine);

} // namespace platform
