/*
 * Keeps one simulated finger's state between frames and hands it out as touch records. Begin,
 * Update and End return records by value, so the caller holds copies. TouchHandler owns two of
 * these and calls Begin on the press, Update while held and End on release; the accessors read and
 * write the kept record directly.
 */
#pragma once

#include "customise/behaviours/gestures/TouchRecord.h"
#include "platform/core/Math.h"

namespace talvero {

// Builds the simulated touch records of the mouse simulation.
class TouchCreator {
public:
    TouchCreator();

    TouchPhase phase() const { return touch_.phase; }
    void setPhase(TouchPhase p) { touch_.phase = p; }
    platform::Vec2 position() const { return touch_.position; }
    void setPosition(platform::Vec2 p) { touch_.position = p; }
    // Kept beside the record, not in it, so setting it leaves position() as it was.
    platform::Vec2 rawPosition() const { return rawPosition_; }
    void setRawPosition(platform::Vec2 p) { rawPosition_ = p; }
    platform::Vec2 deltaPosition() const { return touch_.deltaPosition; }
    void setDeltaPosition(platform::Vec2 d) { touch_.deltaPosition = d; }
    double deltaTime() const { return touch_.deltaTime; }
    void setDeltaTime(double t) { touch_.deltaTime = t; }
    int tapCount() const { return touch_.tapCount; }
    void setTapCount(int c) { touch_.tapCount = c; }
    int fingerId() const { return touch_.fingerId; }
    void setFingerId(int id) { touch_.fingerId = id; }

    TouchRecord Begin(int setFingerId);
    TouchRecord Update(bool simulatePinch);
    TouchRecord End();
    TouchRecord CreateEmpty();

    platform::Vec2 lastPosition;

private:
    platform::Vec2 mouse(bool mirrored) const;
    TouchRecord touch_;
    platform::Vec2 rawPosition_;
};

} // namespace talvero
