/*
 * Supplies the table that makes the shared environment menu the uPVC window menu: its texts, the
 * category and product flags, the key stored on leaving and the six rows. The class's handlers
 * pass a row to the shared click code, which sets the row's room flag and loads its scene.
 * Bedroom, bathroom, kitchen and drawing room load the same scene, so the flag is what tells them
 * apart.
 */
#include "customise/menus/CustomiseMenu.h"

namespace talvero {

using S = Statics_NonDestructables;

const EnvironmentMenuTable& CustomiseMenu::menuTable() {
    // Static because the base class keeps a reference to the table for the menu's whole life.
    static const EnvironmentMenuTable table{
        .title = "Choose Your Space",
        .subtitle = "uPVC Windows",
        .isUPVCCategory = true,
        .isWindowSelected = true,
        .isDoorSelected = false,
        .productFlag = &S::_isWindowSelected,
        .returnKey = "fromwindow",
        .classStatic = &customiseMenu,
        .buttons =
            {
                .bedroom = {.caption = "Bedroom",
                            .roomFlag = &S::_BedroomSelected,
                            .scene = "New_AllComplete Customise 1"},
                .bathroom = {.caption = "Bathroom",
                             .roomFlag = &S::_BathroomSelected,
                             .scene = "New_AllComplete Customise 1"},
                .kitchen = {.caption = "Kitchen",
                            .roomFlag = &S::_KitchenSelected,
                            .scene = "New_AllComplete Customise 1"},
                .drawingRoom = {.caption = "Drawing Room",
                                .roomFlag = &S::_DrawingRoomSelected,
                                .scene = "New_AllComplete Customise 1"},
                .balcony = {.caption = "Balcony",
                            .roomFlag = &S::_BalconySelected,
                            .scene = "New_AllComplete CustomiseBal"},
                .liveView = {.caption = "Live View",
                             .roomFlag = &S::_LiveviewSelected,
                             .scene = "NewLiveViewSelection 1"},
            },
    };
    return table;
}

} // namespace talvero
