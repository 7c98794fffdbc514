/*
 * Clears the door and window flags on the scene-surviving choices object, then loads the home
 * menu, which happens even when that object is missing.
 */
#include "customise/common/navigation/close.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/Statics_NonDestructables.h"

namespace talvero {

void close::closetomenu() {
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_isDoorSelected = false;
        s->_isWindowSelected = false;
    } else {
        platform::log::error("close: no scene-surviving choices object");
    }
    engine().loadScene("Menu 1");
}

} // namespace talvero
