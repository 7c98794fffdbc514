/*
 * Draws the engine's cameras, canvases and immediate list into one RGBA image on the CPU. For each
 * camera, renderers are taken to clip space, culled, clipped, lit per face and collected as screen
 * triangles, which are then filled in horizontal bands on several threads. Both parallel steps
 * keep the drawing order, since translucent surfaces rely on it. The finished picture stays in
 * frame_ until the next drawing overwrites it, and frameNumber_ with everDrawn_ tells whether it
 * belongs to the current engine frame.
 */
#include "platform/render/ScreenRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Blend.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasPass.h"
#include "platform/render/Font.h"
#include "platform/render/ImmediateDraw.h"
#include "platform/render/Light.h"
#include "platform/render/Parallel.h"
#include "platform/render/Raster.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneFade.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace platform {

namespace {

using render::DepthBuffer;
using render::IRect;
using render::RasterVertex;
using render::Rgba;
using render::RgbaImage;

Rgba rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Borrows the texture's pixels, so the texture must live, and its buffer stay in place, as long as
// the view is used. A null or empty texture, or one with fewer bytes than its size needs, gives an
// empty view.
render::ImageView viewOf(const Texture* t) {
    if (!t || t->width() <= 0 || t->height() <= 0 ||
        t->pixels().size() < size_t(t->width()) * size_t(t->height()) * 4)
        return {};
    return {t->width(), t->height(), t->pixels().data()};
}

// A vertex in clip space with its texture coordinates, for clipping at the near plane.
struct ClipVertex {
    Vec4 p;
    float u = 0, v = 0;
};

// Interpolates before the division by w, while position and texture coordinates still vary
// linearly along the edge.
ClipVertex lerpClip(const ClipVertex& a, const ClipVertex& b, float t) {
    return {{a.p.x + (b.p.x - a.p.x) * t, a.p.y + (b.p.y - a.p.y) * t, a.p.z + (b.p.z - a.p.z) * t,
             a.p.w + (b.p.w - a.p.w) * t},
            a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// Keeps the part of the triangle in front of the near plane (z + w >= 0); at most 4 vertices.
int clipNear(const ClipVertex in[3], ClipVertex out[4]) {
    // Walks the edges in order, so the winding survives. One vertex behind the plane leaves four
    // vertices, two leave three, and all three leave none.
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % 3];
        const float da = a.p.z + a.p.w, db = b.p.z + b.p.w;
        if (da >= 0)
            out[n++] = a;
        // The signs differ here, so da - db cannot be zero. With da = 3 and db = -1 the cut lies
        // at t = 0.75, where z + w is 0.
        if ((da >= 0) != (db >= 0))
            out[n++] = lerpClip(a, b, da / (da - db));
    }
    return n;
}

// Wholly outside one side of the view volume.
bool outsideFrustum(const Vec4& a, const Vec4& b, const Vec4& c) {
    // All three corners must lie beyond the same plane. A triangle whose corners are outside
    // different planes is kept, as it may still cross the view. Comparing with w needs no
    // division, so this works before near clipping.
    auto all = [&](auto test) { return test(a) && test(b) && test(c); };
    return all([](const Vec4& p) { return p.x > p.w; }) ||
           all([](const Vec4& p) { return p.x < -p.w; }) ||
           all([](const Vec4& p) { return p.y > p.w; }) ||
           all([](const Vec4& p) { return p.y < -p.w; }) ||
           all([](const Vec4& p) { return p.z > p.w; }) ||
           all([](const Vec4& p) { return p.z + p.w < 0; });
}

// The fractional rectangle positions the vertices, while clip limits which whole pixels may be
// written.
struct Viewport {
    float x, y, w, h;
    IRect clip;
};

// The camera's rectangle in a width x height target, and the whole pixels it covers.
Viewport viewportOf(const Camera& camera, int width, int height) {
    const ViewportRect v = camera.viewport;
    Viewport vp{
        v.x * float(width), v.y * float(height), v.w * float(width), v.h * float(height), {}};
    // Both edges are rounded and the size is their difference, so adjoining viewports neither
    // overlap nor leave a gap. In a target 101 wide, the left half covers pixels 0 to 50 and the
    // right half starts at 51 with width 50.
    const int x0 = int(std::lround(vp.x)), y0 = int(std::lround(vp.y));
    vp.clip = render::clipRect(
        {x0, y0, int(std::lround(vp.x + vp.w)) - x0, int(std::lround(vp.y + vp.h)) - y0}, width,
        height);
    return vp;
}

// Call this after clipNear(), because it divides by w. The range -1 to 1 is mapped onto the
// viewport: x = 1 with w = 2 is 0.5, which lands at 75 in a viewport 100 wide starting at 0. The
// undivided w goes along for perspective-correct texture coordinates.
RasterVertex toScreen(const ClipVertex& c, const Viewport& vp) {
    const float iw = 1.0f / c.p.w;
    return {vp.x + (c.p.x * iw * 0.5f + 0.5f) * vp.w,
            vp.y + (c.p.y * iw * 0.5f + 0.5f) * vp.h,
            c.p.z * iw,
            c.p.w,
            c.u,
            c.v};
}

// Twice the signed area. With y pointing up, (0,0), (0,1), (1,0) run clockwise and give -1.
float screenArea(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A copy of the lighting taken once per camera, so that all drawing tasks read the same values.
struct SceneLight {
    bool present = false;
    float towards[3] = {0, 0, 0};
    Rgba colour;
    float intensity = 0;
    Rgba ambient;
};

SceneLight sceneLight(Engine& engine) {
    SceneLight l;
    l.ambient = rgba(lighting(engine).ambient);
    // The first running light wins and the others are ignored. With none, present stays false and
    // lit faces get the ambient colour alone.
    for (auto* light : engine.findComponents<Light>()) {
        if (!light->isRunning())
            continue;
        const Vec3 d = light->direction();
        l.present = true;
        // Negated, because shading needs the direction from the surface to the light.
        l.towards[0] = -d.x;
        l.towards[1] = -d.y;
        l.towards[2] = -d.z;
        l.colour = rgba(light->colour);
        l.intensity = light->intensity;
        break;
    }
    return l;
}

// What one camera draws, in drawing order, ready for the rasteriser.
struct ScreenTriangle {
    RasterVertex a, b, c;
    // Index into the materials of the list that holds this triangle; joined() has to shift it when
    // lists are merged.
    uint32_t material;
    // One colour for the whole face, so shading is flat.
    Rgba light;
};
struct TriangleList {
    std::vector<render::SurfaceMaterial> materials;
    std::vector<ScreenTriangle> triangles;
    // Clip-space vertices of the renderer in hand, kept here so the next renderer of the run can
    // reuse the memory. Each run has its own list, so threads don't share it.
    std::vector<Vec4> clipScratch;
};

// Appends the visible triangles of one renderer to the list. The renderer must have a mesh, which
// drawCamera() checks beforehand.
void drawRenderer(const Renderer& r, const Mat4& viewProjection, const Viewport& vp,
                  const SceneLight& light, TriangleList& list) {
    auto& clipScratch = list.clipScratch;
    const Mesh& mesh = *r.mesh();
    const Mat4 model = r.transform().localToWorld();
    const Mat4 mvp = viewProjection * model;
    const Mat4 inv = model.inverse();
    // A mirrored object turns its faces inside out on screen.
    const float det =
        Vec3::dot(Vec3::cross(model.transformVector({1, 0, 0}), model.transformVector({0, 1, 0})),
                  model.transformVector({0, 0, 1}));
    // The determinant is the triple product of the transformed axes; a scale of (-1, 1, 1) gives
    // -1. The face culling below flips its test for such objects.
    const bool mirrored = det < 0;

    // Vertices are transformed once here, as several triangles usually share them.
    clipScratch.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 v = mesh.vertices[i];
        clipScratch[i] = mvp.transform({v.x, v.y, v.z, 1});
    }
    // Normals and texture coordinates count only when there is one per vertex. Otherwise the
    // normal comes from the face itself and the coordinates stay 0.
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const bool hasUvs = mesh.uvs.size() == mesh.vertices.size();

    for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
        auto material = r.materialForSubmesh(s);
        // A submesh without a material keeps these defaults and is lit.
        render::SurfaceMaterial sm;
        bool unlit = false;
        if (material) {
            sm.colour = rgba(material->colour);
            sm.texture = viewOf(material->mainTexture.get());
            sm.scaleU = material->textureScale.x;
            sm.scaleV = material->textureScale.y;
            sm.offsetU = material->textureOffset.x;
            sm.offsetV = material->textureOffset.y;
            unlit = material->unlit;
        }
        const auto materialIndex = uint32_t(list.materials.size());
        list.materials.push_back(sm);
        const auto& idx = mesh.submeshes[s];
        // An incomplete triple at the end is ignored: 7 indices give two triangles.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const uint32_t i0 = idx[t], i1 = idx[t + 1], i2 = idx[t + 2];
            // Tested before any lookup, so a bad index costs one triangle instead of a read
            // outside the arrays.
            if (i0 >= clipScratch.size() || i1 >= clipScratch.size() || i2 >= clipScratch.size())
                continue;
            if (outsideFrustum(clipScratch[i0], clipScratch[i1], clipScratch[i2]))
                continue;
            ClipVertex tri[3];
            const uint32_t ids[3] = {i0, i1, i2};
            for (int k = 0; k < 3; ++k) {
                tri[k].p = clipScratch[ids[k]];
                if (hasUvs) {
                    tri[k].u = mesh.uvs[ids[k]].x;
                    tri[k].v = mesh.uvs[ids[k]].y;
                }
            }
            ClipVertex poly[4];
            const int n = clipNear(tri, poly);
            if (n < 3)
                continue;
            RasterVertex sv[4];
            for (int k = 0; k < n; ++k)
                sv[k] = toScreen(poly[k], vp);
            // Front faces wind clockwise on screen (negative area).
            const float area = screenArea(sv[0], sv[1], sv[2]);
            // Both comparisons include zero, so triangles seen edge-on are dropped for mirrored
            // and plain objects alike. Three corners are enough for the test, because the clipped
            // polygon is flat and keeps its winding.
            if (mirrored ? area <= 0 : area >= 0)
                continue;

            Rgba lit{1, 1, 1, 1};
            if (!unlit) {
                Vec3 nrm;
                if (hasNormals) {
                    // The three vertex normals are summed for one direction per face; the sum does
                    // not have unit length.
                    const Vec3 on = mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2];
                    // Normals go through the inverse transpose so scaled objects shade right.
                    nrm = {inv.at(0, 0) * on.x + inv.at(1, 0) * on.y + inv.at(2, 0) * on.z,
                           inv.at(0, 1) * on.x + inv.at(1, 1) * on.y + inv.at(2, 1) * on.z,
                           inv.at(0, 2) * on.x + inv.at(1, 2) * on.y + inv.at(2, 2) * on.z};
                } else {
                    // Without usable normals, the cross product of two world-space edges serves as
                    // the face normal.
                    const Vec3 a = model.transformPoint(mesh.vertices[i0]);
                    nrm = Vec3::cross(model.transformPoint(mesh.vertices[i1]) - a,
                                      model.transformPoint(mesh.vertices[i2]) - a);
                }
                const float nv[3] = {nrm.x, nrm.y, nrm.z};
                lit = light.present ? render::lambertLight(nv, light.towards, light.colour,
                                                           light.intensity, light.ambient)
                                    : light.ambient;
                // Light must not change the opacity, which comes from the material and its
                // texture.
                lit.a = 1;
            }
            // Splits the polygon into a fan around its first vertex: four corners become 0,1,2 and
            // 0,2,3, both with the original winding.
            for (int k = 1; k + 1 < n; ++k)
                list.triangles.push_back({sv[0], sv[k], sv[k + 1], materialIndex, lit});
        }
    }
}

