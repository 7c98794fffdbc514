#pragma once

#include "platform/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform::render {

// Bounds for pictures from outside (downloads, gallery, camera): anything bigger is refused
// from its declared size, before any pixel memory is taken.
struct DecodeLimits {
    size_t maxFileBytes = 32u << 20;
    int maxWidth = 8192;
    int maxHeight = 8192;
    long long maxPixels = 40'000'000;
    // The box the picture is shown in, in pixels: a larger picture is decoded shrunk, keeping
    // its shape, to the smallest size that still covers the box. 0 leaves that side unbounded.
    int shownWidth = 0;
    int shownHeight = 0;
};

struct DecodeResult {
    RgbaImage image;   // empty on failure
    std::string error; // empty on success; a short reason the caller logs
    bool ok() const { return error.empty(); }
    static DecodeResult failure(std::string message);
};

// Decodes a PNG or JPEG held in memory into RGBA (top row first).
DecodeResult decodeImage(std::span<const uint8_t> bytes, const DecodeLimits& limits = {});

// Reads at most limits.maxFileBytes of the file (a longer file is refused) and decodes it.
DecodeResult decodeImageFile(const std::string& path, const DecodeLimits& limits = {});

// Why a picture declaring w x h pixels is refused under the limits; empty when it is not.
std::string sizeRefusal(long long w, long long h, const DecodeLimits& limits);

} // namespace platform::render
