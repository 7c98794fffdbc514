/*
 * Picks touch or mouse handling each frame and reduces both to the same two calls. PanCamera takes
 * absolute screen points and measures from lastPanPosition, so a drag must store its start there
 * first. ZoomCamera takes a signed offset, positive to narrow the view.
 */
#include "customise/behaviours/cameras/Zoom.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace talvero {

using platform::Vec2;
using platform::Vec3;

void Zoom::initialise() {
    cam = object().getComponent<platform::Camera>();
}

void Zoom::everyFrame() {
    if (engine().input().touchSupported)
        handleTouch();
    else
        handleMouse();
}

void Zoom::handleTouch() {
    const auto& in = engine().input();
    if (in.touchCount() == 2) {
        Vec2 p0 = in.touch(0).position, p1 = in.touch(1).position;
        // The first frame of a pinch only records the fingers, as there is no earlier distance to
        // compare with.
        if (wasZoomingLastFrame) {
            float offset =
                Vec2::distance(p0, p1) - Vec2::distance(lastZoomPositions[0], lastZoomPositions[1]);
            ZoomCamera(offset, ZoomSpeedTouch);
        }
        lastZoomPositions = {p0, p1};
        wasZoomingLastFrame = true;
        return;
    }
    wasZoomingLastFrame = false;
    if (in.touchCount() != 1)
        return;
    const auto& t = in.touch(0);
    if (t.phase == platform::TouchPhase::Began) {
        lastPanPosition = {t.position.x, t.position.y, 0};
        // Kept so that a different finger left down after a pinch does not pan from this one's
        // position.
        panFingerId = t.fingerId;
    } else if (t.phase == platform::TouchPhase::Moved && t.fingerId == panFingerId) {
        PanCamera({t.position.x, t.position.y, 0});
    }
}

void Zoom::handleMouse() {
    const auto& in = engine().input();
    Vec2 m = in.mousePosition();
    if (in.getMouseButtonDown(0))
        lastPanPosition = {m.x, m.y, 0};
    else if (in.getMouseButton(0))
        PanCamera({m.x, m.y, 0});
    ZoomCamera(in.wheel(), ZoomSpeedMouse);
}

void Zoom::PanCamera(Vec3 n) {
    if (!cam)
        return;
    // A screen movement as a fraction of the camera's rectangle.
    auto r = cam->pixelRect();
    // Old minus new moves the camera against the drag: a quarter of the height upwards in y gives
    // -0.25, a step of -5 in z.
    Vec3 d = lastPanPosition - n;
    Vec2 v{r.w > 0 ? d.x / r.w : 0.f, r.h > 0 ? d.y / r.h : 0.f};
    auto& t = transform();
    t.translate({v.x * PanSpeed, 0, v.y * PanSpeed}, true);
    Vec3 p = t.position();
    // BoundsX runs from 0 to 0, so x is held at 0 whatever the drag.
    p.x = std::clamp(p.x, BoundsX[0], BoundsX[1]);
    p.y = std::clamp(p.y, BoundsY[0], BoundsY[1]);
    p.z = std::clamp(p.z, BoundsZ[0], BoundsZ[1]);
    t.setPosition(p);
    lastPanPosition = n;
}

void Zoom::ZoomCamera(float offset, float speed) {
    // A NaN would pass through std::clamp and stay in fieldOfView, since each new value builds on
    // the last.
    if (!cam || offset == 0 || !std::isfinite(offset))
        return;
    // Spreading the fingers by 30 pixels at speed 0.1 takes 60 down to 57.
    cam->fieldOfView = std::clamp(cam->fieldOfView - offset * speed, ZoomBounds[0], ZoomBounds[1]);
}

} // namespace talvero
