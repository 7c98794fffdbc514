#include "platform/render/Raster.h"

#include "platform/render/Blend.h"
#include "platform/render/Parallel.h"
#include "platform/render/TriangleRow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::render {
namespace {

using triangle::texel;

// Edge function: twice the signed area of (a, b, p); positive when p is left of a->b.
float edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Pixels exactly on an edge belong to the triangle only for its left and top edges, so
// triangles sharing an edge draw each pixel once. For counter-clockwise (y up) winding a left
// edge runs downwards and a top edge runs in -x.
bool ownsEdge(float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    return dy < 0 || (dy == 0 && dx < 0);
}

// Runs fn(y0, y1) over row ranges; large areas are split into bands filled in parallel. Each
// row is written by one band only, so the result is the same as one pass.
template <typename Fn> void forRowBands(const blend::Span& s, Fn fn) {
    const long long area = (long long)(s.x1 - s.x0) * (s.y1 - s.y0);
    const int rows = s.y1 - s.y0;
    if (area < 200'000 || rows < 64 || insideParallelFor()) {
        fn(s.y0, s.y1);
        return;
    }
    const int bands = defaultThreads();
    parallelFor(size_t(bands), bands, [&](size_t i) {
        fn(s.y0 + rows * int(i) / bands, s.y0 + rows * (int(i) + 1) / bands);
    });
}

// One colour over every pixel of the span.
void fillSpan(RgbaImage& target, const blend::Span& s, int r, int g, int b, int a) {
    forRowBands(s, [&](int y0, int y1) {
        // Whole rows lie one after another in memory (the top one first): one call for all.
        if (s.x0 == 0 && s.x1 == target.width) {
            blend::overRow(target.at(0, y1 - 1), size_t(target.width) * size_t(y1 - y0), r, g, b,
                           a);
            return;
        }
        for (int y = y0; y < y1; ++y)
            blend::overRow(target.at(s.x0, y), size_t(s.x1 - s.x0), r, g, b, a);
    });
}

} // namespace

DepthBuffer::DepthBuffer(int w, int h) : width(std::max(w, 0)), height(std::max(h, 0)) {
    depth.resize(size_t(width) * height);
    clear();
}

void DepthBuffer::holdRows(int w, int first, int rows) {
    width = std::max(w, 0);
    height = std::max(rows, 0);
    firstRow = first;
    depth.assign(size_t(width) * size_t(height), std::numeric_limits<float>::infinity());
}

void DepthBuffer::clear(float value) {
    std::fill(depth.begin(), depth.end(), value);
}

Rgba lambertLight(const float n[3], const float l[3], Rgba lightColour, float intensity,
                  Rgba ambient) {
    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const float ll = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
    float d = 0;
    if (nl > 0 && ll > 0)
        d = std::max(0.0f, (n[0] * l[0] + n[1] * l[1] + n[2] * l[2]) / (nl * ll));
    const float k = d * intensity;
    return {ambient.r + lightColour.r * k, ambient.g + lightColour.g * k,
            ambient.b + lightColour.b * k, 1.0f};
}

