/*
 * Shows the live-view controls and plane, and starts a camera capture onto that plane when asked.
 * The controls appear before the first frame, but the camera starts only on a click.
 */
#include "legacy/CustomiseWindow1.h"

#include "legacy/SceneSwitches.h"
#include "platform/device/CameraCapture.h"
#include "platform/render/Texture.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"

namespace talvero {

void CustomiseWindow1::beforeFirstFrame() {
    showLiveView();
}

void CustomiseWindow1::showLiveView() {
    legacy::setEnabled(LiveView3DCan, true);
    legacy::setShown(planeBg, true);
    legacy::setShown(imgPlane, false);
}

void CustomiseWindow1::onLiveViewClicked() {
    showLiveView();
    LiveViewRender();
}

void CustomiseWindow1::LiveViewRender() {
    // The ratio comes from the capture's size before it starts, not from the size asked.
    captures_.start(engine(), planeBg,
                    {.askAccess = true, .placeOnPhone = true, .width = kWidth, .height = kHeight},
                    [this](platform::CameraCapture& c) {
                        // With no texture or a height of 0 the fitter keeps its ratio, which
                        // avoids a division by zero. A camera delivering 640 x 480 gives 1.33,
                        // although 1920 x 1080 (1.78) was asked for.
                        auto t = c.texture();
                        if (imageFitter && t && t->height() > 0)
                            imageFitter->aspectRatio = float(t->width()) / float(t->height());
                    });
}

void CustomiseWindow1::onbackfromLiveClicked() {
    legacy::setEnabled(LiveView3DCan, false);
}

} // namespace talvero
