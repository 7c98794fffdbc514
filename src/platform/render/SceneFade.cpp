/*
 * Runs a full-screen fade that hides a scene change. fadeToScene checks its input and creates an
 * object that survives loads; everyFrame then moves the opacity, asks for the scene at full cover
 * and finally destroys the object. currentSceneFade finds the running fade among the root objects,
 * so a second one can be refused.
 */
#include "platform/render/SceneFade.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Interpolation slows down near its target, so the targets lie beyond 1 and 0 to let the opacity
// cross them. With a step of 0.1 it goes 0, 0.11, 0.209.
constexpr float kCoverTarget = 1.1f;
constexpr float kUncoverTarget = -0.1f;
} // namespace

Color SceneFade::overlayColour() const {
    Color c = colour;
    c.a = std::clamp(opacity, 0.f, 1.f);
    return c;
}

void SceneFade::everyFrame() {
    float step = speed * float(engine().deltaTime());
    if (phase == Phase::Covering) {
        opacity = lerpf(opacity, kCoverTarget, step);
        if (opacity >= 1.f) {
            // The phase changes together with the request, so the load is asked for once. If it is
            // refused, the overlay is removed at once.
            phase = Phase::Uncovering;
            if (!engine().loadScene(scene))
                engine().destroy(&object());
        }
        return;
    }
    opacity = lerpf(opacity, kUncoverTarget, step);
    if (opacity <= 0.f)
        engine().destroy(&object());
}

SceneFade* currentSceneFade(const Engine& engine) {
    for (auto* root : engine.roots())
        if (auto* f = root->getComponent<SceneFade>(); f && f->isRunning())
            return f;
    return nullptr;
}

std::optional<Color> sceneFadeOverlay(const Engine& engine) {
    if (auto* f = currentSceneFade(engine))
        return f->overlayColour();
    return std::nullopt;
}

bool fadeToScene(Engine& engine, const std::string& sceneName, Color colour, float speed) {
    if (!engine.sceneRegistry().contains(sceneName)) {
        log::error("scene \"{}\" is not in the build; no fade", sceneName);
        return false;
    }
    if (currentSceneFade(engine)) {
        log::warning("a scene fade is already running; \"{}\" is not loaded", sceneName);
        return false;
    }
    // Written as a negation so that NaN is caught too.
    if (!(speed > 0)) {
        log::warning("scene fade speed {} is not positive; loading \"{}\" at once", speed,
                     sceneName);
        return engine.loadScene(sceneName);
    }
    auto& o = engine.createObject(SceneFade::kObjectName);
    o.setSurviveLoads();
    auto& f = o.addComponent<SceneFade>();
    f.scene = sceneName;
    f.colour = colour;
    f.speed = speed;
    return true;
}

} // namespace platform
