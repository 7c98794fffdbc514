#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Back button of the window visualisation screen.
class windowVisualisation : public platform::Behaviour {
public:
    void onBackFromWindowVisualisation();
};

} // namespace talvero
