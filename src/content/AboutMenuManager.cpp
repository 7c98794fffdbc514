/*
 * Turns button presses into scene changes: a handler passes a fixed scene name to the engine and
 * keeps no state of its own. The names are plain strings that the compiler can't check, so a
 * renamed scene must be changed here as well.
 */
#include "content/AboutMenuManager.h"

#include "platform/core/Engine.h"

namespace talvero {

void AboutMenuManager::onAboutTalveroClicked() {
    engine().loadScene("AboutTal");
}
void AboutMenuManager::onUpvcClicked() {
    engine().loadScene("UpvcDet");
}
void AboutMenuManager::onUpvcBenClicked() {
    engine().loadScene("UpvcBen");
}
void AboutMenuManager::onwindowTypesClicked() {
    engine().loadScene("WindowVisualisation");
}
// The body is empty, but the method must exist because the menu's button table binds it.
void AboutMenuManager::onDoorTypesClicked() {}
void AboutMenuManager::onDealerNetworkClicked() {
    engine().loadScene("DealerNetwork");
}
void AboutMenuManager::onContactFormClicked() {
    engine().loadScene("ContactForm");
}
void AboutMenuManager::onInnovationsClicked() {
    engine().loadScene("Innovations");
}
void AboutMenuManager::onAwardsAccreditionsClicked() {
    engine().loadScene("Awards");
}
void AboutMenuManager::onGreenWindowsClicked() {
    engine().loadScene("GreenWindows");
}
void AboutMenuManager::onInfraSerClicked() {
    engine().loadScene("Infra");
}
void AboutMenuManager::onProductVidsClicked() {
    engine().loadScene("Vids");
}
void AboutMenuManager::onBackFromAboutTal() {
    engine().loadScene("Menu");
}
// Despite its name this serves an ordinary entry of the button list; the page's back button is
// bound to onBackFromAboutTal.
void AboutMenuManager::onBackButtonClicked() {
    engine().loadScene("AboutTalvero");
}

} // namespace talvero
