#pragma once

#include "customise/menus/EnvironmentMenu.h"

namespace talvero {

class CustomiseMenu : public EnvironmentMenu {
public:
    // False from each start of the menu; true once it was left for the contact form or the
    // profile.
    static inline bool customiseMenu = false;
    static const EnvironmentMenuTable& menuTable();

    CustomiseMenu() : EnvironmentMenu(menuTable()) {}

    void onBedRoomClicked() { onEnvironmentClicked(0); }
    void onBathRoomClicked() { onEnvironmentClicked(1); }
    void onKitchenClicked() { onEnvironmentClicked(2); }
    void onDrawingClicked() { onEnvironmentClicked(3); }
    void onBalconyClicked() { onEnvironmentClicked(4); }
    void onLiveViewClicked() { onEnvironmentClicked(5); }
};

} // namespace talvero
