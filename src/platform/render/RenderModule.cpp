/*
 * Fetches both services once and lets the frame hooks keep plain pointers to them, so both
 * services have to outlive the hooks.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/Engine.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ScreenRenderer.h"

namespace platform {

void installRenderModule(Engine& engine) {
    ScreenRenderer* renderer = &screenRenderer(engine);
    ScreenCapture* capture = &screenCapture(engine);
    engine.addHook(FramePhase::Render, [renderer] { renderer->onRenderPhase(); });
    engine.addHook(FramePhase::AfterEndOfFrame, [capture] { capture->onAfterEndOfFrame(); });
}

} // namespace platform
