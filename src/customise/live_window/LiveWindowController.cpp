#include "customise/live_window/LiveWindowController.h"

#include "customise/common/live/LiveBackground.h"

namespace talvero::live_window {

void LiveWindowController::onZoomClidked() {
    callLater(&LiveWindowController::ZoomOut, 3);
}

void LiveWindowController::LiveViewRender() {
    if (background)
        background->LiveViewRender();
}

void LiveWindowController::OnPressShowPicker() {
    if (background)
        background->OnPressShowPicker();
}

} // namespace talvero::live_window
