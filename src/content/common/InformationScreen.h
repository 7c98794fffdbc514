#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// What the maker's information screens share: the back button to the home menu and the side
// menu that jumps between the pages and card lists.
class InformationScreen : public platform::Behaviour {
public:
    platform::SceneObject* RightPanel = nullptr;
    platform::SceneObject* closePanel = nullptr;

    void onBackPressed();
    void onRightButton();
    void onClosePanelClicked();
    void onAboutTalveroClicked();
    void onwhatisUpvc();
    void onBenefitsofupvc();
    void onInnovations();
    void onAwards();
    void onGreen();
    void onservice();

protected:
    // The side menu starts hidden.
    void hideSideMenu();
    // The back key went down in this frame (once per press).
    bool backKeyDown();
    void goHome();
};

} // namespace talvero
