#pragma once

#include "customise/menus/EnvironmentMenu.h"

namespace talvero {

class CustomiseMenuDoor : public EnvironmentMenu {
public:
    // False from each start of the menu; true once it was left for the contact form or the
    // profile.
    static inline bool customiseMenuDoor = false;
    static const EnvironmentMenuTable& menuTable();

    CustomiseMenuDoor() : EnvironmentMenu(menuTable()) {}

    void onBedRoomDoorClicked() { onEnvironmentClicked(0); }
    void onBathRoomDoorClicked() { onEnvironmentClicked(1); }
    void onKitchenDoorClicked() { onEnvironmentClicked(2); }
    void onDrawingRoomDoorClicked() { onEnvironmentClicked(3); }
    void onBalconyClicked() { onEnvironmentClicked(4); }
    void onLiveViewClicked() { onEnvironmentClicked(5); }
};

} // namespace talvero
