#pragma once

#include "customise/common/steps/StepController.h"
#include "customise/common/steps/StepPanels.h"

#include <string>
#include <vector>

namespace platform {
class InputField;
} // namespace platform

namespace talvero::live {

class LiveBackground;

// What every customiser over the camera picture or a photo has alike: the step engine, the
// step panels and bars, the handlers of the model, finish, handle and glass steps (its first
// rows, in `Row` order), the background with its two buttons and the save name field.
class LiveCustomiser : public steps::StepController, public steps::StepPanels {
public:
    using Objects = std::vector<platform::SceneObject*>;

    // The model step is the window step of a window customiser, the door step of a door one.
    enum Row { windowRow, doorRow = windowRow, textureRow, handleRow, glassRow };

    std::string _customisedWindowCategory;
    Objects windowSelections; // the family buttons, all shown when the model step comes back

    // Background, save and share.
    LiveBackground* background = nullptr;
    platform::InputField* customisedDoorNameInput = nullptr;

    void WindowSelStep() { enter(windowRow); }
    void TextureSelStep() { enter(textureRow); }
    void HandleSelStep() { enter(handleRow); }
    void GlassSelStep() { enter(glassRow); }
    void FinaliseScreen() { finalise(); }
    void onforwardFromSelClick() { forward(windowRow); }
    void onbackFromWinSelClick() { back(windowRow); }
    void onForwardFromTextureSel() { forward(textureRow); }
    void onBackfromTextureSel() { back(textureRow); }
    void onforwardFromHandlesClick() { forward(handleRow); }
    void onBackfromHandlesSel() { back(handleRow); }
    void onforwardFromGlassClick() { forward(glassRow); }
    void onBackfromGlassSel() { back(glassRow); }

    // The background's camera and photo buttons.
    void LiveViewRender();
    void OnPressShowPicker();
};

} // namespace talvero::live
