#include "customise/menus/CustomiseMenuDoor.h"

namespace talvero {

using S = Statics_NonDestructables;

// Balcony and live view set the window flags: the door customisers read those.
const EnvironmentMenuTable& CustomiseMenuDoor::menuTable() {
    static const EnvironmentMenuTable table{
        "Choose Your Space",
        "uPVC Doors",
        true,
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
             "New_AllComplete CustomisePelvarDoor", false},
            {"onLiveViewClicked", "Live View", &S::_LiveviewSelected,
             "NewLiveViewSelectionDoorPelvar", false},
        }},
    };
    return table;
}

} // namespace talvero
