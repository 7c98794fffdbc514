/*
 * The zoom button schedules ZoomOut, whose body is empty.
 */
#include "customise/live_window/LiveWindowController.h"

namespace talvero::live_window {

void LiveWindowController::onZoomClidked() {
    callLater(&LiveWindowController::ZoomOut, 3);
}

} // namespace talvero::live_window