// The lists one after another, as one list.
TriangleList joined(std::vector<TriangleList>& lists) {
    // The lists are used up by this call: a single one is moved out rather than copied. No lists
    // at all give an empty one.
    if (lists.size() == 1)
        return std::move(lists[0]);
    TriangleList all;
    size_t materials = 0, triangles = 0;
    for (const TriangleList& l : lists) {
        materials += l.materials.size();
        triangles += l.triangles.size();
    }
    all.materials.reserve(materials);
    all.triangles.reserve(triangles);
    for (const TriangleList& l : lists) {
        const auto first = uint32_t(all.materials.size());
        all.materials.insert(all.materials.end(), l.materials.begin(), l.materials.end());
        for (ScreenTriangle t : l.triangles) {
            // Indices counted from the start of their own list. If 3 materials are already in,
            // index 1 becomes 4.
            t.material += first;
            all.triangles.push_back(t);
        }
    }
    return all;
}

// Rows of a band; fixed, so the split does not depend on the thread count.
constexpr int kBandRows = 32;

// Horizontal bands of the viewport are filled in parallel: each pixel belongs to one band and
// sees the triangles in the same order, so the picture does not depend on the thread count.
// `after` draws over each band once its triangles are in, while its rows are still in the cache.
void rasterise(const TriangleList& list, const IRect& clip, std::optional<uint32_t> clearColour,
               RgbaImage& out, int threads, const CanvasBandDraw& after) {
    // Rounded up, so a height of 100 gives four bands, the last with 4 rows.
    const int bands = (clip.h + kBandRows - 1) / kBandRows;
    if (bands <= 0)
        return;
    // Each band gets the triangles that can reach its rows, in drawing order, and a guess of
    // its cost (pixels of the triangles' boxes) so that the dearest bands start first and the
    // threads finish together.
    std::vector<std::vector<uint32_t>> binned(static_cast<size_t>(bands));
    // Every band starts with the cost of its own area, so one without triangles still counts.
    std::vector<double> cost(static_cast<size_t>(bands), double(clip.w) * kBandRows);
    for (size_t i = 0; i < list.triangles.size(); ++i) {
        const ScreenTriangle& t = list.triangles[i];
        const float lo = std::min({t.a.y, t.b.y, t.c.y}), hi = std::max({t.a.y, t.b.y, t.c.y});
        if (!(lo <= hi))
            continue; // not a number: would draw nothing
        // Pixel centres y + 0.5 in [lo, hi], with a row of slack each side.
        const double first = std::floor(double(lo) - 0.5) - 1 - clip.y;
        const double last = std::ceil(double(hi) - 0.5) + 1 - clip.y;
        if (last < 0 || first >= clip.h)
            continue;
        // Clamped while still double, because a far-off coordinate might not fit an int. Rows 30
        // to 40 touch bands 0 and 1.
        const int b0 = int(std::clamp(first / kBandRows, 0.0, double(bands - 1)));
        const int b1 = int(std::clamp(last / kBandRows, 0.0, double(bands - 1)));
        const double wide = std::clamp(double(std::max({t.a.x, t.b.x, t.c.x})) -
                                           double(std::min({t.a.x, t.b.x, t.c.x})),
                                       1.0, double(clip.w));
        for (int b = b0; b <= b1; ++b) {
            binned[size_t(b)].push_back(uint32_t(i));
            const double rows =
                std::min(last, double(b + 1) * kBandRows) - std::max(first, double(b) * kBandRows);
            // The fixed part charges for each triangle, however small its share of the band.
            cost[size_t(b)] += 64 + wide * std::max(rows, 1.0);
        }
    }
    std::vector<size_t> order(static_cast<size_t>(bands));
    for (size_t b = 0; b < order.size(); ++b)
        order[b] = b;
    // This order decides only when a band is started, never what it shows.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return cost[x] > cost[y]; });
    render::parallelFor(size_t(bands), threads, [&](size_t k) {
        const size_t bi = order[k];
        const int y0 = clip.y + int(bi) * kBandRows;
        // The last band may be shorter than the others.
        const IRect b{clip.x, y0, clip.w, std::min(kBandRows, clip.y + clip.h - y0)};
        // Depths live only while their band is drawn: every camera starts from a clear depth.
        thread_local DepthBuffer depth;
        depth.holdRows(out.width, b.y, b.h);
        // Without a clear colour the band keeps what earlier cameras drew.
        if (clearColour)
            for (int y = b.y; y < b.y + b.h; ++y)
                render::blend::fillRow(out.at(b.x, y), size_t(b.w), *clearColour);
        // The indices were added in ascending order, which is the drawing order. A triangle
        // spanning several bands is filled in each but cut to the band's rectangle, so threads
        // never write the same pixel.
        for (uint32_t i : binned[bi]) {
            const ScreenTriangle& t = list.triangles[i];
            render::fillTriangle(out, depth, t.a, t.b, t.c, list.materials[t.material], t.light,
                                 &b);
        }
        if (after)
            after(out, b);
    });
}

