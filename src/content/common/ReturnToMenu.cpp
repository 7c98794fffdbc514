#include "content/common/ReturnToMenu.h"

#include "platform/io/StoredPreferences.h"
#include "shell/Statics_NonDestructables.h"

namespace talvero {

std::string menuCameFrom(platform::StoredPreferences& prefs) {
    auto* s = Statics_NonDestructables::inst.get();
    // An aluminium menu clears the uPVC flag when it opens, so it is the one to go back to.
    const bool upvc = s && s->_isUPVCCategory;
    if (prefs.getString("fromwindow") == "true") {
        prefs.setString("fromwindow", "false");
        return upvc ? "Live_MenuSel 1" : "Live_MenuSel_AL";
    }
    if (prefs.getString("fromdoor") == "true") {
        prefs.setString("fromdoor", "false");
        return upvc ? "Live_MenuSelDoor" : "Live_MenuSelDoor_AL";
    }
    return "Menu 1";
}

} // namespace talvero
