#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Kept for the scenes that bind its buttons; the live view is reached through the menus.
class CustomisemenuLive : public platform::Behaviour {
public:
    void onLiveButtonClicked() {}
    void onLiveMneuClicked() {}
};

} // namespace talvero
