#include "platform/render/ScreenCapture.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenRenderer.h"

namespace platform {

ScreenCapture::ScreenCapture(Engine& engine) : engine_(engine) {}

render::RgbImage ScreenCapture::readScreen(render::IRect rect) {
    const render::RgbaImage& frame = screenRenderer(engine_).finishedFrame();
    return render::readRectRgb(frame, rect.x, rect.y, rect.w, rect.h);
}

render::RgbImage ScreenCapture::readScreen() {
    return readScreen({0, 0, engine_.input().screenWidth, engine_.input().screenHeight});
}

render::RgbImage ScreenCapture::readCamera(Camera& camera, render::IRect rect) {
    if (!camera.isAlive())
        return {};
    const render::RgbaImage img = screenRenderer(engine_).renderCameraAlone(camera);
    return render::readRectRgb(img, rect.x, rect.y, rect.w, rect.h);
}

render::RgbImage ScreenCapture::readCamera(Camera& camera) {
    return readCamera(camera, {0, 0, engine_.input().screenWidth, engine_.input().screenHeight});
}

void ScreenCapture::captureAtEndOfFrame(render::IRect rect,
                                        std::function<void(render::RgbImage)> done) {
    screenRenderer(engine_).requestFrame();
    pending_.push_back({rect, std::move(done), engine_.frameCount()});
}

void ScreenCapture::onAfterEndOfFrame() {
    if (pending_.empty())
        return;
    // Callbacks may ask for more captures; those wait for their own frame.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.frame > engine_.frameCount())
            return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) {
        auto img = readScreen(p.rect);
        if (p.done)
            p.done(std::move(img));
    }
}

ScreenCapture& screenCapture(Engine& engine) {
    if (auto* c = engine.services().get<ScreenCapture>())
        return *c;
    auto c = std::make_shared<ScreenCapture>(engine);
    engine.services().set<ScreenCapture>(c);
    return *c;
}

} // namespace platform