void fillTriangle(RgbaImage& target, DepthBuffer& depth, const RasterVertex& a0,
                  const RasterVertex& b0, const RasterVertex& c0, const SurfaceMaterial& m,
                  Rgba light, const IRect* clip) {
    if (target.empty() || depth.width != target.width)
        return;
    const RasterVertex* v[3] = {&a0, &b0, &c0};
    float area = edge(a0.x, a0.y, b0.x, b0.y, c0.x, c0.y);
    if (!(std::fabs(area) > 0) || !std::isfinite(area))
        return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    const RasterVertex &a = *v[0], &b = *v[1], &c = *v[2];
    for (const RasterVertex* p : v)
        if (!std::isfinite(p->z) || !std::isfinite(p->w) || p->w == 0)
            return;

    blend::Span span = blend::coveredPixels(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                                            std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}),
                                            std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}),
                                            target.width, target.height, clip);
    span.y0 = std::max(span.y0, depth.firstRow);
    span.y1 = std::min(span.y1, depth.firstRow + depth.height);
    if (span.empty())
        return;

    // Edges as (start, end) pairs: edge k is opposite vertex k.
    const RasterVertex* e0[3] = {&b, &c, &a};
    const RasterVertex* e1[3] = {&c, &a, &b};
    TriangleSetup setup;
    for (int k = 0; k < 3; ++k) {
        setup.e0x[k] = e0[k]->x;
        setup.own[k] = ownsEdge(e0[k]->x, e0[k]->y, e1[k]->x, e1[k]->y);
    }
    setup.textured = m.texture.usable();
    setup.z[0] = a.z;
    setup.z[1] = b.z;
    setup.z[2] = c.z;
    const RasterVertex* abc[3] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
        setup.invW[k] = 1.0f / abc[k]->w;
        setup.uw[k] = abc[k]->u * setup.invW[k];
        setup.vw[k] = abc[k]->v * setup.invW[k];
    }
    setup.base[0] = m.colour.r * light.r;
    setup.base[1] = m.colour.g * light.g;
    setup.base[2] = m.colour.b * light.b;
    setup.base[3] = m.colour.a * light.a;
    for (int k = 0; k < 4; ++k)
        setup.flat[k] = blend::toByte(setup.base[k]);
    if (!setup.textured && setup.flat[3] == 0)
        return;
    setup.invArea = 1.0f / area;
    setup.material = &m;

    // Edge value at px is rowTerm - slope * (px - e0.x), the same arithmetic as edge().
    float slope[3];
    for (int k = 0; k < 3; ++k)
        slope[k] = e1[k]->y - e0[k]->y;
    constexpr int kJobs = 64;
    triangle::RowJob jobs[kJobs];
    int queued = 0;
    for (int y = span.y0; y < span.y1; ++y) {
        const float py = float(y) + 0.5f;
        triangle::RowJob& job = jobs[queued];
        float xlo = float(span.x0), xhi = float(span.x1);
        for (int k = 0; k < 3; ++k) {
            job.rowTerm[k] = (e1[k]->x - e0[k]->x) * (py - e0[k]->y);
            // Narrow the row to where this edge can be non-negative (widened by a pixel; the
            // exact test decides).
            if (slope[k] > 0)
                xhi = std::min(xhi, e0[k]->x + job.rowTerm[k] / slope[k] + 1.0f);
            else if (slope[k] < 0)
                xlo = std::max(xlo, e0[k]->x + job.rowTerm[k] / slope[k] - 1.0f);
            else if (job.rowTerm[k] < 0)
                xhi = xlo; // horizontal edge with the row outside
        }
        if (!(xlo < xhi))
            continue;
        job.xs = std::max(span.x0, int(std::floor(xlo)));
        job.xe = std::min(span.x1, int(std::ceil(xhi)));
        if (job.xs >= job.xe)
            continue;
        job.px = target.at(job.xs, y);
        job.dz = &depth.at(job.xs, y);
        if (++queued == kJobs) {
            triangle::fillRows(setup, slope, jobs, size_t(queued));
            queued = 0;
        }
    }
    triangle::fillRows(setup, slope, jobs, size_t(queued));
}

void fillRect(RgbaImage& target, Rect r, Rgba colour, const IRect* clip) {
    const blend::Span s =
        blend::coveredPixels(r.x, r.y, r.w, r.h, target.width, target.height, clip);
    const int a = blend::toByte(colour.a);
    if (s.empty() || a == 0)
        return;
    fillSpan(target, s, blend::toByte(colour.r), blend::toByte(colour.g), blend::toByte(colour.b),
             a);
}

