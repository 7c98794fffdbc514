/*
 * Follows one finger from press to the end of its tap timeout. Each frame update() fetches the
 * finger's record, refreshes position, speed and timers, and then lets SetAction choose the
 * gesture, unless an override is set. It removes the instance from the handler's cache once the
 * timeout has passed. Ray hits are separate: they change only when a caller asks for them, and can
 * be locked onto an object.
 */
#include "customise/behaviours/gestures/TouchInstance.h"

#include "customise/behaviours/gestures/TouchQueries.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace talvero {

using namespace touchQueries;
using platform::Vec2;
using platform::Vec3;

TouchInstance::TouchInstance(const TouchRecord& record, double now)
    : _touch(record), fingerId(record.fingerId), startTime(float(now)), startPos(record.position),
      currentPos(record.position), phase(TouchPhase::Began), swipeStartPos(record.position) {}

TouchRecord TouchInstance::GetTouchById(int id) const {
    for (const auto& t : TouchHandler::touches)
        if (t.fingerId == id)
            return t;
    return _touch;
}

// Starts a new press on the same finger. Per-press values are cleared, but totalPressTime and
// action carry over from earlier taps.
void TouchInstance::AddTap() {
    tapCount += 1;
    tapTimer = 0;
    currentPressTime = 0;
    distanceTraveled = 0;
    startPos = _touch.position;
    swipeStartPos = _touch.position;
    overrideAction = TouchHandler::actions::None;
    hasMoved = false;
}

void TouchInstance::update(float frameTime) {
    _touch = GetTouchById(fingerId);
    phase = _touch.phase;
    // Comes before the distance test below, so that a new press is measured from its own start and
    // not from the previous one.
    if (phase == TouchPhase::Began)
        AddTap();

    currentPos = _touch.position;
    magnitude = _touch.deltaPosition.length();
    // A report with no elapsed time gives no speed.
    speed = _touch.deltaTime > 0
                ? TouchExtension::PixelsToTouchUnits(magnitude) / float(_touch.deltaTime)
                : 0.f;
    velocity = _touch.deltaPosition;

    // Once set, hasMoved stays until the next press, even if the finger returns. Travel counts in
    // thresholds: a 63 pixel step at 31.5 adds 2.
    if (Vec2::distance(startPos, currentPos) > TouchHandler::_dragThreshold) {
        hasMoved = true;
        if (TouchHandler::_dragThreshold > 0)
            distanceTraveled += magnitude / TouchHandler::_dragThreshold;
    }

    if (!isDone(phase)) {
        totalPressTime += frameTime;
        currentPressTime += frameTime;
    } else {
        tapTimer += frameTime;
        if (tapTimer > TouchHandler::_tapTimeout) {
            auto& cache = TouchHandler::_touchCache;
            // Drops the cache's reference to this object. The handler's own pointer keeps it alive
            // until the return, and no gesture is chosen after this.
            std::erase_if(cache, [this](const auto& t) { return t.get() == this; });
            return;
        }
    }

    if (overrideAction != TouchHandler::actions::None)
        action = overrideAction;
    else
        SetAction();
}

void TouchInstance::SetAction() {
    using A = TouchHandler::actions;
    if (hasMoved) {
        // A swipe is kept when the finger slows down. The slow branch moves swipeStartPos along,
        // so the next fast stretch takes its direction from where it began.
        if (speed > TouchHandler::_swipeThreshold) {
            action = A::Swipe;
            swipeDirection = GetSwipeDirection();
        } else {
            swipeStartPos = currentPos;
            if (action != A::Swipe)
                action = A::Drag;
        }
        return;
    }
    // With a limit of 0.5 s, a still press of 0.3 s becomes Tap on release, while one of 0.7 s is
    // already LongPress before it.
    if (isDone(phase) && currentPressTime < TouchHandler::_longPressTime)
        action = A::Tap;
    if (currentPressTime > TouchHandler::_longPressTime)
        action = A::LongPress;
}

TouchHandler::directions TouchInstance::GetSwipeDirection() const {
    using D = TouchHandler::directions;
    // The larger axis wins: an offset of (30, -50) is Down. Equal offsets, zero included, give
    // None.
    Vec2 d = _touch.position - swipeStartPos;
    if (std::fabs(d.x) > std::fabs(d.y))
        return d.x < 0 ? D::Left : D::Right;
    if (std::fabs(d.y) > std::fabs(d.x))
        return d.y < 0 ? D::Down : D::Up;
    return D::None;
}

// Locks only what was really hit. Until released, the checks below keep the object and just move
// the hit point.
void TouchInstance::GrappleRayHit() {
    if (raycastHit.collider)
        raycastOverride = true;
    if (raycastHit2D.collider)
        raycastOverride2D = true;
}

void TouchInstance::UngrappleRayHit() {
    raycastOverride = false;
    raycastOverride2D = false;
}

void TouchInstance::CheckRayHit(const std::vector<int>& layerMask) {
    auto* cam = mainCamera();
    if (!cam)
        return;
    platform::Ray ray = cam->screenPointToRay(currentPos);
    if (raycastOverride) {
        if (raycastHit.object && raycastHit.object->isAlive())
            raycastHit.point = ClosestPointOnRay(ray.origin, ray.point(1000.f),
                                                 raycastHit.object->transform().position());
        return;
    }
    raycastHit = {};
    if (auto hit = platform::raycast(cam->engine(), ray, platform::kUnlimited,
                                     platform::maskExcept(layerMask)))
        raycastHit = *hit;
}

void TouchInstance::CheckRayHit2D(const std::vector<int>& layerMask) {
    auto* cam = mainCamera();
    if (!cam)
        return;
    if (raycastOverride2D) {
        raycastHit2D.point = worldPointOf(*cam, currentPos);
        return;
    }
    raycastHit2D = pointQuery2D(currentPos, platform::maskExcept(layerMask));
}

// Projects p onto the segment from o to e and clamps to its ends. From (0,0,0) to (0,0,1000), the
// point (3,0,5) gives t = 5 and so (0,0,5).
Vec3 TouchInstance::ClosestPointOnRay(Vec3 o, Vec3 e, Vec3 p) {
    Vec3 dir = (e - o).normalised();
    float len = Vec3::distance(o, e);
    float t = Vec3::dot(dir, p - o);
    if (t <= 0)
        return o;
    if (t >= len)
        return e;
    return o + dir * t;
}

} // namespace talvero
