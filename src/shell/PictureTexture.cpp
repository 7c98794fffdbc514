/*
 * Decodes image bytes into a separate result first and moves its pixels into the texture once
 * decoding has succeeded, which spares a copy of the buffer.
 */
#include "shell/PictureTexture.h"

#include "platform/render/ImageDecode.h"

namespace talvero {

bool textureFromBytes(std::span<const std::uint8_t> bytes, platform::Texture& texture,
                      std::string& error) {
    auto decoded = platform::render::decodeImage(bytes);
    if (!decoded.ok()) {
        error = decoded.error;
        return false;
    }
    texture.assign(decoded.image.width, decoded.image.height, std::move(decoded.image.pixels));
    return true;
}

} // namespace talvero
