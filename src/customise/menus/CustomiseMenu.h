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

    void onBedRoomClicked() { onEnvironmentClicked(menuTable().buttons.bedroom); }
    void onBathRoomClicked() { onEnvironmentClicked(menuTable().buttons.bathroom); }
    void onKitchenClicked() { onEnvironmentClicked(menuTable().buttons.kitchen); }
    void onDrawingClicked() { onEnvironmentClicked(menuTable().buttons.drawingRoom); }
    void onBalconyClicked() { onEnvironmentClicked(menuTable().buttons.balcony); }
    void onLiveViewClicked() { onEnvironmentClicked(menuTable().buttons.liveView); }
};

} // namespace talvero
