/*
 * Supplies the uPVC door menu's table; its rows come from the shared door builder, which is given
 * the balcony scene first and the live-view scene second.
 */
#include "customise/menus/CustomiseMenuDoor.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenuDoor::menuTable() {
    // Static, since the base menu holds it by reference.
    static const EnvironmentMenuTable table{
        .title = "Choose Your Space",
        .subtitle = "uPVC Doors",
        .isUPVCCategory = true,
        .isWindowSelected = false,
        .isDoorSelected = true,
        .productFlag = &S::_isDoorSelected,
        .returnKey = "fromdoor",
        .classStatic = &customiseMenuDoor,
        .buttons =
            doorRooms("New_AllComplete CustomisePelvarDoor", "NewLiveViewSelectionDoorPelvar"),
    };
    return table;
}

} // namespace talvero
