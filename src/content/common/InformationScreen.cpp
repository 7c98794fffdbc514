/*
 * Turns button presses on the information screens into scene loads and switches the side menu's
 * two objects on and off as a pair.
 */
#include "content/common/InformationScreen.h"

#include "platform/core/Engine.h"

namespace talvero {

namespace {
void setActive(platform::SceneObject* o, bool on) {
    // The panel fields start as null, so a screen that leaves them unset can still run the menu
    // handlers.
    if (o)
        o->setActive(on);
}
} // namespace

void InformationScreen::goHome() {
    engine().loadScene("Menu 1");
}

bool InformationScreen::backKeyDown() {
    return engine().input().getKeyDown("back");
}

void InformationScreen::hideSideMenu() {
    setActive(RightPanel, false);
    setActive(closePanel, false);
}

void InformationScreen::onBackPressed() {
    goHome();
}

void InformationScreen::onRightButton() {
    setActive(closePanel, true);
    setActive(RightPanel, true);
}

void InformationScreen::onClosePanelClicked() {
    setActive(closePanel, false);
    setActive(RightPanel, false);
}

void InformationScreen::onAboutTalveroClicked() {
    engine().loadScene("AboutTalvero");
}
void InformationScreen::onwhatisUpvc() {
    engine().loadScene("WhatisUPVC");
}
void InformationScreen::onBenefitsofupvc() {
    // This string is the key the scene is loaded by, so the spelling here and in the handlers
    // below can't be tidied without renaming the scene as well.
    engine().loadScene("UpvcBenifits");
}
void InformationScreen::onInnovations() {
    engine().loadScene("Innovation");
}
void InformationScreen::onAwards() {
    engine().loadScene("AwardsAccredation");
}
void InformationScreen::onGreen() {
    engine().loadScene("GreenWindow");
}
void InformationScreen::onservice() {
    engine().loadScene("serviceinfra");
}

} // namespace talvero
