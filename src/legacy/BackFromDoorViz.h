#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Back button of a door visualisation screen, to the older home screen.
class BackFromDoorViz : public platform::Behaviour {
public:
    void onBackButtonClicked();
};

} // namespace talvero
