#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Turns its back to "Target_Billboard" once, staying upright.
class Bilboard : public platform::Behaviour {
public:
    platform::SceneObject* target = nullptr;
    void beforeFirstFrame() override;
};

} // namespace talvero
