/*
 * Builds touch records from the mouse pointer. One record is kept and edited in place: Begin
 * starts it at the pointer, Update moves it, End changes only its phase so the last position
 * remains, and CreateEmpty blanks it.
 */
#include "customise/behaviours/gestures/TouchCreator.h"

#include "customise/behaviours/gestures/TouchQueries.h"
#include "platform/core/Engine.h"
#include "platform/input/Pointer.h"

namespace talvero {

using namespace touchQueries;
using platform::Vec2;
using platform::Vec3;

TouchCreator::TouchCreator() {
    touch_.fingerId = 0;
    touch_.tapCount = 0;
    touch_.phase = TouchPhase::Began;
    touch_.deltaTime = 0;
}

Vec2 TouchCreator::mouse(bool mirrored) const {
    auto* e = engineOrNull();
    if (!e)
        return {};
    Vec2 m = e->input().mousePosition();
    // Mirrors x only: on a screen 1000 wide, a pointer at 200 gives 800, which places a second
    // finger opposite the first.
    if (mirrored)
        m.x = float(e->input().screenWidth) - m.x;
    return m;
}

TouchRecord TouchCreator::Begin(int setFingerId) {
    touch_.phase = TouchPhase::Began;
    touch_.deltaTime = 0;
    touch_.position = mouse(setFingerId != 0);
    touch_.deltaPosition = {};
    lastPosition = touch_.position;
    // Counts up with each Begin until CreateEmpty sets it back to 0.
    touch_.tapCount += 1;
    touch_.fingerId = setFingerId;
    return touch_;
}

TouchRecord TouchCreator::Update(bool simulatePinch) {
    // Without an engine, the reference threshold, a zero frame time and a pointer at the origin
    // stand in.
    auto* e = engineOrNull();
    float threshold =
        e ? platform::dragThresholdPixels(e->input()) : platform::kDragThresholdReferencePixels;
    // The phase reflects the previous update's movement.
    touch_.phase =
        touch_.deltaPosition.length() > threshold ? TouchPhase::Moved : TouchPhase::Stationary;
    touch_.deltaTime = e ? e->deltaTime() : 0;
    touch_.position = mouse(simulatePinch);
    rawPosition_ = touch_.position;
    // A last position of (0, 0) counts as none, so the delta stays zero instead of jumping from
    // the corner.
    touch_.deltaPosition = lastPosition != Vec2{} ? touch_.position - lastPosition : Vec2{};
    lastPosition = touch_.position;
    return touch_;
}

TouchRecord TouchCreator::End() {
    touch_.phase = TouchPhase::Ended;
    return touch_;
}

TouchRecord TouchCreator::CreateEmpty() {
    touch_.phase = TouchPhase::Canceled;
    touch_.position = {};
    rawPosition_ = {};
    touch_.deltaPosition = {};
    touch_.tapCount = 0;
    touch_.fingerId = -1;
    return touch_;
}

} // namespace talvero
