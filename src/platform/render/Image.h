#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::render {

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Integer rectangle in screen pixels: origin bottom-left, y up (x, y is the bottom-left corner).
struct IRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const IRect&, const IRect&) = default;
};

// Float rectangle in screen pixels, same convention as IRect.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

// Images are stored top row first (row 0 in memory is the TOP of the picture), as PNG and the
// window want them. Screen coordinates everywhere else are bottom-left with y up, so screen row
// y lives in memory row (height - 1 - y); use the helpers below rather than indexing by hand.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4, top row first

    RgbaImage() = default;
    RgbaImage(int w, int h, uint8_t r = 0, uint8_t g = 0, uint8_t b = 0, uint8_t a = 255);
    bool empty() const { return width <= 0 || height <= 0; }
    // Pixel at screen coordinates (bottom-left origin); no bounds check.
    uint8_t* at(int x, int y) { return &pixels[(size_t(height - 1 - y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const {
        return &pixels[(size_t(height - 1 - y) * width + x) * 4];
    }
    void fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 3, top row first

    RgbImage() = default;
    RgbImage(int w, int h);
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &pixels[(size_t(height - 1 - y) * width + x) * 3]; }
    const uint8_t* at(int x, int y) const {
        return &pixels[(size_t(height - 1 - y) * width + x) * 3];
    }
};

// Read-only view of RGBA pixels laid out like RgbaImage (top row first, tightly packed), so
// textures held elsewhere can be drawn without a copy.
struct ImageView {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;

    ImageView() = default;
    ImageView(int w, int h, const uint8_t* p) : width(w), height(h), pixels(p) {}
    ImageView(const RgbaImage& img) // NOLINT: implicit on purpose
        : width(img.width), height(img.height),
          pixels(img.pixels.size() >= size_t(img.width) * size_t(img.height) * 4 && !img.empty()
                     ? img.pixels.data()
                     : nullptr) {}
    ImageView(const RgbaImage* img) : ImageView(img ? ImageView(*img) : ImageView()) {} // NOLINT
    bool usable() const { return pixels && width > 0 && height > 0; }
};

// RGBA pixels of a rectangle read in place: top row first, `stride` bytes from one row to the
// next. It points into the image it was taken from and is valid while that image is unchanged.
struct RgbaView {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;
    size_t stride = 0;

    bool empty() const { return width <= 0 || height <= 0 || !pixels; }
    const uint8_t* row(int fromTop) const { return pixels + size_t(fromTop) * stride; }
};

// Clips a rectangle (bottom-left coordinates) to an image of the given size.
IRect clipRect(IRect r, int width, int height);

// The rectangle (bottom-left coordinates) of the image, clipped to it, without a copy. An empty
// intersection gives an empty view.
RgbaView viewRect(const RgbaImage& src, IRect rect);

// The view's pixels as a packed RGB image (alpha dropped).
RgbImage toRgb(const RgbaView& view);

// Reads the rectangle whose bottom-left corner is (x, y) in bottom-left-origin pixels, clipped to
// the image, into an RGB image (alpha dropped). An empty intersection gives an empty image.
RgbImage readRectRgb(const RgbaImage& src, int x, int y, int w, int h);

} // namespace platform::render
