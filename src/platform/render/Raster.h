#pragma once

#include "platform/render/Image.h"

#include <limits>
#include <vector>

// Software rasterising primitives. All coordinates are screen pixels with the origin at the
// bottom left and y up; pixel (x, y) covers [x, x+1) x [y, y+1) and is sampled at its centre.
namespace platform::render {

// Depths of the rows firstRow .. firstRow + height - 1 of a target as wide as the buffer: all of
// it, or one band, so that a band's depths can stay in the cache of the thread drawing it.
struct DepthBuffer {
    int width = 0;
    int height = 0;
    int firstRow = 0;
    std::vector<float> depth; // same layout as RgbaImage: top row first

    DepthBuffer() = default;
    DepthBuffer(int w, int h);
    // Holds rows [first, first + rows) of a target w wide, all at infinity.
    void holdRows(int w, int first, int rows);
    void clear(float value = std::numeric_limits<float>::infinity());
    float& at(int x, int y) { return depth[size_t(firstRow + height - 1 - y) * width + x]; }
    float at(int x, int y) const { return depth[size_t(firstRow + height - 1 - y) * width + x]; }
};

// A projected vertex: x, y in screen pixels, z the depth (smaller is nearer), w the clip-space w
// (1 for flat 2D use) so texture coordinates are interpolated with perspective.
struct RasterVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
    float u = 0;
    float v = 0;
};

// Texture coordinates have (0, 0) at the bottom left of the texture and wrap around.
struct SurfaceMaterial {
    Rgba colour{1, 1, 1, 1};
    ImageView texture{}; // sampled nearest, wrapped; none when empty
    float scaleU = 1;
    float scaleV = 1;
    float offsetU = 0;
    float offsetV = 0;
};

// Light factor of a face: ambient + colour * intensity * max(0, n . l), with l the direction
// towards the light. Vectors need not be normalised.
Rgba lambertLight(const float normal[3], const float towardsLight[3], Rgba lightColour,
                  float intensity, Rgba ambient);

// Fills a triangle of either winding with depth test (less) and depth write, on the rows the
// depth buffer holds. The surface colour is material colour x texture x light; a translucent
// result is blended and writes no depth.
void fillTriangle(RgbaImage& target, DepthBuffer& depth, const RasterVertex& a,
                  const RasterVertex& b, const RasterVertex& c, const SurfaceMaterial& material,
                  Rgba light = {1, 1, 1, 1}, const IRect* clip = nullptr);

// Alpha-blends a colour over the pixels whose centres lie in the rectangle.
void fillRect(RgbaImage& target, Rect rect, Rgba colour, const IRect* clip = nullptr);

enum class Sampling { Nearest, Bilinear };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Origin of a fill: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
struct ImageDraw {
    Rgba tint{1, 1, 1, 1};
    Sampling sampling = Sampling::Bilinear;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1; // 0..1 of the rectangle shown
    int fillOrigin = 0;
    bool clockwise = true; // Radial360 only
    Rect uv{0, 0, 1, 1};   // part of the source drawn (a sprite), in texture coordinates
};

// Draws src stretched over rect, tinted and alpha-blended, cut by the fill amount.
void drawImage(RgbaImage& target, const ImageView& src, Rect rect, const ImageDraw& draw = {},
               const IRect* clip = nullptr);

// Largest rectangle of the source's aspect inside box, centred (letterboxed).
Rect aspectFit(float srcWidth, float srcHeight, Rect box);
// Smallest rectangle of the source's aspect covering box, centred (cropped by a clip).
Rect aspectFill(float srcWidth, float srcHeight, Rect box);

} // namespace platform::render
