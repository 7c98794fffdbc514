#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Turns about its z axis; the rate is taken as degrees a second.
class Rotate : public platform::Behaviour {
public:
    float rotationsPerMinute = 0;
    void everyFrame() override;
};

} // namespace talvero
