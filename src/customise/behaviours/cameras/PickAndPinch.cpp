/*
 * Runs one frame of picking and then resizing on a handle the caller keeps, so the selection lasts
 * between frames. Picking comes first, so two fingers resize what the first one hits now, or the
 * earlier selection if the ray misses.
 */
#include "customise/behaviours/cameras/PickAndPinch.h"

#include "customise/behaviours/cameras/PinchZoom.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace talvero {

using platform::Vec2;
using platform::Vec3;

void pickAndPinch(platform::Engine& engine, platform::Handle<platform::SceneObject>& selected) {
    const auto& in = engine.input();
    if (in.touchCount() >= 1)
        if (auto* cam = platform::Camera::main(engine))
            if (auto hit = platform::raycastFromScreen(*cam, in.touch(0).position))
                selected = hit->object;
    auto* obj = selected.get();
    if (in.touchCount() != 2 || !obj)
        return;
    const auto &t0 = in.touch(0), &t1 = in.touch(1);
    float prev = Vec2::distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
    float cur = Vec2::distance(t0.position, t1.position);
    // Spreading from 100 to 130 pixels gives -30, and subtracting that adds 30 to each axis.
    float d = prev - cur;
    Vec3 s = obj->transform().localScale() - Vec3{d, d, d};
    s = {std::max(s.x, kSmallestPinchScale), std::max(s.y, kSmallestPinchScale),
         std::max(s.z, kSmallestPinchScale)};
    obj->transform().setLocalScale(s);
}

} // namespace talvero
