#include "customise/common/navigation/windowVisualisation.h"

#include "customise/menus/CustomiseMenu.h"
#include "platform/core/Engine.h"

namespace talvero {

void windowVisualisation::onBackFromWindowVisualisation() {
    // Back to the window menu only when that menu was left for the contact form or profile.
    engine().loadScene(CustomiseMenu::customiseMenu ? "Live_MenuSel 1" : "Menu 1");
}

} // namespace talvero
