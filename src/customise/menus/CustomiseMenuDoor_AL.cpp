#include "customise/menus/CustomiseMenuDoor_AL.h"

namespace talvero {

using S = Statics_NonDestructables;

// Balcony and live view set the window flags: the door customisers read those.
const EnvironmentMenuTable& CustomiseMenuDoor_AL::menuTable() {
    static const EnvironmentMenuTable table{
        "Choose Your Space",
        "Aluminium Doors",
        false,
        false,
        true,
        &S::_isDoorSelected,
        "fromdoor",
        &customiseMenuDoor,
        {{
            {"onBedRoomDoorClicked", "Bedroom", &S::_BedroomSelectedDoor,
             "New_AllComplete Customise DoorsEnv", false},
            {"onBathRoomDoorClicked", "Bathroom", &S::_BathroomSelectedDoor,
             "New_AllComplete Customise DoorsEnv", false},
            {"onKitchenDoorClicked", "Kitchen", &S::_KitchenSelectedDoor,
             "New_AllComplete Customise DoorsEnv", false},
            {"onDrawingRoomDoorClicked", "Drawing Room", &S::_DrawingRoomSelectedDoor,
             "New_AllComplete Customise DoorsEnv", false},
            {"onBalconyClicked", "Balcony", &S::_BalconySelected,
             "New_AllComplete_CustomiseBalconyDoor_AL", false},
            {"onLiveViewClicked", "Live View", &S::_LiveviewSelected,
             "NewLiveViewSelectionDoorPelvar_AL", false},
        }},
    };
    return table;
}

} // namespace talvero
