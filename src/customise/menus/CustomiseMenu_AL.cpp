#include "customise/menus/CustomiseMenu_AL.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenu_AL::menuTable() {
    static const EnvironmentMenuTable table{
        "Choose Your Space",
        "Aluminium Windows",
        false,
        true,
        false,
        &S::_isWindowSelected,
        "fromwindow",
        &customiseMenu,
        {{
            {"onBedRoomClicked", "Bedroom", &S::_BedroomSelected, "New_AllComplete Customise_AL",
             true},
            {"onBathRoomClicked", "Bathroom", &S::_BathroomSelected, "New_AllComplete Customise_AL",
             true},
            {"onKitchenClicked", "Kitchen", &S::_KitchenSelected, "New_AllComplete Customise_AL",
             true},
            {"onDrawingClicked", "Drawing Room", &S::_DrawingRoomSelected,
             "New_AllComplete Customise_AL", true},
            {"onBalconyClicked", "Balcony", &S::_BalconySelected, "New_AllComplete Customise_AL",
             false},
            {"onLiveViewClicked", "Live View", &S::_LiveviewSelected, "NewLiveViewSelection_AL",
             true},
        }},
    };
    return table;
}

} // namespace talvero
