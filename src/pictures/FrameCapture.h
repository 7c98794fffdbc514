#pragma once

#include "platform/render/Image.h"

namespace platform {
class Camera;
class Engine;
} // namespace platform

namespace talvero::pictures {

// Pixels of the finished frame for the picture component. The renderer's capture service sits
// behind it; tests put a pattern in its place.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // The rectangle (screen pixels, bottom-left origin) of the frame drawn this frame. The
    // pictures are read in place (see ScreenCapture): valid until the next one is drawn.
    virtual platform::render::RgbaView readScreen(platform::render::IRect rect) = 0;
    // What the camera alone draws into a screen-sized target, cut to the rectangle.
    virtual platform::render::RgbaView renderCameraAlone(platform::Camera& camera,
                                                         platform::render::IRect rect) = 0;
};

// The engine's frame capture: the one installed (tests), else the renderer's.
FrameCapture* frameCapture(platform::Engine& engine);

} // namespace talvero::pictures
