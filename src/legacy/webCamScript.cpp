/*
 * Turns the gyroscope on where the device has one, then starts the camera picture on its plane
 * without asking for camera access.
 */
#include "legacy/webCamScript.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace talvero {

void webCamScript::beforeFirstFrame() {
    auto& in = engine().input();
    if (in.gyroSupported)
        in.gyroEnabled = true;
    else
        platform::log::debug("NoGyro present!!! Customization wouldn't be the same");
    webCameraTexture =
        captures_.start(engine(), webCameraPlane, {.askAccess = false, .placeOnPhone = true});
}

} // namespace talvero
