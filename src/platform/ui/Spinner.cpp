/*
 * Shows a busy arc on an Image, worked out afresh each frame from the unscaled time since
 * enabling, so no error builds up between frames.
 */
#include "platform/ui/Spinner.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace platform {

void Spinner::onEnabled() {
    start_ = engine().unscaledTime();
    show(0);
}

void Spinner::everyFrame() {
    show(engine().unscaledTime() - start_);
}

void Spinner::show(double t) {
    auto* image = object().getComponent<Image>();
    if (!image || !(period > 0))
        return;
    image->kind = Image::Kind::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    // The arc grows clockwise; each sweep starts a quarter turn further on.
    const double sweeps = t / double(period);
    // With period 1.2, t = 3 is 2.5 sweeps: n is 2, the origin 2 and the fill 0.1 + 0.8 * 0.5 =
    // 0.5.
    const auto n = static_cast<long long>(std::floor(sweeps));
    image->fillClockwise = true;
    image->fillOrigin = int(((n % 4) + 4) % 4);
    image->setFillAmount(0.1f + 0.8f * float(sweeps - double(n)));
}

} // namespace platform
