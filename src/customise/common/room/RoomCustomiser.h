#pragma once

#include "customise/common/room/RoomStepPanels.h"
#include "customise/common/room/WallColourChoice.h"
#include "customise/common/steps/StepController.h"

namespace talvero::room {

// What every customiser that starts on the wall colour step has alike: the step engine, the
// step panels and bars, the wall colour step and the handlers of the first five steps. Their
// rows come first in the customiser's table, in `Row` order.
class RoomCustomiser : public steps::StepController,
                       public RoomStepPanels,
                       public WallColourChoice {
public:
    // The model step is the window step of a window customiser, the door step of a door one.
    enum Row { wallColourRow, windowRow, doorRow = windowRow, textureRow, handleRow, glassRow };

    void initialScreen() { enter(wallColourRow); }
    void WindowSelStep() { enter(windowRow); }
    void TextureSelStep() { enter(textureRow); }
    void HandleSelStep() { enter(handleRow); }
    void GlassSelStep() { enter(glassRow); }
    void FinaliseScreen() { finalise(); }
    void onforwardFromColorClick() { forward(wallColourRow); }
    void onforwardFromSelClick() { forward(windowRow); }
    void onForwardFromTextureSel() { forward(textureRow); }
    void onforwardFromHandlesClick() { forward(handleRow); }
    void onforwardFromGlassClick() { forward(glassRow); }
    void onbackFromColorSelClick() { back(wallColourRow); }
    void onbackFromWinSelClick() { back(windowRow); }
    void onBackfromTextureSel() { back(textureRow); }
    void onBackfromHandlesSel() { back(handleRow); }
    void onBackfromGlassSel() { back(glassRow); }
};

} // namespace talvero::room
