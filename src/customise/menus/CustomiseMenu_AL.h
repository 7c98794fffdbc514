#pragma once

#include "customise/menus/EnvironmentMenu.h"

namespace talvero {

class CustomiseMenu_AL : public EnvironmentMenu {
public:
    // False from each start of the menu; true once it was left for the contact form or the
    // profile.
    static inline bool customiseMenu = false;
    static const EnvironmentMenuTable& menuTable();

    CustomiseMenu_AL() : EnvironmentMenu(menuTable()) {}

    // Every room and live-view handler gets the pressed button, which it turns off.
    void onBedRoomClicked(platform::Button* button) {
        onEnvironmentClicked(menuTable().buttons.bedroom, button);
    }
    void onBathRoomClicked(platform::Button* button) {
        onEnvironmentClicked(menuTable().buttons.bathroom, button);
    }
    void onKitchenClicked(platform::Button* button) {
        onEnvironmentClicked(menuTable().buttons.kitchen, button);
    }
    void onDrawingClicked(platform::Button* button) {
        onEnvironmentClicked(menuTable().buttons.drawingRoom, button);
    }
    void onBalconyClicked() { onEnvironmentClicked(menuTable().buttons.balcony); }
    void onLiveViewClicked(platform::Button* button) {
        onEnvironmentClicked(menuTable().buttons.liveView, button);
    }
};

} // namespace talvero
