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

    void onDarkOakClicked() { choose(0); }
    void onLightOakClicked() { choose(1); }
    void onWhitePristineClicked() { choose(2); }
    void onMahagonyClicked() { choose(3); }
    void onSilverBrushClicked() { choose(4); }
    void onFlemishGoldClicked() { choose(5); }
    void onWalnutClicked() { choose(6); }

    void onDarkOakKitchenClicked() { choose(7); }
    void onLightOakKitchenClicked() { choose(8); }
    void onWhitePristineKitchenClicked() { choose(9); }
    void onMahagonyKitchenClicked() { choose(10); }
    void onSilverBrushKitchenClicked() { choose(11); }
    void onFlemishGoldKitchenClicked() { choose(12); }
    void onWalnutKitchenClicked() { choose(13); }

    void onNaturalOakClicked() { choose(14); }
    void onTeakClicked() { choose(15); }
    void onWhiteOakClicked() { choose(16); }
    void onWalnutDoorClicked() { choose(17); }

private:
    void choose(size_t row);
};

} // namespace talvero
