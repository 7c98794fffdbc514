/*
 * Supplies the table that makes the shared environment menu the aluminium window menu. A pressed
 * row sets its room flag and loads its scene in the shared click code, and the four indoor rooms
 * share one scene, told apart by their flags. Unlike the other menus' tables, this one also marks
 * rows whose button is turned off once pressed.
 */
#include "customise/menus/CustomiseMenu_AL.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenu_AL::menuTable() {
    // The shared code turns a button off only if the row asks for it and the handler passes the
    // button. Balcony does neither: its row keeps the default false and its handler takes no
    // button, so the two must be changed together.
    static const EnvironmentMenuTable table{
        .title = "Choose Your Space",
        .subtitle = "Aluminium Windows",
        .isUPVCCategory = false,
        .isWindowSelected = true,
        .isDoorSelected = false,
        .productFlag = &S::_isWindowSelected,
        .returnKey = "fromwindow",
        .classStatic = &customiseMenu,
        .buttons =
            {
                .bedroom = {.caption = "Bedroom",
                            .roomFlag = &S::_BedroomSelected,
                            .scene = "New_AllComplete Customise_AL",
                            .disablesPressedButton = true},
                .bathroom = {.caption = "Bathroom",
                             .roomFlag = &S::_BathroomSelected,
                             .scene = "New_AllComplete Customise_AL",
                             .disablesPressedButton = true},
                .kitchen = {.caption = "Kitchen",
                            .roomFlag = &S::_KitchenSelected,
                            .scene = "New_AllComplete Customise_AL",
                            .disablesPressedButton = true},
                .drawingRoom = {.caption = "Drawing Room",
                                .roomFlag = &S::_DrawingRoomSelected,
                                .scene = "New_AllComplete Customise_AL",
                                .disablesPressedButton = true},
                .balcony = {.caption = "Balcony",
                            .roomFlag = &S::_BalconySelected,
                            .scene = "New_AllComplete Customise_AL"},
                .liveView = {.caption = "Live View",
                             .roomFlag = &S::_LiveviewSelected,
                             .scene = "NewLiveViewSelection_AL",
                             .disablesPressedButton = true},
            },
    };
    return table;
}

} // namespace talvero
