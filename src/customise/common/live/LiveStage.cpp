/*
 * Builds what stands behind a live customiser's model: a root object holding the main camera, one
 * light and two picture planes, all placed from a `StageView`. The planes are handed over through
 * the `LiveBackground`, whose plane pointers are null until this has run.
 */
#include "customise/common/live/LiveStage.h"

#include "customise/common/live/LiveBackground.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace talvero::live {

using platform::Color;
using platform::SceneObject;

SceneObject& buildStage(platform::Engine& engine, LiveBackground& bg, const StageView& view) {
    SceneObject& root = engine.createObject("LiveView");
    SceneObject& cam = engine.createObject("Main Camera", &root);
    cam.setTag(platform::Camera::kMainTag);
    cam.transform().setLocalPosition(view.camera);
    cam.transform().lookAt(view.lookAt);
    auto& camera = cam.addComponent<platform::Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 0.1f;
    camera.farClip = 100;
    camera.clearColour = Color::rgba8(30, 34, 40);
    // The ambient light belongs to the engine, not to the root, so it stays set whatever becomes
    // of the root.
    platform::lighting(engine).ambient = Color(0.62f, 0.62f, 0.64f, 1);
    SceneObject& light = engine.createObject("Light", &root);
    light.transform().setLocalRotation(platform::Quat::lookRotation({0.25f, -0.6f, 0.75f}));
    light.addComponent<platform::Light>(Color::rgba8(255, 250, 240), 0.5f);

    // Both planes fill the view behind the model, upright and facing the camera.
    auto plane = [&](const char* name) {
        SceneObject& o = engine.createObject(name, &root);
        o.transform().setLocalPosition(view.planeCentre);
        o.transform().setLocalScale(view.planeSize);
        auto material = platform::Material::make(
            name, Color::white(), platform::Texture::solid(Color::rgba8(40, 44, 52)));
        // Unlit keeps the light and ambient colour above from tinting the picture.
        material->unlit = true;
        o.addComponent<platform::Renderer>(platform::MeshKind::Quad, material);
        return &o;
    };
    // Both planes get the same position and size and so coincide, but each has its own material.
    bg.webCameraPlane = plane("webCameraPlane");
    bg.imgPlane = plane("imgPlane");

    return root;
}

} // namespace talvero::live
