#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Hands each of the frame's device touches to overridable callbacks by phase. The per-object
// callbacks (OnTouchBegan, ...) run only on objects that carry a UI image (wherever the touch
// is: there is no hit test); the *Anywhere ones run on every object.
class TouchLogicV2 : public platform::Behaviour {
public:
    // Finger id of the touch being dispatched.
    static int currTouch;

    // Finger id of the watched touch; 64 means none.
    int touch2Watch = 64;

    void everyFrame() override;
    virtual void OnNoTouches() {}
    virtual void OnTouchBegan();
    virtual void OnTouchEnded() {}
    virtual void OnTouchMoved() {}
    virtual void OnTouchStayed() {}
    virtual void OnTouchBeganAnywhere() {}
    virtual void OnTouchEndedAnywhere() {}
    virtual void OnTouchMovedAnywhere() {}
    virtual void OnTouchStayedAnywhere() {}
};

} // namespace talvero
