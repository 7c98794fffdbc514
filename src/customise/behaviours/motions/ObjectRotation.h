#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// One degree about each axis, every frame.
class ObjectRotation : public platform::Behaviour {
public:
    void everyFrame() override;
};

} // namespace talvero
