#include "customise/menus/CustomiseMenuDoor_AL.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenuDoor_AL::menuTable() {
    static const EnvironmentMenuTable table{
        .title = "Choose Your Space",
        .subtitle = "Aluminium Doors",
        .isUPVCCategory = false,
        .isWindowSelected = false,
        .isDoorSelected = true,
        .productFlag = &S::_isDoorSelected,
        .returnKey = "fromdoor",
        .classStatic = &customiseMenuDoor,
        .buttons =
            {
                .bedroom = {.caption = "Bedroom",
                            .roomFlag = &S::_BedroomSelectedDoor,
                            .scene = "New_AllComplete Customise DoorsEnv"},
                .bathroom = {.caption = "Bathroom",
                             .roomFlag = &S::_BathroomSelectedDoor,
                             .scene = "New_AllComplete Customise DoorsEnv"},
                .kitchen = {.caption = "Kitchen",
                            .roomFlag = &S::_KitchenSelectedDoor,
                            .scene = "New_AllComplete Customise DoorsEnv"},
                .drawingRoom = {.caption = "Drawing Room",
                                .roomFlag = &S::_DrawingRoomSelectedDoor,
                                .scene = "New_AllComplete Customise DoorsEnv"},
                .balcony = {.caption = "Balcony",
                            .roomFlag = &S::_BalconySelected,
                            .scene = "New_AllComplete_CustomiseBalconyDoor_AL"},
                .liveView = {.caption = "Live View",
                             .roomFlag = &S::_LiveviewSelected,
                             .scene = "NewLiveViewSelectionDoorPelvar_AL"},
            },
    };
    return table;
}

} // namespace talvero
