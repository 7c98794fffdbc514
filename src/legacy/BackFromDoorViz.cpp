/*
 * Loads the older home scene when the back button is pressed.
 */
#include "legacy/BackFromDoorViz.h"

#include "legacy/LegacyScenes.h"
#include "platform/core/Engine.h"

namespace talvero {

void BackFromDoorViz::onBackButtonClicked() {
    engine().loadScene(kLegacyHomeScene);
}

} // namespace talvero
