/*
 * Zooms an object by scaling a pivot object made its parent, and pans it by moving the object
 * itself. beforeFirstFrame must run first, as it creates the pivot and stores the start position
 * and the pan limits' base. Each frame then either pans with one finger, or checks for a double
 * tap, a pinch step and the end of a pinch. Pinch steps go through scaleFromPosition, which puts
 * the pivot under the fingers before scaling.
 */
#include "customise/behaviours/cameras/PinchToZoomTest1.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace talvero {

using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

// Static, so this is the last pinch point used by any instance; scaleFromPosition compares against
// it.
Vec3 PinchToZoomTest1::prevPos{0, 0, 0};

void PinchToZoomTest1::beforeFirstFrame() {
    Vec3 p = transform().position();
    parentObject = &engine().createObject("ParentObject", object().parent());
    parentObject->transform().setPosition({-p.x, -p.y, p.z});
    object().setParent(parentObject, true);
    auto& in = engine().input();
    if (auto* cam = platform::Camera::main(engine())) {
        Vec3 s = cam->screenToWorldPoint({float(in.screenWidth), float(in.screenHeight), 0});
        ScreenSize = {s.x, s.y};
    } else {
        platform::log::warning("PinchToZoomTest1: no main camera; panning stays at the centre");
    }
    // Read after the re-parenting, so resetView returns to the place the object has under its
    // pivot.
    originalPos = transform().position();
    isMousePressed = false;
}

Vec3 PinchToZoomTest1::limited(Vec3 p) const {
    Vec3 s = parentObject->transform().localScale();
    // The room to pan is what the zoom adds: with ScreenSize.x at 5 and a scale of 1.1, x stays
    // within -0.5 to 0.5, and at scale 1 only 0 is left.
    p.x = std::min(p.x, ScreenSize.x * (s.x - 1));
    p.x = std::max(p.x, -ScreenSize.x * (s.x - 1));
    p.y = std::min(p.y, ScreenSize.y * (s.y - 1));
    p.y = std::max(p.y, -ScreenSize.y * (s.y - 1));
    return p;
}

void PinchToZoomTest1::resetView() {
    parentObject->transform().setLocalScale({1, 1, 1});
    parentObject->transform().setPosition({-originalPos.x, -originalPos.y, originalPos.z});
    // The object is placed last because it is a child of the pivot, and moving or scaling the
    // pivot afterwards would carry it away again.
    transform().setPosition(originalPos);
}

void PinchToZoomTest1::everyFrame() {
    if (!parentObject || !parentObject->isAlive())
        return;
    auto& in = engine().input();
    if (in.getMouseButtonDown(0))
        isMousePressed = true;
    else if (in.getMouseButtonUp(0))
        isMousePressed = false;

    Vec3 s = parentObject->transform().localScale();
    bool panning = isMousePressed && !in.getMouseButtonUp(0) && in.touchCount() == 1 &&
                   in.touch(0).phase == TouchPhase::Moved && (s.x > MIN_SCALE || s.y > MIN_SCALE);
    if (panning) {
        Vec2 d = in.touch(0).deltaPosition;
        // Ten pixels of drag become one world unit before the limits apply.
        Vec3 p = transform().position() + Vec3{d.x, d.y, 0} * 0.1f;
        transform().setPosition(limited(p));
        pinchCheck();
        return;
    }
    if (in.touchCount() == 1 && in.touch(0).phase == TouchPhase::Began && in.touch(0).tapCount == 2)
        resetView();
    pinchCheck();
    pinchEnd();
}

void PinchToZoomTest1::pinchCheck() {
    auto& in = engine().input();
    if (in.touchCount() != 2 || in.touch(0).phase != TouchPhase::Moved ||
        in.touch(1).phase != TouchPhase::Moved)
        return;
    const auto &t0 = in.touch(0), &t1 = in.touch(1);
    Vec2 mid = (t0.position + t1.position) * 0.5f;
    if (auto* cam = platform::Camera::main(engine())) {
        Vec3 w = cam->screenToWorldPoint({mid.x, mid.y, 0});
        midPoint = {w.x, w.y};
    }
    curDist = t0.position - t1.position;
    // Taking each delta off its position rebuilds the previous frame: fingers now at 0 and 100
    // with deltas -5 and 5 were 90 apart, so the pinch is opening.
    prevDist = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    Vec3 s = parentObject->transform().localScale();
    Vec3 next = s;
    // Only the direction of the change counts, not its size. Opening from 1 with a step of 0.07
    // gives 1.07, then 1.1 where the cap cuts in, and after that nothing.
    if (curDist.length() > prevDist.length() && s.x < MAXSCALE && s.y < MAXSCALE)
        next = {std::min(s.x + scale_factor, MAXSCALE), std::min(s.y + scale_factor, MAXSCALE), 1};
    else if (curDist.length() < prevDist.length() && s.x > MIN_SCALE && s.y > MIN_SCALE)
        next = {std::max(s.x - scale_factor, MIN_SCALE), std::max(s.y - scale_factor, MIN_SCALE),
                1};
    else
        return;
    scaleFromPosition(next, {midPoint.x, midPoint.y, 0});
}

void PinchToZoomTest1::pinchEnd() {
    auto& in = engine().input();
    if (in.touchCount() != 2)
        return;
    auto done = [](TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; };
    if (!done(in.touch(0).phase) && !done(in.touch(1).phase))
        return;
    Vec3 s = parentObject->transform().localScale();
    // Scales below 1 last only while the fingers are down; ending the pinch there restores the
    // start view.
    if (s.x < 1 || s.y < 1)
        resetView();
    else
        transform().setPosition(limited(transform().position()));
}

void PinchToZoomTest1::scaleFromPosition(Vec3 scale, Vec3 fromPos) {
    auto& pivot = parentObject->transform();
    // An unchanged pinch point needs no pivot move, only the new scale.
    if (fromPos != prevPos) {
        float worldZ = transform().position().z;
        Vec3 before = pivot.position();
        pivot.setPosition(fromPos);
        Vec3 shift = pivot.position() - before;
        Vec3 ps = pivot.localScale();
        Vec3 lp = transform().localPosition();
        // The pivot's move drags its child along, so the child is moved back in local units: a
        // shift of 2 at pivot scale 0.5 takes off 4. A zero scale skips the division.
        lp.x -= ps.x != 0 ? shift.x / ps.x : 0;
        lp.y -= ps.y != 0 ? shift.y / ps.y : 0;
        lp.z = worldZ;
        transform().setLocalPosition(lp);
    }
    pivot.setLocalScale(scale);
    prevPos = fromPos;
}

} // namespace talvero
