/*
 * Shows either the live camera picture or a picked photo behind the product, on two planes
 * switched on and off. Starting a capture may take several frames, so startAttempt opens the
 * device and everyFrame watches it, retrying up to a limit. A picked path arrives through a
 * callback and is loaded by a routine. The variant decides whether the camera stops when the
 * picker opens or only after the load; startSettled_ tells everyFrame to stop watching.
 */
#include "customise/common/live/LiveBackground.h"

#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/CameraDevices.h"
#include "platform/device/Permissions.h"
#include "platform/io/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureLoad.h"

#include <fmt/format.h>

#include <algorithm>

namespace talvero::live {

namespace {

// The pointer is borrowed from the renderer: use it at once and do not store it.
platform::Material* materialOf(platform::SceneObject* plane) {
    auto* r = plane ? plane->getComponent<platform::Renderer>() : nullptr;
    if (!r || !r->material()) {
        platform::log::error("live background: a plane without a renderer and material");
        return nullptr;
    }
    return r->material().get();
}

void show(platform::SceneObject* o, bool shown) {
    if (o)
        o->setActive(shown);
}

} // namespace

LiveBackground::LiveBackground() = default;
LiveBackground::~LiveBackground() = default;

// Before the customiser's own start-up: the scene makes this component first.
void LiveBackground::beforeFirstFrame() {
    // Both planes stay hidden until there is a picture to show.
    show(imgPlane, false);
    show(webCameraPlane, false);
    LiveViewRender();
    if (imagectr)
        imagectr->PickCompleted.add([this](const std::string& path) { onPickCompleted(path); });
}

void LiveBackground::LiveViewRender() {
    // A new call gets the full number of tries again.
    attempts_ = 0;
    startAttempt();
}

void LiveBackground::startAttempt() {
    // The device is let go before another capture asks for it.
    webCameraTexture.reset();
    webCameraTexture = platform::cameras(engine()).openDefault();
    const auto& input = engine().input();
    webCameraTexture->requestSize(input.screenWidth, input.screenHeight);
    webCameraTexture->texture()->bilinear = true;
    // The answer is not awaited: a refusal shows as a capture that does not start.
    platform::permissions(engine()).request(platform::kCameraPermission);
    webCameraTexture->play();
    ++attempts_;
    // Counts frames for this attempt only, while attempts_ runs across all of them.
    framesWaited_ = 0;
    startSettled_ = false;
    if (variant == Variant::StopAfterLoad && logCameraStart)
        platform::log::debug("is web cam play {}",
                             webCameraTexture->isPlaying() ? "True" : "False");
    // A capture may already be playing here; otherwise everyFrame calls cameraShown once it is.
    if (webCameraTexture->isPlaying())
        cameraShown();
}

// Reached from startAttempt or everyFrame; settling first ends the watching, so this runs once per
// successful start.
void LiveBackground::cameraShown() {
    startSettled_ = true;
    show(imgPlane, false);
    show(webCameraPlane, true);
    if (auto* m = materialOf(webCameraPlane))
        m->mainTexture = webCameraTexture->texture();
    // The plane keeps its scene placement: this is not a phone.
    if (variant == Variant::StopAfterLoad && logCameraStart && webCameraPlane) {
        const auto& t = webCameraPlane->transform();
        const auto p = t.localPosition();
        const auto e = t.eulerAngles();
        platform::log::debug("web texture pos ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
        platform::log::debug("web texture angles ({:.1f}, {:.1f}, {:.1f})", e.x, e.y, e.z);
    }
}

void LiveBackground::everyFrame() {
    if (!webCameraTexture)
        return;
    // Runs after the start has settled too, as long as a capture object exists.
    webCameraTexture->update();
    if (startSettled_)
        return;
    if (webCameraTexture->isPlaying()) {
        cameraShown();
        return;
    }
    // A reported failure skips the wait. Otherwise frames are counted up to the limit: with a
    // limit of 3, two frames return here and the third goes on.
    if (!webCameraTexture->failed() && ++framesWaited_ < kFramesPerAttempt)
        return;
    // startAttempt has already counted the current try, so kStartAttempts includes the first one.
    if (attempts_ < kStartAttempts) {
        startAttempt();
        return;
    }
    startSettled_ = true;
    // The last picture of a capture let go would stand still there.
    show(webCameraPlane, false);
    platform::log::warning("live background: no camera picture after {} tries", attempts_);
}

void LiveBackground::stopCamera() {
    if (webCameraTexture)
        webCameraTexture->stop();
    // Without this, everyFrame would take the stopped capture for a slow start and reopen the
    // camera over the photo.
    startSettled_ = true;
}

void LiveBackground::swapToPhoto() {
    stopCamera();
    show(webCameraPlane, false);
    show(imgPlane, true);
}

void LiveBackground::OnPressShowPicker() {
    // This variant shows the photo plane, with whatever picture it last had, while the user picks.
    // The other keeps the camera running until LoadImage ends.
    if (variant == Variant::StopOnPicker) {
        show(webCameraPlane, false);
        stopCamera();
        show(imgPlane, true);
    }
    if (imagectr)
        imagectr->Browse();
    else
        platform::log::error("live background: no picture component");
}

void LiveBackground::onPickCompleted(const std::string& path) {
    startRoutine(LoadImage(imgPlane, path));
}

// The path is taken by value because the routine goes on after the callback that supplied the
// reference has returned.
platform::Routine LiveBackground::LoadImage(platform::SceneObject* plane, std::string path) {
    if (variant == Variant::StopOnPicker) {
        platform::log::debug("current path is file://{}", path);
    } else {
        platform::log::debug("url : {}", path);
        platform::log::debug("IO Exists: {} ({})", platform::files::exists(path) ? "True" : "False",
                             path);
    }
    // One wait, as a download would take.
    co_await platform::nextFrame();
    auto loaded = platform::textureFromFile(path);
    if (!loaded.ok()) {
        // The plane keeps the picture it had.
        platform::log::error("Failed to load texture url:file://{} ({})", path, loaded.error);
    } else {
        if (variant == Variant::StopAfterLoad && logLoadedFile) {
            std::string shown = path;
            std::replace(shown.begin(), shown.end(), '/', '\\');
            platform::log::debug("Loaded file from {}", shown);
            platform::log::debug("picture {}x{}", loaded.texture->width(),
                                 loaded.texture->height());
        }
        // The move empties loaded.texture, so the size has to be logged before this point.
        if (auto* m = materialOf(plane))
            m->mainTexture = std::move(loaded.texture);
    }
    // Runs after a failed load as well, so the camera stops and the photo plane appears with its
    // earlier picture.
    if (variant == Variant::StopAfterLoad)
        swapToPhoto();
}

void LiveBackground::onDestroyed() {
    // Lets the device go with the component; everyFrame returns early once this is null.
    webCameraTexture.reset();
}

} // namespace talvero::live
