/*
 * Each frame derives the RectArea's width offset from its height offset, given a positive ratio.
 */
#include "platform/ui/AspectRatioFitter.h"

#include "platform/ui/RectArea.h"

namespace platform {

void AspectRatioFitter::everyFrame() {
    auto* r = object().getComponent<RectArea>();
    if (!r || aspectRatio <= 0)
        return;
    r->sizeOffset.x = r->sizeOffset.y * aspectRatio;
}

} // namespace platform
