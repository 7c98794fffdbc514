#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Goes back and forth between two points.
class AutoMove : public platform::Behaviour {
public:
    float Speed = 1;
    platform::SceneObject* PointStart = nullptr;
    platform::SceneObject* PointEnd = nullptr;
    void beforeFirstFrame() override;
    void everyFrame() override;
};

} // namespace talvero
