#pragma once

#include "platform/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::render {

// Row filter of the encoder. Up is the default: on both photos and flat UI frames it gives
// nearly the adaptive size at a fraction of the cost.
enum class PngFilter { None, Sub, Up, Adaptive };

struct PngOptions {
    int level = 1; // deflate level 1..9; 1 is our run coder, 2..9 zlib's levels
    PngFilter filter = PngFilter::Up;
    // Threads for filtering and compressing (0: the machine's, at most 8). The bytes written
    // are the same for any count: the image is split into row chunks by size alone.
    int threads = 0;
    // An RGBA image whose alpha is 255 everywhere is written as RGB: the same picture to every
    // reader, and a quarter less data to compress (frames are opaque).
    bool dropOpaqueAlpha = true;
    // RGBA written as RGB whatever its alpha: pictures of the screen, which is seen opaque.
    bool dropAlpha = false;
};

// Encodes 8-bit RGB (channels 3) or RGBA (channels 4) pixels, top row first, `stride` bytes a
// row (0 means tightly packed). Returns an empty vector for bad arguments.
std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int channels,
                               size_t stride = 0, const PngOptions& options = {});
std::vector<uint8_t> encodePng(const RgbImage& image, const PngOptions& options = {});
std::vector<uint8_t> encodePng(const RgbaImage& image, const PngOptions& options = {});
std::vector<uint8_t> encodePng(const RgbaView& view, const PngOptions& options = {});

} // namespace platform::render
