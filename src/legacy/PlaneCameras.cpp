/*
 * Shows the device camera on planes of a screen and keeps each capture alive while it is shown.
 * start opens a capture, puts its texture on the plane and records the pair; update and stopAll
 * then work through those records. A plane has at most one record, as a new start drops the
 * earlier one.
 */
#include "legacy/PlaneCameras.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/device/CameraDevices.h"
#include "platform/device/Permissions.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace talvero::legacy {

PlaneCameras::~PlaneCameras() {
    stopAll();
}

platform::CameraCapture*
PlaneCameras::start(platform::Engine& engine, platform::SceneObject* plane, const CameraStart& how,
                    const std::function<void(platform::CameraCapture&)>& beforePlay) {
    auto capture = platform::cameras(engine).openDefault();
    if (how.askAccess)
        platform::permissions(engine).request(platform::kCameraPermission);
    auto* r = plane ? plane->getComponent<platform::Renderer>() : nullptr;
    if (r) {
        // The plane gets its own copy of the material, so the camera picture does not appear on
        // other objects that share the original.
        auto own = r->material() ? std::make_shared<platform::Material>(*r->material())
                                 : platform::Material::make("Camera");
        own->mainTexture = capture->texture();
        own->unlit = true;
        r->setMaterial(std::move(own));
    } else {
        platform::log::warning("camera plane: no plane with a renderer to show the camera on");
    }
    if (how.placeOnPhone && plane && engine.appServices().platformName() == "Android") {
        plane->transform().setLocalPosition(kPhonePlanePosition);
        plane->transform().setEulerAngles(kPhonePlaneRotation);
        plane->transform().setLocalScale(kPhonePlaneScale);
    }
    // The callback runs before the size is requested and before play, so it can still set up the
    // capture.
    if (beforePlay)
        beforePlay(*capture);
    if (how.width > 0 && how.height > 0)
        capture->requestSize(how.width, how.height);
    capture->play();
    for (Shown& s : shown_)
        if (s.plane == plane && s.capture) {
            s.capture->stop();
            s.capture.reset();
        }
    // Records emptied above are removed at once, because update, stopAll and running use each
    // capture without a null check.
    std::erase_if(shown_, [](const Shown& s) { return !s.capture; });
    shown_.push_back({plane, std::move(capture)});
    return shown_.back().capture.get();
}

void PlaneCameras::update() {
    for (Shown& s : shown_)
        s.capture->update();
}

void PlaneCameras::stopAll() {
    for (Shown& s : shown_)
        s.capture->stop();
    shown_.clear();
}

int PlaneCameras::running() const {
    int n = 0;
    for (const Shown& s : shown_)
        n += s.capture->isPlaying();
    // Counts captures that are playing now, which can be fewer than the records held.
    return n;
}

} // namespace talvero::legacy
