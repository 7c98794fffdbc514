#include "platform/render/SceneModule.h"

#include "platform/core/Engine.h"
#include "platform/render/ImmediateDraw.h"
#include "platform/render/Light.h"

namespace platform {

void installSceneModule(Engine& engine) {
    lighting(engine);
    immediateDrawList(engine);
    // Before the Render phase, so the renderer always reads this frame's list.
    engine.addHook(FramePhase::UiEvents, [&engine] { runImmediatePass(engine); });
}

} // namespace platform
