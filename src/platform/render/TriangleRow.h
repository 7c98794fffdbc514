#pragma once

#include "platform/render/Blend.h"
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// The per-row inner loop of fillTriangle, with whole vectors of pixels per step. Every lane does
// the scalar loop's float operations in the same order, so the pixels are the same on every
// SIMD target and on none.
namespace platform::render {

// What fillTriangle works out once per triangle. Edge k runs from e0[k] and is opposite vertex k.
struct TriangleSetup {
    float e0x[3];
    bool own[3]; // pixels exactly on the edge belong to the triangle
    float invArea;
    float z[3];
    bool textured;
    float invW[3], uw[3], vw[3];
    int flat[4];   // untextured colour as bytes
    float base[4]; // material colour x light
    const SurfaceMaterial* material;
};

namespace triangle {

inline float wrap01(float v) {
    const float f = v - std::floor(v);
    return f >= 1.0f ? 0.0f : f; // floor of tiny negatives can round up to 1
}

inline int wrapIndex(float t, int n) {
    if (!std::isfinite(t))
        return 0;
    return std::min(int(wrap01(t) * float(n)), n - 1);
}

inline const uint8_t* texel(const ImageView& img, int x, int yFromBottom) {
    return &img.pixels[(size_t(img.height - 1 - yFromBottom) * img.width + x) * 4];
}

// A covered pixel that passed the depth test, with its perspective-correct texture coordinates.
inline void shadeTextured(const TriangleSetup& t, float u, float v, float z, uint8_t* px,
                          float* dz) {
    const SurfaceMaterial& m = *t.material;
    const ImageView& tex = m.texture;
    const uint8_t* s = texel(tex, wrapIndex(u * m.scaleU + m.offsetU, tex.width),
                             wrapIndex(v * m.scaleV + m.offsetV, tex.height));
    int col[4];
    for (int k = 0; k < 4; ++k)
        col[k] = blend::toByte(t.base[k] * (float(s[k]) * (1.0f / 255.0f)));
    if (col[3] == 0)
        return;
    if (col[3] == 255)
        *dz = z;
    blend::over(px, col[0], col[1], col[2], col[3]);
}

// One pixel at a time: the reference the vector loop matches, and its row tail.
inline void fillPixels(const TriangleSetup& t, const float rowTerm[3], const float slope[3], int xs,
                       int xe, uint8_t* px, float* dz) {
    for (int x = xs; x < xe; ++x, px += 4, ++dz) {
        const float pxc = float(x) + 0.5f;
        const float w0 = rowTerm[0] - slope[0] * (pxc - t.e0x[0]);
        const float w1 = rowTerm[1] - slope[1] * (pxc - t.e0x[1]);
        const float w2 = rowTerm[2] - slope[2] * (pxc - t.e0x[2]);
        if (w0 < 0 || w1 < 0 || w2 < 0 || (w0 == 0 && !t.own[0]) || (w1 == 0 && !t.own[1]) ||
            (w2 == 0 && !t.own[2]))
            continue;
        const float l0 = w0 * t.invArea, l1 = w1 * t.invArea, l2 = w2 * t.invArea;
        const float z = l0 * t.z[0] + l1 * t.z[1] + l2 * t.z[2];
        if (!(z < *dz))
            continue;
        if (!t.textured) {
            if (t.flat[3] == 255) {
                *dz = z;
                px[0] = uint8_t(t.flat[0]);
                px[1] = uint8_t(t.flat[1]);
                px[2] = uint8_t(t.flat[2]);
                px[3] = 255;
            } else {
                blend::over(px, t.flat[0], t.flat[1], t.flat[2], t.flat[3]);
            }
            continue;
        }
        const float q = l0 * t.invW[0] + l1 * t.invW[1] + l2 * t.invW[2];
        const float u = (l0 * t.uw[0] + l1 * t.uw[1] + l2 * t.uw[2]) / q;
        const float v = (l0 * t.vw[0] + l1 * t.vw[1] + l2 * t.vw[2]) / q;
        shadeTextured(t, u, v, z, px, dz);
    }
}

// Pixels xs..xe-1 of one row: px and dz point at pixel xs. rowTerm and slope give edge k's
// value at pixel centre p as rowTerm[k] - slope[k] * (p - e0x[k]).
void fillRow(const TriangleSetup& t, const float rowTerm[3], const float slope[3], int xs, int xe,
             uint8_t* px, float* dz);

// One row for fillRows, as fillRow takes it.
struct RowJob {
    float rowTerm[3];
    int xs, xe;
    uint8_t* px;
    float* dz;
};

// fillRow on each row, with the triangle's constants worked out once.
void fillRows(const TriangleSetup& t, const float slope[3], const RowJob* jobs, size_t count);

} // namespace triangle
} // namespace platform::render
