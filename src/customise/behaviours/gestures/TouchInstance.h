#pragma once

#include "customise/behaviours/gestures/TouchHandler.h"
#include "customise/behaviours/gestures/TouchRecord.h"
#include "platform/physics/Physics.h"

#include <vector>

namespace talvero {

// One tracked finger: its press time, travel, taps, gesture action and what it hit.
class TouchInstance {
public:
    TouchInstance(const TouchRecord& record, double now);

    TouchRecord _touch;
    int fingerId = 0;
    int tapCount = 0;
    float startTime = 0;
    float currentPressTime = 0;
    float totalPressTime = 0;
    float distanceTraveled = 0;
    float magnitude = 0;
    float speed = 0;
    platform::Vec2 velocity;
    bool hasMoved = false;
    platform::Vec2 startPos;
    platform::Vec2 currentPos;
    TouchPhase phase = TouchPhase::Began;
    platform::RaycastHit raycastHit;
    platform::PointHit2D raycastHit2D;
    bool raycastOverride = false;
    bool raycastOverride2D = false;
    float tapTimer = 0;
    platform::Vec2 swipeStartPos;
    TouchHandler::actions action = TouchHandler::actions::Down;
    TouchHandler::actions overrideAction = TouchHandler::actions::None;
    TouchHandler::directions swipeDirection = TouchHandler::directions::None;

    void GrappleRayHit();
    void UngrappleRayHit();
    void CheckRayHit(const std::vector<int>& layerMask);
    void CheckRayHit2D(const std::vector<int>& layerMask);
    void AddTap();
    // The frame's record with this finger id; the last record seen when there is none.
    TouchRecord GetTouchById(int fingerId) const;
    static platform::Vec3 ClosestPointOnRay(platform::Vec3 rayOrigin, platform::Vec3 rayEnd,
                                            platform::Vec3 objPosition);
    // Per-frame update; may take this instance out of the cache.
    void update(float frameTime);

private:
    void SetAction();
    TouchHandler::directions GetSwipeDirection() const;
};

} // namespace talvero
