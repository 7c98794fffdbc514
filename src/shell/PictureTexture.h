#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <span>
#include <string>

namespace talvero {

// Decodes a downloaded PNG or JPEG into `texture`; on failure the texture is left as it was
// and the reason is written to `error`.
bool textureFromBytes(std::span<const std::uint8_t> bytes, platform::Texture& texture,
                      std::string& error);

} // namespace talvero
