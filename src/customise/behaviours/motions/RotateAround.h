#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Orbits the point where Target was at start about the world up axis.
class RotateAround : public platform::Behaviour {
public:
    platform::SceneObject* Target = nullptr;
    float Speed = 1;
    platform::Vec3 m_TargetPosition;
    void beforeFirstFrame() override;
    void everyFrame() override;
};

} // namespace talvero
