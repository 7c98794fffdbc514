/*
 * Finds the engine's frame capture among its services and, when there is none, installs one that
 * forwards to the renderer's screen capture.
 */
#include "pictures/FrameCapture.h"

#include "platform/core/Engine.h"
#include "platform/render/ScreenCapture.h"

namespace talvero::pictures {

namespace {
// The renderer's capture service behind the picture component's seam.
class RendererFrameCapture : public FrameCapture {
public:
    explicit RendererFrameCapture(platform::Engine& engine) : engine_(engine) {}
    platform::render::RgbaView readScreen(platform::render::IRect rect) override {
        return platform::screenCapture(engine_).readScreen(rect);
    }
    platform::render::RgbaView renderCameraAlone(platform::Camera& camera,
                                                 platform::render::IRect rect) override {
        return platform::screenCapture(engine_).readCamera(camera, rect);
    }

private:
    // Held by reference, so this object must not outlive the engine; it is stored in that engine's
    // own services.
    platform::Engine& engine_;
};
} // namespace

FrameCapture* frameCapture(platform::Engine& engine) {
    // A capture installed earlier wins, so a test must set its own before the first call here.
    if (auto* installed = engine.services().get<FrameCapture>())
        return installed;
    engine.services().set<FrameCapture>(std::make_shared<RendererFrameCapture>(engine));
    return engine.services().get<FrameCapture>();
}

} // namespace talvero::pictures
