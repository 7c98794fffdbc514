/*
 * Changes the field of view of the interior cameras for zoom buttons and sliders.
 * recordActiveCamera writes the shown camera and its starting angle into the caller's variables,
 * which the slider functions take back as arguments; the zoom functions work on all four cameras,
 * shown or not. Null objects and objects without a camera are skipped.
 */
#include "customise/common/room/RoomCameras.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace talvero::room {

namespace {

// The limits are tested before the step, so the result may pass them: a bath camera at 60 zooms in
// to 35 and then stops, as 35 is not above 38; zooming out goes 60, 85, 110.
struct Zoom {
    platform::SceneObject* Interiors::*camera;
    float inAbove, inBy, outBelow, outBy;
};
// In the order they are tried.
constexpr std::array<Zoom, 4> kZoom{{
    {&Interiors::bath, 38, 25, 99, 25},
    {&Interiors::kitchen, 38, 25, 99, 25},
    {&Interiors::drawing, 44, 15, 89, 15},
    {&Interiors::bed, 44, 25, 89, 25},
}};

float clampFov(float f) {
    return std::clamp(f, 1.f, 179.f);
}

} // namespace

platform::Camera* cameraOf(platform::SceneObject* o) {
    return o ? o->findInChildren<platform::Camera>(true) : nullptr;
}

platform::SceneObject* firstShown(const Interiors& cameras) {
    for (platform::SceneObject* o : cameras.all())
        if (o && o->activeFlag())
            return o;
    return nullptr;
}

void recordActiveCamera(const Interiors& cameras, platform::SceneObject*& active, float& start) {
    if (platform::SceneObject* o = firstShown(cameras)) {
        active = o;
        if (auto* cam = cameraOf(o))
            start = cam->fieldOfView;
    }
}

void zoomIn(const Interiors& cameras) {
    for (const Zoom& z : kZoom)
        if (auto* cam = cameraOf(cameras.*z.camera); cam && cam->fieldOfView > z.inAbove)
            cam->fieldOfView = clampFov(cam->fieldOfView - z.inBy);
}

void zoomOut(const Interiors& cameras) {
    for (const Zoom& z : kZoom)
        if (auto* cam = cameraOf(cameras.*z.camera); cam && cam->fieldOfView < z.outBelow)
            cam->fieldOfView = clampFov(cam->fieldOfView + z.outBy);
}

bool absoluteSlider(platform::SceneObject* active, float start, float min, float max, float value) {
    auto* cam = cameraOf(active);
    if (!cam || cam->fieldOfView < min || cam->fieldOfView > max)
        return false;
    const float span = std::fabs(max - min);
    platform::log::debug("slider greater : {}", start + span * value);
    // With min 30, max 80 and value 0.5 the angle becomes 30 + 50 x 0.5 = 55.
    cam->fieldOfView = clampFov(min + span * value);
    return true;
}

void relativeSlider(platform::SceneObject* active, float start, float speed, float value,
                    float& previous) {
    auto* cam = cameraOf(active);
    if (!cam)
        return;
    const float f = cam->fieldOfView;
    // The step comes from the slider's travel since the last call, not its position: from 0.2 to
    // 0.5 at speed 20, an angle of 60 rises by 6 to 66.
    const float t = std::clamp(std::fabs(value - previous), 0.f, 1.f);
    platform::log::debug("slider value : {} previous value : {} filed od view : {}", value,
                         previous, f);
    if (value > previous && f >= start - 40 && f <= start + 40) {
        platform::log::debug("slider greater : {}", start + value * speed);
        cam->fieldOfView = clampFov(f + speed * t);
    } else if (f >= start - 30) {
        platform::log::debug("slider lower : {}", start - value * speed);
        cam->fieldOfView = clampFov(f - speed * t);
    }
    // Stored even when neither branch moved the camera, so the next distance is measured from
    // here.
    previous = value;
}

} // namespace talvero::room