// Looks at the material colours only, not at texture alpha. A single translucent material sends
// the whole renderer to the sorted group.
bool translucent(const Renderer& r) {
    for (auto& m : r.materials())
        if (m && m->colour.a < 1.0f)
            return true;
    return false;
}

render::HAlign hAlign(DrawAlign a) {
    return a == DrawAlign::Start    ? render::HAlign::Left
           : a == DrawAlign::Centre ? render::HAlign::Center
                                    : render::HAlign::Right;
}

// Start means the bottom here, as y grows upwards.
render::VAlign vAlign(DrawAlign a) {
    return a == DrawAlign::Start    ? render::VAlign::Bottom
           : a == DrawAlign::Centre ? render::VAlign::Middle
                                    : render::VAlign::Top;
}

void drawImmediateList(Engine& engine, RgbaImage& out) {
    for (const DrawCommand& c : immediateDrawList(engine).inDrawOrder()) {
        const render::Rect rect{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        if (c.kind == DrawCommand::Kind::Texture) {
            render::ImageDraw d;
            d.tint = rgba(c.tint);
            render::drawImage(out, viewOf(c.texture.get()), rect, d);
            continue;
        }
        if (c.text.empty())
            continue;
        render::TextStyle style;
        // Rounded first, then limited: a size of 0.3 becomes 0 and is raised to 1.
        style.size = std::clamp(int(std::lround(c.fontSize)), 1, 1000);
        style.hAlign = hAlign(c.horizontal);
        style.vAlign = vAlign(c.vertical);
        render::Font::shared().drawBox(out, rect, {{c.text, rgba(c.textColour * c.tint)}}, style);
    }
}

} // namespace

