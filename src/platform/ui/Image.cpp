/*
 * Clamps an image's fill and derives, from the graphic's screen rectangle, the part a linear fill
 * covers and the area a fitted picture takes.
 */
#include "platform/ui/Image.h"

#include "platform/ui/PictureView.h"

#include <algorithm>

namespace platform {

void Image::setFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.f, 1.f);
}

ScreenRect Image::filledRect() const {
    ScreenRect r = screenRect();
    if (kind != Kind::Filled)
        return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.w * fillAmount_;
        // Origin 1 keeps the far edge fixed: x 10, width 200 and fill 0.25 give x 160, width 50.
        return {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.h};
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.h * fillAmount_;
        return {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.w, h};
    }
    return r;
}

ScreenRect PictureView::displayRect() const {
    ScreenRect r = screenRect();
    if (fit == Fit::Stretch || !texture || texture->width() <= 0 || texture->height() <= 0 ||
        r.empty())
        return r;
    float texAspect = (float(texture->width()) * uvRect.w) / (float(texture->height()) * uvRect.h);
    float rectAspect = r.w / r.h;
    // For a 2:1 texture in a 100x100 rectangle, FitInside gives 100x50 moved by 25 in y; the other
    // case gives 200x100, overhanging by 50 on both sides.
    bool widthBound = (fit == Fit::FitInside) == (texAspect > rectAspect);
    ScreenRect out = r;
    if (widthBound) {
        out.h = r.w / texAspect;
        out.y = r.y + (r.h - out.h) * 0.5f;
    } else {
        out.w = r.h * texAspect;
        out.x = r.x + (r.w - out.w) * 0.5f;
    }
    return out;
}

} // namespace platform
