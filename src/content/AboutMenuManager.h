#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// The older about menu: each button opens one of the older information scenes.
class AboutMenuManager : public platform::Behaviour {
public:
    void onAboutTalveroClicked();
    void onUpvcClicked();
    void onUpvcBenClicked();
    void onwindowTypesClicked();
    // Door types were never offered here; the button stays on this screen.
    void onDoorTypesClicked();
    void onDealerNetworkClicked();
    void onContactFormClicked();
    void onInnovationsClicked();
    void onAwardsAccreditionsClicked();
    void onGreenWindowsClicked();
    void onInfraSerClicked();
    void onProductVidsClicked();
    void onBackFromAboutTal();
    void onBackButtonClicked();
};

} // namespace talvero
