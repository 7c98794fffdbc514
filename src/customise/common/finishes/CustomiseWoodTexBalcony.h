#pragma once

#include "customise/common/finishes/FinishPanel.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Finish panel of the uPVC door scenes: door families, hinges, kitchen doors and internal
// doors. Keeps the door nothing-chosen marker set until a finish is chosen.
class CustomiseWoodTexBalcony : public platform::Behaviour {
public:
    finish::Materials Textures; // 0-6 the uPVC finishes
    finish::Objects CasementWood;
    finish::Objects SlideFoldWood;
    finish::Objects LiftSlideWood;
    finish::Objects SlidingWood;
    std::vector<platform::Renderer*> _HingeRenderer; // slot 0 finish, slot 1 hinge colour
    finish::Materials _materialColor;                // 1 with White Pristine, 0 with the others
    finish::Materials mats;                          // the list every hinge is given
    finish::Swatches TextureFrame;                   // 0-6; 0-3 also for the internal doors
    finish::Objects _InternalDoorsWood;
    finish::Materials _InternalDoorTextures; // 0-3

    void beforeFirstFrame() override;

    void onDarkOakClicked();
    void onLightOakClicked();
    void onWhitePristineClicked();
    void onMahagonyClicked();
    void onSilverBrushClicked();
    void onFlemishGoldClicked();
    void onWalnutClicked();

    void onDarkOakKitchenClicked();
    void onLightOakKitchenClicked();
    void onWhitePristineKitchenClicked();
    void onMahagonyKitchenClicked();
    void onSilverBrushKitchenClicked();
    void onFlemishGoldKitchenClicked();
    void onWalnutKitchenClicked();

    void onNaturalOakClicked();
    void onTeakClicked();
    void onWhiteOakClicked();
    void onWalnutDoorClicked();

private:
    void choose(const finish::Choice& choice);
};

} // namespace talvero