ScreenRenderer::ScreenRenderer(Engine& engine) : engine_(engine) {}
ScreenRenderer::~ScreenRenderer() = default;

// frameNumber_ starts at 0, so without everDrawn_ engine frame 0 would seem drawn before anything
// was.
bool ScreenRenderer::drawnThisFrame() const {
    return everDrawn_ && frameNumber_ == engine_.frameCount();
}

void ScreenRenderer::onRenderPhase() {
    if (requested_ || continuous_) {
        // Reset before drawing, so a request made while the frame is being drawn holds for the
        // next phase. Several requests before one phase lead to one drawing.
        requested_ = false;
        renderNow();
    }
}

// Draws again even if this engine frame already has a picture. The returned reference is to
// frame_, whose content changes with the next drawing.
const render::RgbaImage& ScreenRenderer::renderNow() {
    drawScreen(frame_);
    frameNumber_ = engine_.frameCount();
    everDrawn_ = true;
    ++drawn_;
    return frame_;
}

const render::RgbaImage& ScreenRenderer::finishedFrame() {
    if (!drawnThisFrame())
        renderNow();
    return frame_;
}

// Nothing happens for an empty viewport, and then `after` isn't called either.
void ScreenRenderer::drawCamera(Camera& camera, RgbaImage& out, const CanvasBandDraw& after) {
    const Viewport vp = viewportOf(camera, out.width, out.height);
    if (vp.clip.empty())
        return;
    std::optional<uint32_t> clear;
    if (camera.clear == CameraClear::Colour) {
        const Color c = camera.clearColour;
        // The clear colour's own alpha is ignored and the background is opaque. Copying the bytes
        // keeps them in r, g, b, a order in memory on any byte order.
        const uint8_t px[4] = {render::blend::toByte(c.r), render::blend::toByte(c.g),
                               render::blend::toByte(c.b), 255};
        uint32_t word;
        std::memcpy(&word, px, 4);
        clear = word;
    }
    const Mat4 viewProjection = camera.viewProjection();
    const SceneLight light = sceneLight(engine_);
    const Mat4 view = camera.worldToCamera();
    std::vector<const Renderer*> drawn;
    std::vector<std::pair<float, const Renderer*>> later;
    for (Renderer* r : engine_.findComponents<Renderer>()) {
        if (!r->visible() || !r->mesh())
            continue;
        if (translucent(*r)) {
            Vec3 lo, hi;
            r->worldBounds(lo, hi);
            // Sorted by the view depth of the bounds' centre, per renderer and not per triangle,
            // so parts of one object are not sorted among themselves.
            later.emplace_back(view.transformPoint((lo + hi) * 0.5f).z, r);
            continue;
        }
        drawn.push_back(r);
    }
    // See-through surfaces last, far to near, so each blends over what is behind it.
    std::stable_sort(later.begin(), later.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [z, r] : later)
        drawn.push_back(r);
    // Runs of renderers become triangles on the pool; the runs join in order, so the list is
    // the one a single pass makes.
    constexpr size_t kRun = 32;
    // Rounded up: 70 renderers make runs of 32, 32 and 6.
    std::vector<TriangleList> runs((drawn.size() + kRun - 1) / kRun);
    // Each task writes to runs[k] alone, so the lists need no lock.
    render::parallelFor(runs.size(), threads_, [&](size_t k) {
        for (size_t i = k * kRun; i < std::min(drawn.size(), (k + 1) * kRun); ++i)
            drawRenderer(*drawn[i], viewProjection, vp, light, runs[k]);
    });
    TriangleList list = joined(runs);
    rasterise(list, vp.clip, clear, out, threads_, after);
}

