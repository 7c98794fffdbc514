#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Holds the animator of the door tagged "SlidingDoor" for its open button.
class SlidingDoor : public platform::Behaviour {
public:
    platform::Animator* _slidingDoor = nullptr;

    void beforeFirstFrame() override;
    // Bound to the open button; the door has no opening of its own yet.
    void onSlidingDoorOpenClicked() {}
};

} // namespace talvero
