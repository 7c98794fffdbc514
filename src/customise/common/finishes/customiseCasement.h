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

    void onDarkOakClicked() { choose(0); }
    void onLightOakClicked() { choose(1); }
    void onWhitePristineClicked() { choose(2); }
    void onMahagonyClicked() { choose(3); }
    void onSilverBrushClicked() { choose(4); }
    void onFlemishGoldClicked() { choose(5); }
    void onWalnutClicked() { choose(6); }
    void OnChampagneGoldClicked() { choose(7); }
    void OnDiamondGreyClicked() { choose(8); }
    void defaultState() { choose(9); }

private:
    void choose(size_t row);
};

} // namespace talvero
