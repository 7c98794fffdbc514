#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Turns the object tagged "Player" against the phone's rotation rate, once a frame.
class GyroMove : public platform::Behaviour {
public:
    platform::SceneObject* player = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;
};

} // namespace talvero
