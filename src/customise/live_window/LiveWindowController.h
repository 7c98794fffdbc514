#pragma once

#include "customise/common/choices/WindowCatalogueHandlers.h"
#include "customise/common/live/LiveCustomiser.h"
#include "customise/common/steps/ResetFamilyHandlers.h"

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace talvero::live_window {

// What the uPVC and the aluminium live window customisers share besides live::LiveCustomiser:
// the reset family, the families and models both offer and the zoom. A customiser derives from it
// through its journey edit handlers (steps::ModelToBarsEditHandlers) and fills `table` (its
// first four rows in `Row` order) in its constructor.
class LiveWindowController
    : public choices::WindowCatalogueHandlers<steps::ResetFamilyHandlers<live::LiveCustomiser>> {
public:
    bool _noHandleSelected = false;

    // Window step: the family buttons both have, with their styles.
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::Image *CasementImageBgStyle = nullptr, *CasementImageColor = nullptr;
    platform::Image *TiltTurnImageBgStyle = nullptr, *TiltTurnImageColor = nullptr;
    platform::Image *slidingImageBgStyle = nullptr, *slidingImageColor = nullptr;
    platform::TextLabel *CasementTextColor = nullptr, *TiltTurnTextColor = nullptr,
                        *slidingTextColor = nullptr;
    platform::SceneObject* _GyroScript = nullptr;

    // The live view has no camera to zoom: the zoom button schedules a call that does nothing.
    void onZoomClidked();
    void ZoomOut() {}
};

} // namespace talvero::live_window
