#pragma once

#include "platform/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform::render {

// Bounds for pictures from outside (downloads, gallery, camera): anything bigger is refused
// before any pixel memory is taken.
struct DecodeLimits {
    size_t maxFileBytes = 32u << 20;
    int maxWidth = 8192;
    int maxHeight = 8192;
    long long maxPixels = 40'000'000;
};

struct DecodeResult {
    RgbaImage image;   // empty on failure
    std::string error; // empty on success; a short reason the caller logs
    bool ok() const { return error.empty(); }
};

// Decodes a PNG or JPEG held in memory into RGBA (top row first).
DecodeResult decodeImage(std::span<const uint8_t> bytes, const DecodeLimits& limits = {});

// Reads at most limits.maxFileBytes of the file (a longer file is refused) and decodes it.
DecodeResult decodeImageFile(const std::string& path, const DecodeLimits& limits = {});

} // namespace platform::render
