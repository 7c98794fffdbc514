/*
 * Loads the scene for each of the pop-up menu's two buttons.
 */
#include "legacy/Menu.h"

#include "platform/core/Engine.h"

namespace talvero {

void Menu::onArClicked() {
    engine().loadScene("ARW");
}

void Menu::onVisualiseClicked() {
    engine().loadScene("Visualise 1");
}

} // namespace talvero
