/*
 * Builds a texture filled with one colour, ready to use as a material's picture.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

std::shared_ptr<Texture> Texture::solid(Color c, std::string name, int w, int h) {
    // Adding 0.5 rounds to nearest: 0.5 gives 128, and 2.0 is clamped to 255.
    auto to8 = [](float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = to8(c.r);
        px[i + 1] = to8(c.g);
        px[i + 2] = to8(c.b);
        px[i + 3] = to8(c.a);
    }
    return std::make_shared<Texture>(w, h, std::move(px), std::move(name));
}

} // namespace platform
