#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Drives an animation's speed from the gesture framework's swipe speed, in steps.
class swipeSpeedUpdate : public platform::Behaviour {
public:
    float swipeSpeedAnimChange = 0;
    float speed = 0;
    platform::Animator* test_Anim = nullptr;

    void everyFrame() override;

private:
    platform::Routine PlayAnim();
};

} // namespace talvero
