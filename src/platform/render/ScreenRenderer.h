#pragma once

#include "platform/render/CanvasPass.h"
#include "platform/render/Image.h"

#include <algorithm>
#include <memory>

namespace platform {

class Camera;
class Engine;

// Draws the engine's screen into an RGBA frame of the screen size: every enabled camera in draw
// order, then the canvases in sort order, then the immediate-mode list, then the scene fade.
// Nothing is drawn unless something reads the frame: a reader asks with requestFrame() (drawn
// in this frame's render phase) or renders at once with renderNow().
class ScreenRenderer {
public:
    explicit ScreenRenderer(Engine& engine);
    ~ScreenRenderer();
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    // Draw this frame in the render phase.
    void requestFrame() { requested_ = true; }
    // Threads the passes use (0: the machine's, at most 8). The pixels are the same for any.
    void setThreads(int threads) { threads_ = std::max(threads, 0); }
    int threads() const { return threads_; }

    // Draw every frame (the desktop window).
    void setContinuous(bool on) { continuous_ = on; }
    bool continuous() const { return continuous_; }

    // Draws the screen as it is now and returns it.
    const render::RgbaImage& renderNow();
    // The frame drawn in this frame's render phase, or drawn now when there was none yet.
    const render::RgbaImage& finishedFrame();
    // Last drawn frame (empty before the first) and the engine frame it was drawn in.
    const render::RgbaImage& lastFrame() const { return frame_; }
    unsigned long long lastFrameNumber() const { return frameNumber_; }
    bool drawnThisFrame() const;
    unsigned long long framesDrawn() const { return drawn_; }

    // The camera alone, at screen size, into a separate image (its target is ignored); the
    // screen frame is untouched.
    render::RgbaImage renderCameraAlone(Camera& camera);

    // Render-phase hook body.
    void onRenderPhase();

private:
    void drawScreen(render::RgbaImage& out);
    void drawCamera(Camera& camera, render::RgbaImage& out, const CanvasBandDraw& after);

    Engine& engine_;
    render::RgbaImage frame_;
    bool requested_ = false;
    bool continuous_ = false;
    unsigned long long frameNumber_ = 0;
    unsigned long long drawn_ = 0;
    bool everDrawn_ = false;
    int threads_ = 0;
};

// The engine's renderer (made on first use).
ScreenRenderer& screenRenderer(Engine& engine);

} // namespace platform
