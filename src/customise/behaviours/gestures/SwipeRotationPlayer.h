#pragma once

#include "customise/behaviours/gestures/TouchLogicV2.h"

namespace talvero {

// Turns the watched finger's movement into the pitch and yaw of `player`.
class SwipeRotationPlayer : public TouchLogicV2 {
public:
    float rotateSpeed = 100.f;
    int invertPitch = 1;
    platform::Transform* player = nullptr;
    float pitch = 0;
    float yaw = 0;

    void beforeFirstFrame() override;
    void OnTouchBegan() override;
    void OnTouchMoved() override;
    void OnTouchEndedAnywhere() override;
};

} // namespace talvero