void ScreenRenderer::drawScreen(RgbaImage& out) {
    // At least one pixel each way, so the image is never empty.
    const int w = std::max(1, engine_.input().screenWidth);
    const int h = std::max(1, engine_.input().screenHeight);
    const auto cameras = Camera::allInDrawOrder(engine_);
    // Black first, unless the first camera on the screen clears all of it to its colour anyway.
    const auto first =
        std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->target; });
    // Skipping the black fill is right only if every old pixel gets overwritten, hence the test
    // for the full rectangle as well as the clear mode.
    const bool clearedWhole = first != cameras.end() && (*first)->clear == CameraClear::Colour &&
                              viewportOf(**first, w, h).clip == IRect{0, 0, w, h};
    // A new size brings a fresh opaque black image; otherwise the buffer is reused and filled as
    // one long row.
    if (out.width != w || out.height != h)
        out = RgbaImage(w, h, 0, 0, 0, 255);
    else if (!clearedWhole)
        render::blend::fillRow(out.pixels.data(), size_t(w) * size_t(h), 0xff000000u);

    // Cameras that draw into textures go first, so the screen shows this frame's pictures.
    for (Camera* c : cameras) {
        if (!c->target || c->target->width() <= 0 || c->target->height() <= 0)
            continue;
        // Drawn into a separate image, so a surface showing the target still reads its previous
        // picture until assign() swaps in the new one.
        RgbaImage img(c->target->width(), c->target->height(), 0, 0, 0, 255);
        drawCamera(*c, img, {});
        c->target->assign(img.width, img.height, std::move(img.pixels));
    }
    // When the last camera on the screen draws all of it, each band of its pass gets the
    // canvases too, rather than the frame going through memory once more.
    const CanvasBandDraw canvases = prepareCanvases(engine_, w, h);
    const Camera* last = nullptr;
    for (Camera* c : cameras)
        if (!c->target)
            last = c;
    // The canvases run only over the bands of that camera's viewport. If it covered just the left
    // half, the right half would get no canvases.
    const bool together = canvases && last && viewportOf(*last, w, h).clip == IRect{0, 0, w, h};
    for (Camera* c : cameras)
        if (!c->target)
            drawCamera(*c, out, together && c == last ? canvases : CanvasBandDraw{});
    // Exactly one of the two ways is taken; otherwise translucent canvases would be blended twice.
    if (!together)
        drawCanvasBands(canvases, out, threads_);
    drawImmediateList(engine_, out);
    // Comes last so that it covers the immediate list too.
    if (auto fade = sceneFadeOverlay(engine_))
        render::fillRect(out, {0, 0, float(w), float(h)}, rgba(*fade));
}

// Leaves the frame number and counters alone, so drawnThisFrame() is unaffected. Where the camera
// doesn't clear, the background is opaque black.
render::RgbaImage ScreenRenderer::renderCameraAlone(Camera& camera) {
    const int w = std::max(1, engine_.input().screenWidth);
    const int h = std::max(1, engine_.input().screenHeight);
    RgbaImage img(w, h, 0, 0, 0, 255);
    drawCamera(camera, img, {});
    return img;
}

// The engine's services share ownership of the renderer, so later calls return the same one.
ScreenRenderer& screenRenderer(Engine& engine) {
    if (auto* r = engine.services().get<ScreenRenderer>())
        return *r;
    auto r = std::make_shared<ScreenRenderer>(engine);
    engine.services().set<ScreenRenderer>(r);
    return *r;
}

} // namespace platform
