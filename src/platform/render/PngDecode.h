#pragma once

#include "platform/render/ImageDecode.h"

namespace platform::render {

// The PNG half of decodeImage (the bytes start with the PNG signature and fit the file limit).
DecodeResult decodePng(std::span<const uint8_t> bytes, const DecodeLimits& limits);

} // namespace platform::render
