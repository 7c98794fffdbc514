/*
 * Builds the 3D view of an older screen in two steps: a lit root object first, then a camera under
 * the parent the caller passes.
 */
#include "legacy/LegacyStage.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "shell/Theme.h"

namespace talvero::legacy {

platform::SceneObject& stage(platform::Engine& engine, const char* name) {
    auto& root = engine.createObject(name);
    // Ambient light is set on the engine's lighting, not on the root, so hiding the root does not
    // undo it.
    platform::lighting(engine).ambient = platform::Color(0.6f, 0.6f, 0.62f, 1);
    auto& light = engine.createObject("Light", &root);
    light.transform().setLocalRotation(platform::Quat::lookRotation({0.3f, -0.6f, 0.75f}));
    light.addComponent<platform::Light>(platform::Color::rgba8(255, 250, 240), 0.6f);
    return root;
}

platform::SceneObject& stageCamera(platform::Engine& engine, platform::SceneObject& parent,
                                   const char* name, platform::Vec3 at, platform::Vec3 target,
                                   float fieldOfView) {
    auto& o = engine.createObject(name, &parent);
    // The position comes before lookAt, which turns the object towards the target from where it
    // stands.
    o.transform().setLocalPosition(at);
    o.transform().lookAt(target);
    auto& c = o.addComponent<platform::Camera>();
    c.fieldOfView = fieldOfView;
    c.nearClip = 0.1f;
    c.farClip = 200;
    c.clearColour = theme::page;
    return o;
}

} // namespace talvero::legacy
