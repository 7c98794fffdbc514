#pragma once

#include "platform/render/ImageDecode.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

struct TextureResult {
    std::shared_ptr<Texture> texture; // null on failure
    std::string error;                // a short reason the caller logs; empty on success
    bool ok() const { return texture != nullptr; }
};

// PNG or JPEG pictures (downloads, gallery picks) as textures, within the decoder's limits: a
// damaged, truncated or oversized picture gives an error, never a throw.
TextureResult textureFromBytes(std::span<const uint8_t> bytes, std::string name = {},
                               const render::DecodeLimits& limits = {});
TextureResult textureFromFile(const std::string& path, const render::DecodeLimits& limits = {});

} // namespace platform
