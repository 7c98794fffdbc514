#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace platform {

// A whole texture (a downloaded or picked picture) in a rectangle.
class PictureView : public Graphic {
public:
    enum class Fit { Stretch, FitInside, Cover };
    std::shared_ptr<Texture> texture;
    Fit fit = Fit::Stretch;
    // Part of the texture shown, in 0..1 texture coordinates (x, y, w, h).
    ScreenRect uvRect{0, 0, 1, 1};

    // Screen rectangle the texture covers after fitting its aspect ratio (Cover may exceed
    // the object's rectangle; the renderer clips to screenRect()).
    ScreenRect displayRect() const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<PictureView>(*this);
    }
};

} // namespace platform
