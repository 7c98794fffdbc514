#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

#include <optional>

namespace platform {

// A sprite (or a plain colour when there is none) in a rectangle; filled images show only
// fillAmount of it, cut by the fill method.
class Image : public Graphic {
public:
    enum class Kind { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    std::optional<Sprite> sprite;
    Kind kind = Kind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);

    Image() = default;
    explicit Image(Color c) { color = c; }

    // Rectangle of a linear fill (the whole rect for radial fills or unfilled images).
    ScreenRect filledRect() const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Image>(*this);
    }

private:
    float fillAmount_ = 1;
};

} // namespace platform
