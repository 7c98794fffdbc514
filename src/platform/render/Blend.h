#pragma once

#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// Pixel helpers shared by the rasteriser and the text renderer.
namespace platform::render::blend {

inline uint8_t toByte(float v) {
    // Written as a comparison chain so NaN gives 0; +0.5 and truncation round half up.
    return v > 0.0f ? (v < 1.0f ? uint8_t(v * 255.0f + 0.5f) : uint8_t(255)) : uint8_t(0);
}

// Straight-alpha "over": src colour with coverage alpha a (0..255) onto dst.
inline void over(uint8_t* dst, int r, int g, int b, int a) {
    if (a <= 0)
        return;
    if (a >= 255) {
        dst[0] = uint8_t(r);
        dst[1] = uint8_t(g);
        dst[2] = uint8_t(b);
        dst[3] = 255;
        return;
    }
    const int inv = 255 - a;
    dst[0] = uint8_t((r * a + dst[0] * inv + 127) / 255);
    dst[1] = uint8_t((g * a + dst[1] * inv + 127) / 255);
    dst[2] = uint8_t((b * a + dst[2] * inv + 127) / 255);
    dst[3] = uint8_t(a + (dst[3] * inv + 127) / 255);
}

// One colour at coverage alpha a (0..255) over n pixels: the same bytes as over() on each pixel,
// with whole vectors of channels at a time and a plain fill when a is 255.
void overRow(uint8_t* dst, size_t n, int r, int g, int b, int a);

// n copies of one pixel, given as the four bytes it is in memory.
void fillRow(uint8_t* dst, size_t n, uint32_t word);

// Pixel range [x0, x1) x [y0, y1) covered by a float rectangle (pixel centres inside), clipped
// to the image and to an optional clip rectangle. Empty when x0 >= x1 or y0 >= y1.
struct Span {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

inline Span coveredPixels(float x, float y, float w, float h, int width, int height,
                          const IRect* clip) {
    // Clamped so NaN or huge values from a bad layout give an empty or bounded range.
    auto first = [](float v) {
        const double d = std::ceil(double(v) - 0.5);
        return !(d >= -1e8) ? -100000000 : d > 1e8 ? 100000000 : int(d);
    };
    Span s{std::max(first(x), 0), std::max(first(y), 0), std::min(first(x + w), width),
           std::min(first(y + h), height)};
    if (clip) {
        s.x0 = std::max(s.x0, clip->x);
        s.y0 = std::max(s.y0, clip->y);
        s.x1 = int(std::min<long long>(s.x1, (long long)clip->x + clip->w));
        s.y1 = int(std::min<long long>(s.y1, (long long)clip->y + clip->h));
    }
    return s;
}

} // namespace platform::render::blend
