#include "customise/menus/CustomiseMenu.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenu::menuTable() {
    static const EnvironmentMenuTable table{
        "Choose Your Space",
        "uPVC Windows",
        true,
        true,
        false,
        &S::_isWindowSelected,
        "fromwindow",
        &customiseMenu,
        {{
            {"onBedRoomClicked", "Bedroom", &S::_BedroomSelected, "New_AllComplete Customise 1",
             false},
            {"onBathRoomClicked", "Bathroom", &S::_BathroomSelected, "New_AllComplete Customise 1",
             false},
            {"onKitchenClicked", "Kitchen", &S::_KitchenSelected, "New_AllComplete Customise 1",
             false},
            {"onDrawingClicked", "Drawing Room", &S::_DrawingRoomSelected,
             "New_AllComplete Customise 1", false},
            {"onBalconyClicked", "Balcony", &S::_BalconySelected, "New_AllComplete CustomiseBal",
             false},
            {"onLiveViewClicked", "Live View", &S::_LiveviewSelected, "NewLiveViewSelection 1",
             false},
        }},
    };
    return table;
}

} // namespace talvero
