/*
 * Sends each side-menu entry to its scene through one helper that calls the engine's loadScene
 * directly, with no loader and no question first. The handlers hold no state of their own. The two
 * catalogue entries also set the product type the listing is opened for.
 */
#include "shell/SidePanelMenu.h"

#include "platform/core/Engine.h"
#include "services/Constants.h"

namespace talvero {

void SidePanelMenu::load(const char* scene) {
    engine().loadScene(scene);
}

void SidePanelMenu::onSidePanelAboutClicked() {
    load("AboutTalvero");
}
void SidePanelMenu::onSidePanelWindowClicked() {
    // Set before the load so that the value is in place when the scene changes; 1 goes with
    // windows and 2 with doors, as in MenuManager.
    Constant::Constants::product_type = 1;
    load("WindowListing");
}
void SidePanelMenu::onSidePanelDoorClicked() {
    Constant::Constants::product_type = 2;
    load("DoorListing");
}
void SidePanelMenu::onSidePanelLocateUsClicked() {
    load("LocateUs");
}
void SidePanelMenu::onSidePanelProvideVidClicked() {
    load("ProductVideos");
}
void SidePanelMenu::onSidePanelSiteReadyClicked() {
    load("SiteReadiness");
}
void SidePanelMenu::onSidePanelTriviaClicked() {
    load("Trivia");
}
void SidePanelMenu::onSidePanelContactUsClicked() {
    load("ContactUs");
}
void SidePanelMenu::onSidePanelPrivacyClicked() {
    load("PrivacyPolicy");
}
void SidePanelMenu::onSidePanelTermsClicked() {
    load("Terms");
}
void SidePanelMenu::onEditProfileClicked() {
    load("EditProfile");
}
void SidePanelMenu::onSavedDesigns() {
    load("SavedDesigns");
}
void SidePanelMenu::onUpvc() {
    load("WhatisUPVC");
}
void SidePanelMenu::onUpvcBen() {
    load("UpvcBenifits");
}
void SidePanelMenu::onInnovation() {
    load("Innovation");
}
void SidePanelMenu::onAwards() {
    load("AwardsAccredation");
}
void SidePanelMenu::onGreenwindows() {
    load("GreenWindow");
}
void SidePanelMenu::onService() {
    load("serviceinfra");
}

} // namespace talvero
