#pragma once

#include "customise/common/finishes/FinishPanel.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Finish panel of one set of window parts: the seven uPVC finishes, no swatches.
class customiseTiltTurn : public platform::Behaviour {
public:
    finish::Materials Textures; // 0-6
    finish::Objects wood;

    void onDarkOakClicked() { choose(0); }
    void onLightOakClicked() { choose(1); }
    void onWhitePristineClicked() { choose(2); }
    void onMahagonyClicked() { choose(3); }
    void onSilverBrushClicked() { choose(4); }
    void onFlemishGoldClicked() { choose(5); }
    void onWalnutClicked() { choose(6); }

private:
    void choose(int material);
};

} // namespace talvero
