#pragma once

#include "platform/render/ImageDecode.h"

namespace platform::render {

// The JPEG half of decodeImage (the bytes start with a JPEG marker and fit the file limit).
DecodeResult decodeJpeg(std::span<const uint8_t> bytes, const DecodeLimits& limits);

} // namespace platform::render
