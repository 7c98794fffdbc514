/*
 * Declares a behaviour that keeps its object facing another.
 */
#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

class LookAtTarget : public platform::Behaviour {
public:
    // May be null.
    platform::SceneObject* target = nullptr;
    void everyFrame() override;
};

} // namespace talvero
