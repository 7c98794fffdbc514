/*
 * Declares a component with one argument-free handler per menu entry, so that addSidePanelMenu can
 * bind them from a table of captions. They all end in the private load, the one place where this
 * menu leaves its scene.
 */
#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// A side menu whose items leave at once for their scene.
class SidePanelMenu : public platform::Behaviour {
public:
    void onSidePanelAboutClicked();
    void onSidePanelWindowClicked();
    void onSidePanelDoorClicked();
    void onSidePanelLocateUsClicked();
    void onSidePanelProvideVidClicked();
    void onSidePanelSiteReadyClicked();
    void onSidePanelTriviaClicked();
    void onSidePanelContactUsClicked();
    void onSidePanelPrivacyClicked();
    void onSidePanelTermsClicked();
    void onEditProfileClicked();
    void onSavedDesigns();
    void onUpvc();
    void onUpvcBen();
    void onInnovation();
    void onAwards();
    void onGreenwindows();
    void onService();

private:
    void load(const char* scene);
};

} // namespace talvero
