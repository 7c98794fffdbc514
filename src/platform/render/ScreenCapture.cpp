/*
 * Hands out pictures of the screen or of one camera as views, and queues captures for the end of a
 * frame. captureAtEndOfFrame asks the renderer for a frame and stores the request with the current
 * frame number; onAfterEndOfFrame later passes each due callback its part of the finished frame.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenRenderer.h"

namespace platform {

ScreenCapture::ScreenCapture(Engine& engine) : engine_(engine) {}

render::RgbaView ScreenCapture::readScreen(render::IRect rect) {
    return render::viewRect(screenRenderer(engine_).finishedFrame(), rect);
}

render::RgbaView ScreenCapture::readScreen() {
    return readScreen({0, 0, engine_.input().screenWidth, engine_.input().screenHeight});
}

render::RgbaView ScreenCapture::readCamera(Camera& camera, render::IRect rect) {
    if (!camera.isAlive())
        return {};
    // Kept in a member because the returned view points into it; the next camera picture replaces
    // it.
    cameraFrame_ = screenRenderer(engine_).renderCameraAlone(camera);
    return render::viewRect(cameraFrame_, rect);
}

render::RgbaView ScreenCapture::readCamera(Camera& camera) {
    return readCamera(camera, {0, 0, engine_.input().screenWidth, engine_.input().screenHeight});
}

void ScreenCapture::captureAtEndOfFrame(render::IRect rect,
                                        std::function<void(const render::RgbaView&)> done) {
    screenRenderer(engine_).requestFrame();
    pending_.push_back({rect, std::move(done), engine_.frameCount()});
}

void ScreenCapture::onAfterEndOfFrame() {
    if (pending_.empty())
        return;
    // Callbacks may ask for more captures; those wait for their own frame.
    std::vector<Pending> due;
    // Due requests leave pending_ before any callback runs, because a callback that adds a capture
    // would otherwise change the vector during the walk.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.frame > engine_.frameCount())
            return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) {
        if (p.done)
            p.done(readScreen(p.rect));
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
