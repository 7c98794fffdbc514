#pragma once

#include "customise/common/steps/StepController.h"
#include "customise/common/steps/StepPanels.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class InputField;
class TextLabel;
} // namespace platform

namespace talvero {

namespace live {
class LiveBackground;
}

namespace live_window {

// What the uPVC and the aluminium live window customisers share: the step panels and bars, the
// handlers of the window, finish, handle and glass steps and of their edits, the three families
// both offer, the zoom and the background's buttons. A customiser derives from it and fills
// `table` (its first four rows in `Row` order) in its constructor.
class LiveWindowController : public steps::StepController, public steps::StepPanels {
public:
    using Objects = std::vector<platform::SceneObject*>;

    enum Row { windowRow, textureRow, handleRow, glassRow };
    enum EditRow { windowEdit, textureEdit, handleEdit };

    bool _noHandleSelected = false;
    std::string _customisedWindowCategory;

    // Window step: the family buttons both have, with their styles.
    Objects windowSelections;
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::Image *CasementImageBgStyle = nullptr, *CasementImageColor = nullptr;
    platform::Image *TiltTurnImageBgStyle = nullptr, *TiltTurnImageColor = nullptr;
    platform::Image *slidingImageBgStyle = nullptr, *slidingImageColor = nullptr;
    platform::TextLabel *CasementTextColor = nullptr, *TiltTurnTextColor = nullptr,
                        *slidingTextColor = nullptr;
    platform::SceneObject* _GyroScript = nullptr;

    // Background, save and share.
    live::LiveBackground* background = nullptr;
    platform::InputField* customisedDoorNameInput = nullptr;

    // The steps both have.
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

    // Their journey edits.
    void onUpdatewindowname() { openEdit(windowEdit); }
    void updatewindowChange() { closeEdit(windowEdit); }
    void cancelwindowchange() { closeEdit(windowEdit); }
    void onUpdateTextureChange() { openEdit(textureEdit); }
    void onUpdatefromTexture() { closeEdit(textureEdit); }
    void onUpdateHandleChange() { openEdit(handleEdit); }
    void UpdateHandle() { closeEdit(handleEdit); }

    // The live view has no camera to zoom: the zoom button schedules a call that does nothing.
    void onZoomClidked();
    void ZoomOut() {}

    // Background.
    void LiveViewRender();
    void OnPressShowPicker();
};

} // namespace live_window

} // namespace talvero
