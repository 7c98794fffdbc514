/*
 * Decodes pictures from memory or from a file; both ways end in fromDecoded(), which makes the
 * texture or passes on the error.
 */
#include "platform/render/TextureLoad.h"

namespace platform {

namespace {
TextureResult fromDecoded(render::DecodeResult r, std::string name) {
    if (!r.ok())
        return {nullptr, std::move(r.error)};
    auto t = std::make_shared<Texture>(r.image.width, r.image.height, std::move(r.image.pixels),
                                       std::move(name));
    // A Texture starts with this off, so decoded pictures need it set.
    t->bilinear = true;
    return {std::move(t), {}};
}
} // namespace

TextureResult textureFromBytes(std::span<const uint8_t> bytes, std::string name,
                               const render::DecodeLimits& limits) {
    return fromDecoded(render::decodeImage(bytes, limits), std::move(name));
}

TextureResult textureFromFile(const std::string& path, const render::DecodeLimits& limits) {
    // The path also becomes the texture's name.
    return fromDecoded(render::decodeImageFile(path, limits), path);
}

} // namespace platform
