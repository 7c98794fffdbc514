#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Two buttons of the older home screen: the window in the camera picture and the second
// visualise screen.
class Menu : public platform::Behaviour {
public:
    void onArClicked();
    void onVisualiseClicked();
};

} // namespace talvero
