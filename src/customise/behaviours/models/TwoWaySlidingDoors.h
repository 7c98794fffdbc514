#pragma once

#include "platform/core/SceneObject.h"

namespace talvero::Quillmoor {

// Slides the two leaves of a sliding door out and back in with the V key.
class TwoWaySlidingDoors : public platform::Behaviour {
public:
    float slideInTransform1 = -0.216f;
    float slideOutTransform1 = 0.535f;
    float slideInTransform2 = -0.969f;
    float slideOutTransform2 = -1.722f;
    platform::SceneObject* target = nullptr;
    float smooth = 2;
    bool slide1 = false;
    bool slide2 = false;

    void beforeFirstFrame() override;
    void everyFrame() override;
};

} // namespace talvero::Quillmoor
