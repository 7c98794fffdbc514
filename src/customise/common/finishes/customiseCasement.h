#pragma once

#include "customise/common/finishes/FinishPanel.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Finish panel of the uPVC window families; the scene fills the arrays.
class customiseCasement : public platform::Behaviour {
public:
    finish::Materials Textures; // 0-6 the uPVC finishes, 7 Champagne Gold, 8 Diamond Grey
    finish::Objects wood;
    finish::Objects tiltTurnWood;
    finish::Objects CombWood;
    finish::Objects VillaWood;
    finish::Objects SlidingWood;
    finish::Swatches TextureFrame; // 0-6

    void onDarkOakClicked();
    void onLightOakClicked();
    void onWhitePristineClicked();
    void onMahagonyClicked();
    void onSilverBrushClicked();
    void onFlemishGoldClicked();
    void onWalnutClicked();
    void OnChampagneGoldClicked();
    void OnDiamondGreyClicked();
    void defaultState();

private:
    void choose(const finish::Choice& choice);
};

} // namespace talvero
