#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"

#include <array>

namespace platform {
class Camera;
} // namespace platform

namespace talvero::room {

// The interior camera objects of the four rooms of a customiser scene.
struct Interiors {
    platform::SceneObject* drawing = nullptr;
    platform::SceneObject* bed = nullptr;
    platform::SceneObject* bath = nullptr;
    platform::SceneObject* kitchen = nullptr;

    // In the order the active camera is looked for: drawing room, bedroom, bathroom, kitchen.
    std::array<platform::SceneObject*, 4> all() const { return {drawing, bed, bath, kitchen}; }
};

// The camera component of a camera object (on it or below it), or null.
platform::Camera* cameraOf(platform::SceneObject* o);

// The first interior whose object is shown, or null.
platform::SceneObject* firstShown(const Interiors& cameras);

// The first interior shown becomes the active camera and its field of view the start value;
// with none shown both keep theirs.
void recordActiveCamera(const Interiors& cameras, platform::SceneObject*& active, float& start);

// The zoom buttons of the room scenes: each interior camera tested on its own field of view
// against its room's threshold (strictly), kept within [1, 179].
void zoomIn(const Interiors& cameras);
void zoomOut(const Interiors& cameras);

// The absolute field-of-view slider: min + span x value, while the camera is within [min, max].
// Returns whether the camera changed.
bool absoluteSlider(platform::SceneObject* active, float start, float min, float max, float value);

// The relative slider: from `previous` to `value` the camera moves by speed x the distance, up
// while within start -/+ 40, else down while at or above start - 30. `previous` takes the new
// value whenever there is a camera.
void relativeSlider(platform::SceneObject* active, float start, float speed, float value,
                    float& previous);

// The view buttons of a room scene: the interior view offers the exterior button and shows the
// slider's frame, the exterior view offers the interior button without the slider. The cameras
// are the caller's.
template <class C> void chooseView(C& c, bool interior) {
    auto show = [](platform::SceneObject* o, bool on) {
        if (o)
            o->setActive(on);
    };
    show(c.extButton, interior);
    show(c.intButton, !interior);
    c.isInteriorClicked = interior;
    c.isExteriorClicked = !interior;
    if (c._Slider)
        show(c._Slider->object().parent(), interior);
}

} // namespace talvero::room
