#pragma once

#include "customise/common/finishes/FinishPanel.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Finish panel of the aluminium scenes. White Pristine doubles as the nothing-chosen finish
// of the door scenes; slim-line sliders start Diamond Grey and never take White Pristine.
class CustomizeSelectTexture_AL : public platform::Behaviour {
public:
    finish::Materials _textures; // Light Oak, Walnut, White Pristine, Champagne Gold, Diamond Grey
    finish::Objects _casement;
    finish::Objects _tiltTurn;
    finish::Objects _slider;
    finish::Objects _liftAndSlide;
    finish::Objects _slimLineSlider;
    finish::Objects _biFold;
    finish::Swatches _textureFrameImg; // 0-4

    void beforeFirstFrame() override { DefaultState(); }

    void OnLightOakClicked();
    void OnWalnutClicked();
    void OnWhitePristineClicked();
    void OnChampagneGoldClicked();
    void OnDiamondGreyClicked();
    void DefaultState();

private:
    void choose(const finish::Choice& choice);
};

} // namespace talvero
