#pragma once

#include "customise/common/finishes/FinishPanel.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Finish panel of one set of window parts: the seven uPVC finishes, no swatches.
class customiseTiltTurn : public platform::Behaviour {
public:
    finish::Materials Textures; // 0-6
    finish::Objects wood;

    void onDarkOakClicked();
    void onLightOakClicked();
    void onWhitePristineClicked();
    void onMahagonyClicked();
    void onSilverBrushClicked();
    void onFlemishGoldClicked();
    void onWalnutClicked();

private:
    void choose(const finish::Choice& choice);
};

} // namespace talvero