namespace {

// Whether the point (s, t) of the unit rectangle is inside the shown part of a fill.
bool insideFill(const ImageDraw& d, float s, float t) {
    const float amount = d.fillAmount;
    switch (d.fillMethod) {
    case FillMethod::None:
        return true;
    case FillMethod::Horizontal:
        return d.fillOrigin == 1 ? s >= 1.0f - amount : s <= amount;
    case FillMethod::Vertical:
        return d.fillOrigin == 1 ? t >= 1.0f - amount : t <= amount;
    case FillMethod::Radial360: {
        const float dx = s - 0.5f, dy = t - 0.5f;
        // Angle counter-clockwise from +x, then measured from the origin's direction.
        static const float startAngle[4] = {-std::numbers::pi_v<float> / 2, 0.0f,
                                            std::numbers::pi_v<float> / 2,
                                            std::numbers::pi_v<float>};
        float angle = std::atan2(dy, dx) - startAngle[std::clamp(d.fillOrigin, 0, 3)];
        if (d.clockwise)
            angle = -angle;
        const float twoPi = 2 * std::numbers::pi_v<float>;
        angle = std::fmod(angle, twoPi);
        if (angle < 0)
            angle += twoPi;
        return angle <= amount * twoPi;
    }
    }
    return true;
}

void sampleBilinear(const ImageView& t, float u, float v, float out[4]) {
    // Clamped at the edges: a stretched UI image should not bleed its opposite border.
    const float fx = std::clamp(u * float(t.width) - 0.5f, 0.0f, float(t.width - 1));
    const float fy = std::clamp(v * float(t.height) - 0.5f, 0.0f, float(t.height - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, t.width - 1), y1 = std::min(y0 + 1, t.height - 1);
    const float ax = fx - float(x0), ay = fy - float(y0);
    const uint8_t* p00 = texel(t, x0, y0);
    const uint8_t* p10 = texel(t, x1, y0);
    const uint8_t* p01 = texel(t, x0, y1);
    const uint8_t* p11 = texel(t, x1, y1);
    for (int k = 0; k < 4; ++k) {
        const float bottom = float(p00[k]) + (float(p10[k]) - float(p00[k])) * ax;
        const float top = float(p01[k]) + (float(p11[k]) - float(p01[k])) * ax;
        out[k] = (bottom + (top - bottom) * ay) / 255.0f;
    }
}

// A one-texel source drawn whole over a sane rectangle: the samplers cannot vary across it.
bool uniformSource(const ImageView& src, const Rect& r, const ImageDraw& d) {
    auto sane = [](float v) { return std::fabs(v) < 1e6f; };
    return src.width == 1 && src.height == 1 && d.fillMethod == FillMethod::None && r.w >= 1 &&
           r.h >= 1 && sane(r.x) && sane(r.y) && sane(r.w) && sane(r.h) && sane(d.uv.x) &&
           sane(d.uv.y) && sane(d.uv.w) && sane(d.uv.h);
}

} // namespace

void drawImage(RgbaImage& target, const ImageView& src, Rect r, const ImageDraw& d,
               const IRect* clip) {
    if (!src.usable() || !(r.w > 0) || !(r.h > 0))
        return;
    if (d.fillMethod != FillMethod::None && !(d.fillAmount > 0))
        return;
    // Every sample's alpha is at most the tint's, so a tint that rounds to 0 changes nothing.
    if (blend::toByte(d.tint.a) == 0)
        return;
    const blend::Span s =
        blend::coveredPixels(r.x, r.y, r.w, r.h, target.width, target.height, clip);
    if (s.empty())
        return;
    if (uniformSource(src, r, d)) {
        // Both samplers give the one texel as it is, so every pixel gets the same colour.
        const uint8_t* q = src.pixels;
        fillSpan(target, s, blend::toByte(float(q[0]) / 255.0f * d.tint.r),
                 blend::toByte(float(q[1]) / 255.0f * d.tint.g),
                 blend::toByte(float(q[2]) / 255.0f * d.tint.b),
                 blend::toByte(float(q[3]) / 255.0f * d.tint.a));
        return;
    }
    forRowBands(s, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const float t = (float(y) + 0.5f - r.y) / r.h;
            uint8_t* p = target.at(s.x0, y);
            for (int x = s.x0; x < s.x1; ++x, p += 4) {
                const float sx = (float(x) + 0.5f - r.x) / r.w;
                if (!insideFill(d, sx, t))
                    continue;
                const float u = d.uv.x + sx * d.uv.w;
                const float v = d.uv.y + t * d.uv.h;
                float c[4];
                if (d.sampling == Sampling::Bilinear) {
                    sampleBilinear(src, u, v, c);
                } else {
                    const int tx =
                        std::clamp(int(std::floor(u * float(src.width))), 0, src.width - 1);
                    const int ty =
                        std::clamp(int(std::floor(v * float(src.height))), 0, src.height - 1);
                    const uint8_t* q = texel(src, tx, ty);
                    for (int k = 0; k < 4; ++k)
                        c[k] = float(q[k]) / 255.0f;
                }
                blend::over(p, blend::toByte(c[0] * d.tint.r), blend::toByte(c[1] * d.tint.g),
                            blend::toByte(c[2] * d.tint.b), blend::toByte(c[3] * d.tint.a));
            }
        }
    });
}

namespace {
// The source scaled to fit inside the box (or to cover it with `fill`), centred; an empty
// source or box gives its centre.
Rect centredScaled(float srcWidth, float srcHeight, Rect box, bool fill) {
    if (!(srcWidth > 0) || !(srcHeight > 0) || !(box.w > 0) || !(box.h > 0))
        return {box.x + box.w / 2, box.y + box.h / 2, 0, 0};
    const float kw = box.w / srcWidth, kh = box.h / srcHeight;
    const float k = fill ? std::max(kw, kh) : std::min(kw, kh);
    const float w = srcWidth * k, h = srcHeight * k;
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}
} // namespace

Rect aspectFit(float srcWidth, float srcHeight, Rect box) {
    return centredScaled(srcWidth, srcHeight, box, false);
}

Rect aspectFill(float srcWidth, float srcHeight, Rect box) {
    return centredScaled(srcWidth, srcHeight, box, true);
}

} // namespace platform::render
