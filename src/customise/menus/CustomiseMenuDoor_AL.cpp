/*
 * Supplies the aluminium door menu's table, which has the uPVC door menu's product flags and
 * return key but a false category flag and its own balcony and live-view scenes.
 */
#include "customise/menus/CustomiseMenuDoor_AL.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenuDoor_AL::menuTable() {
    // The base menu keeps a reference to this object.
    static const EnvironmentMenuTable table{
        .title = "Choose Your Space",
        .subtitle = "Aluminium Doors",
        .isUPVCCategory = false,
        .isWindowSelected = false,
        .isDoorSelected = true,
        .productFlag = &S::_isDoorSelected,
        .returnKey = "fromdoor",
        .classStatic = &customiseMenuDoor,
        .buttons = doorRooms("New_AllComplete_CustomiseBalconyDoor_AL",
                             "NewLiveViewSelectionDoorPelvar_AL"),
    };
    return table;
}

} // namespace talvero
