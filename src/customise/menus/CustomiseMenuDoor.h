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

    void onBedRoomDoorClicked() { onEnvironmentClicked(menuTable().buttons.bedroom); }
    void onBathRoomDoorClicked() { onEnvironmentClicked(menuTable().buttons.bathroom); }
    void onKitchenDoorClicked() { onEnvironmentClicked(menuTable().buttons.kitchen); }
    void onDrawingRoomDoorClicked() { onEnvironmentClicked(menuTable().buttons.drawingRoom); }
    void onBalconyClicked() { onEnvironmentClicked(menuTable().buttons.balcony); }
    void onLiveViewClicked() { onEnvironmentClicked(menuTable().buttons.liveView); }
};

} // namespace talvero
