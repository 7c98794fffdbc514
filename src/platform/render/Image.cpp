/*
 * Builds pixel buffers and copies rectangles out of them as RGB. A read goes from readRectRgb() to
 * viewRect(), which clips the bottom-left rectangle and finds its top row, and then to toRgb(),
 * which drops alpha. The view borrows the source's pixels, so nothing is copied before toRgb().
 */
#include "platform/render/Image.h"

#include <algorithm>

namespace platform::render {

// Negative sizes become 0, since a negative int converted to size_t would ask for a huge buffer.
RgbaImage::RgbaImage(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
    : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(size_t(width) * height * 4);
    fill(r, g, b, a);
}

void RgbaImage::fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
}

RgbImage::RgbImage(int w, int h) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(size_t(width) * height * 3);
}

IRect clipRect(IRect r, int width, int height) {
    // 64-bit so a huge w or h near INT_MAX cannot overflow x + w.
    const long long x0 = std::max<long long>(r.x, 0);
    const long long y0 = std::max<long long>(r.y, 0);
    // For x = -5, w = 20 and width = 100 the span is 0 to 15, so the part cut off on the left also
    // shortens the width.
    const long long x1 = std::min<long long>((long long)r.x + r.w, width);
    const long long y1 = std::min<long long>((long long)r.y + r.h, height);
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

RgbaView viewRect(const RgbaImage& src, IRect rect) {
    // In an image 100 high, y = 10 and h = 20 give top screen row 29, which is memory row 70.
    const IRect c = clipRect(rect, src.width, src.height);
    if (c.empty() || src.pixels.size() < size_t(src.width) * size_t(src.height) * 4)
        return {};
    // Row 0 of the view is the top row of the rectangle, i.e. screen row c.y + c.h - 1.
    return {c.w, c.h, src.at(c.x, c.y + c.h - 1), size_t(src.width) * 4};
}

RgbImage toRgb(const RgbaView& view) {
    if (view.empty())
        return {};
    RgbImage out(view.width, view.height);
    for (int row = 0; row < view.height; ++row) {
        const uint8_t* s = view.row(row);
        // The output is packed while the source steps by its stride, so both row starts are worked
        // out anew for each row.
        uint8_t* d = &out.pixels[size_t(row) * view.width * 3];
        for (int i = 0; i < view.width; ++i) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            s += 4;
            d += 3;
        }
    }
    return out;
}

RgbImage readRectRgb(const RgbaImage& src, int x, int y, int w, int h) {
    return toRgb(viewRect(src, {x, y, w, h}));
}

} // namespace platform::render
