/*
 * Builds a window or door from a row of sizes, then hangs separate parts on it, from glass and
 * handles to trim and grills. build() comes first: it lays out tiers and leaves and records the
 * pane and handle slots that other methods read. Part methods work in the window's space, in
 * metres, with x from the centre, y from the frame's foot and the room towards -z. They gather
 * shapes in a local MeshBuilder or use a shared static mesh, and give it to a renderer on a new
 * child object. Materials made in the constructor are shared between parts.
 */
#include "customise/common/models/ModelBuilder.h"

#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/models/MeshBuilder.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <fmt/format.h>

namespace talvero::models {

namespace {

using platform::Color;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;

struct Rect {
    float x0, y0, x1, y1;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

bool opens(Opening o) {
    return o != Opening::Fixed;
}

bool slides(Opening o) {
    return o == Opening::Sliding;
}

// A see-through pattern: lines every `step` texels across (and down when `grid`).
std::shared_ptr<platform::Texture> lines(int step, bool grid, Color line, std::string name) {
    constexpr int n = 32;
    std::vector<uint8_t> px(size_t(n) * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // With step 3, columns 0, 3, 6 and so on up to 30 are drawn; grid adds the same rows.
            const bool on = x % step == 0 || (grid && y % step == 0);
            uint8_t* p = &px[(size_t(y) * n + size_t(x)) * 4];
            p[0] = uint8_t(line.r * 255);
            p[1] = uint8_t(line.g * 255);
            p[2] = uint8_t(line.b * 255);
            // The gaps keep the line's colour at alpha 40, so they read as a faint veil and
            // blending between neighbouring texels changes only the opacity.
            p[3] = on ? uint8_t(line.a * 255) : 40;
        }
    return std::make_shared<platform::Texture>(n, n, std::move(px), std::move(name));
}

// Box from two corners.
void span(MeshBuilder& b, Vec3 lo, Vec3 hi) {
    // Absolute sizes let the corners come in either order; a single negative size would turn the
    // box's faces inside out.
    b.box((lo + hi) * 0.5f, {std::abs(hi.x - lo.x), std::abs(hi.y - lo.y), std::abs(hi.z - lo.z)});
}

// A rectangular ring of bars of width `bar` around r at depth z, `depth` deep.
void ring(MeshBuilder& b, const Rect& r, float bar, float z, float depth) {
    // The uprights take the full height and the rails fit between them, so the bars do not overlap
    // at the corners.
    span(b, {r.x0, r.y0, z - depth / 2}, {r.x0 + bar, r.y1, z + depth / 2});
    span(b, {r.x1 - bar, r.y0, z - depth / 2}, {r.x1, r.y1, z + depth / 2});
    span(b, {r.x0 + bar, r.y0, z - depth / 2}, {r.x1 - bar, r.y0 + bar, z + depth / 2});
    span(b, {r.x0 + bar, r.y1 - bar, z - depth / 2}, {r.x1 - bar, r.y1, z + depth / 2});
}

Rect bounds(const BuiltModel& m, const std::vector<int>& panes) {
    // Inverted start values let the first pane set all four sides, and they also mark the case
    // where nothing was added.
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    auto add = [&](const PaneSlot& p) {
        r.x0 = std::min(r.x0, p.centre.x - p.size.x / 2);
        r.x1 = std::max(r.x1, p.centre.x + p.size.x / 2);
        r.y0 = std::min(r.y0, p.centre.y - p.size.y / 2);
        r.y1 = std::max(r.y1, p.centre.y + p.size.y / 2);
    };
    if (panes.empty())
        for (const PaneSlot& p : m.panes)
            add(p);
    // Indices outside the slots are skipped rather than read.
    for (int i : panes)
        if (i >= 0 && size_t(i) < m.panes.size())
            add(m.panes[size_t(i)]);
    // Still inverted means no pane counted, so a zero rectangle is returned instead of sides near
    // 1e9.
    if (r.x0 > r.x1)
        return {0, 0, 0, 0};
    return r;
}

// Handles are modelled around their fixing point: the back lies near z = 0 and the grip grows
// towards -z, into the room, so handle() can place one by its position. The switch has no default,
// so a style without a case would yield an empty mesh.
std::shared_ptr<const platform::Mesh> handleMesh(HandleStyle style) {
    MeshBuilder b;
    switch (style) {
    // Plate, neck and grip step outwards and overlap a little so that no gap shows: the plate ends
    // at -0.01, the neck runs from -0.005 to -0.035 and the grip from -0.032 to -0.048.
    case HandleStyle::Offset:
        b.box({0, 0, -0.005f}, {0.032f, 0.11f, 0.01f});
        b.box({0, 0.02f, -0.02f}, {0.024f, 0.024f, 0.03f});
        b.box({0.012f, -0.04f, -0.04f}, {0.02f, 0.13f, 0.016f}, Quat::euler(0, 0, 12));
        break;
    case HandleStyle::Inline:
        b.box({0, 0, -0.005f}, {0.03f, 0.16f, 0.01f});
        b.box({0, 0.03f, -0.022f}, {0.022f, 0.022f, 0.026f});
        b.box({0, -0.035f, -0.038f}, {0.018f, 0.14f, 0.018f});
        break;
    case HandleStyle::Flush:
        b.box({0, 0, -0.004f}, {0.036f, 0.17f, 0.008f});
        b.box({0, 0, -0.009f}, {0.02f, 0.11f, 0.004f});
        break;
    case HandleStyle::Pull:
        // This style has no back plate: two posts reach from 0 to -0.04, and the bar, from -0.037
        // to -0.055, sinks 3 mm into them.
        b.box({0, 0.08f, -0.02f}, {0.016f, 0.016f, 0.04f});
        b.box({0, -0.08f, -0.02f}, {0.016f, 0.016f, 0.04f});
        b.box({0, 0, -0.046f}, {0.02f, 0.21f, 0.018f});
        break;
    case HandleStyle::Patio:
        b.box({0, 0, -0.005f}, {0.04f, 0.26f, 0.01f});
        b.box({0, 0.04f, -0.022f}, {0.026f, 0.026f, 0.026f});
        b.box({-0.05f, 0.04f, -0.038f}, {0.11f, 0.022f, 0.02f});
        break;
    case HandleStyle::DLine:
        b.box({0, 0.065f, -0.025f}, {0.018f, 0.018f, 0.05f}, Quat::euler(-20, 0, 0));
        b.box({0, -0.065f, -0.025f}, {0.018f, 0.018f, 0.05f}, Quat::euler(20, 0, 0));
        b.box({0, 0, -0.05f}, {0.022f, 0.16f, 0.02f});
        break;
    case HandleStyle::Straight:
        b.box({0, 0, -0.005f}, {0.03f, 0.12f, 0.01f});
        b.box({0, 0.02f, -0.02f}, {0.022f, 0.022f, 0.026f});
        b.box({-0.06f, 0.02f, -0.036f}, {0.13f, 0.02f, 0.02f});
        break;
    case HandleStyle::Lever:
        b.box({0, 0, -0.005f}, {0.045f, 0.24f, 0.01f});
        b.box({0, 0.05f, -0.022f}, {0.026f, 0.026f, 0.03f});
        b.box({-0.065f, 0.05f, -0.04f}, {0.14f, 0.024f, 0.024f});
        b.box({0, -0.06f, -0.012f}, {0.016f, 0.03f, 0.012f});
        break;
    case HandleStyle::Scroll:
        b.box({0, 0, -0.005f}, {0.04f, 0.22f, 0.01f});
        b.box({0, 0.05f, -0.022f}, {0.024f, 0.024f, 0.03f});
        b.box({-0.055f, 0.05f, -0.04f}, {0.11f, 0.022f, 0.022f});
        // The lever ends at x = -0.11, and this short upright cylinder overlaps its tip, from
        // -0.13 to -0.1.
        b.cylinder({-0.115f, 0.035f, -0.04f}, 0.03f, 0.03f);
        b.box({0, -0.06f, -0.012f}, {0.016f, 0.03f, 0.012f});
        break;
    case HandleStyle::Dsc:
        b.box({0, 0, -0.005f}, {0.045f, 0.3f, 0.012f});
        b.box({0, 0.08f, -0.024f}, {0.028f, 0.028f, 0.03f});
        b.box({0, -0.02f, -0.045f}, {0.026f, 0.24f, 0.024f}, Quat::euler(0, 0, 4));
        break;
    case HandleStyle::BiFold:
        b.box({0, 0, -0.005f}, {0.034f, 0.13f, 0.01f});
        b.box({0, 0.025f, -0.02f}, {0.022f, 0.022f, 0.026f});
        b.box({-0.045f, 0.025f, -0.034f}, {0.09f, 0.02f, 0.02f});
        break;
    }
    return b.build("Handle");
}

} // namespace

ModelBuilder::ModelBuilder(platform::Engine& engine, Bay bay) : engine_(engine), bay_(bay) {
    clear_ = platform::Material::make("Glass", Color(0.72f, 0.86f, 0.95f, 0.26f));
    frosted_ = platform::Material::make("Frosted glass", Color(0.93f, 0.95f, 0.97f, 0.84f));
    trimWhite_ = platform::Material::make("Trim", Color::rgba8(250, 249, 245),
                                          finish::finishTexture(finish::Finish::WhitePristine));
    barWhite_ = platform::Material::make("Georgian bar", Color::rgba8(246, 246, 242));
    screen_ = platform::Material::make("Insect screen", Color(1, 1, 1, 0.9f),
                                       lines(3, true, Color(0.16f, 0.17f, 0.18f, 0.85f), "Screen"));
    pleat_ = platform::Material::make("Pleated screen", Color(1, 1, 1, 0.9f),
                                      lines(4, false, Color(0.2f, 0.2f, 0.22f, 0.9f), "Pleats"));
    screenFrame_ = platform::Material::make("Screen frame", Color::rgba8(70, 72, 76));
    grillMetal_ = platform::Material::make("Grill", Color::rgba8(46, 46, 50));
}

BuiltModel ModelBuilder::build(const ModelRow& row, platform::SceneObject* parent,
                               std::shared_ptr<platform::Material> frameMaterial,
                               std::shared_ptr<platform::Material> wallMaterial) {
    BuiltModel m;
    // Only the row's address is kept, so the row must outlive the model: trim(), mesh(), hinges()
    // and grill() read it later.
    m.row = &row;
    m.window = &engine_.createObject(row.object, parent);
    m.window->transform().setLocalPosition({0, row.sill, 0});

    const float w = row.width, h = row.height, f = row.frame, d = row.depth, mu = row.mullion,
                s = row.sash;
    MeshBuilder frame;
    ring(frame, {-w / 2, 0, w / 2, h}, f, 0, d);

    float tierSum = 0;
    for (const Tier& t : row.tiers)
        tierSum += t.height;
    // Mullions come off before the height is shared out. With h 2.1, f 0.05, mu 0.06 and tier
    // heights 1 and 3, innerH is 1.94 and the tiers get 0.485 and 1.455. The max keeps an empty
    // list from wrapping the unsigned count.
    const float innerH = h - 2 * f - mu * float(std::max<size_t>(row.tiers.size(), 1) - 1);
    float y = f;
    for (size_t ti = 0; ti < row.tiers.size(); ++ti) {
        const Tier& tier = row.tiers[ti];
        // Tier heights act as weights, not metres; the floor on the sum avoids dividing by zero
        // when they are all 0.
        const float th = innerH * tier.height / std::max(tierSum, 0.001f);
        // Leaves that all slide meet without a post, as neighbours run in different tracks. One
        // leaf of another kind brings the mullions back for the whole tier.
        bool sliding = std::all_of(tier.leaves.begin(), tier.leaves.end(),
                                   [](const Leaf& l) { return slides(l.opening); });
        const float gap = sliding || tier.leaves.empty() ? 0 : mu;
        float leafSum = 0;
        for (const Leaf& l : tier.leaves)
            leafSum += l.width;
        const float innerW = w - 2 * f - gap * float(std::max<size_t>(tier.leaves.size(), 1) - 1);
        float x = -w / 2 + f;
        for (size_t li = 0; li < tier.leaves.size(); ++li) {
            const Leaf& leaf = tier.leaves[li];
            const float lw = innerW * leaf.width / std::max(leafSum, 0.001f);
            const Rect r{x, y, x + lw, y + th};
            float z = 0;
            Rect pane{r.x0 + 0.012f, r.y0 + 0.012f, r.x1 - 0.012f, r.y1 - 0.012f};
            if (opens(leaf.opening)) {
                // Sliding sashes run in two tracks; hinged sashes sit a little proud inside.
                z = slides(leaf.opening) ? (li % 2 == 0 ? -d * 0.22f : d * 0.22f) : -d * 0.1f;
                // Even sliding leaves fill -0.43d to -0.01d and odd ones 0.01d to 0.43d, so the
                // two tracks stay apart. A hinged sash fills -0.55d to 0.35d and stands 0.05d out
                // of the frame towards the room.
                ring(frame, r, s, z, slides(leaf.opening) ? d * 0.42f : d * 0.9f);
                pane = {r.x0 + s, r.y0 + s, r.x1 - s, r.y1 - s};
            }
            // Fixed leaves get a slot too, tier by tier from the bottom and left to right, so a
            // pane index counts leaves in that order. The handle list skips fixed leaves and may
            // hold several entries for one leaf, so its indices differ.
            m.panes.push_back({{pane.centre().x, pane.centre().y, z},
                               {pane.w(), pane.h()},
                               leaf.opening,
                               int(ti)});
            if (opens(leaf.opening)) {
                // This is the sash's room-side surface plus 2 mm of air: 0.21d and 0.45d are half
                // the sash depths used above. If those depths change, this line must follow, and
                // so must hinges().
                const float face = z - (slides(leaf.opening) ? d * 0.21f : d * 0.45f) - 0.002f;
                // An opening leaf gets at least one handle, even when the row says 0.
                const int n = std::max(leaf.handles, 1);
                for (int k = 0; k < n; ++k) {
                    float hx = r.x1 - s / 2;
                    // Handles divide the height evenly: one sits halfway, two sit at a third and
                    // two thirds.
                    float hy = r.y0 + r.h() * float(k + 1) / float(n + 1);
                    // A door leaf's single handle goes 1.05 m above the frame's foot, or 0.2 m
                    // below the top of a low leaf: a top at 1 m gives 0.8.
                    if (row.kind == ModelKind::Door && n == 1)
                        hy = std::min(1.05f, r.y1 - 0.2f);
                    switch (leaf.opening) {
                    case Opening::SideHungRight:
                        hx = r.x0 + s / 2;
                        break;
                    case Opening::TopHung:
                        // Top-hung leaves carry their handles on the bottom rail, 0.3 m apart and
                        // centred: two handles land 0.15 either side of the middle.
                        hx = r.centre().x + (float(k) - float(n - 1) / 2) * 0.3f;
                        hy = r.y0 + s / 2;
                        break;
                    case Opening::Sliding:
                        // Sliding handles face the middle of the tier: of four leaves, the first
                        // two carry theirs on the right edge and the last two on the left.
                        hx = li * 2 < tier.leaves.size() ? r.x1 - s / 2 : r.x0 + s / 2;
                        break;
                    default:
                        break;
                    }
                    m.handles.push_back({{hx, hy, face}, leaf.opening});
                }
            }
            x += lw;
            // The steps over the gaps must add up to what was taken off innerW, or the last leaf
            // would miss the right side of the frame.
            if (li + 1 < tier.leaves.size()) {
                if (gap > 0)
                    span(frame, {x, y, -d / 2}, {x + gap, y + th, d / 2});
                x += gap;
            }
        }
        y += th;
        if (ti + 1 < row.tiers.size()) {
            span(frame, {-w / 2 + f, y, -d / 2}, {w / 2 - f, y + mu, d / 2});
            y += mu;
        }
    }

    m.frame = &engine_.createObject(row.object + " frame", m.window);
    auto& fr = m.frame->addComponent<platform::Renderer>(platform::MeshKind::Custom,
                                                         std::move(frameMaterial));
    fr.setMesh(frame.build(row.object + " frame"));

    // A named wall becomes a sibling of the window rather than its child, so the sill does not
    // lift it.
    if (!row.wall.empty())
        m.wall = &wallSection(row, row.wall, parent, std::move(wallMaterial));
    return m;
}

platform::SceneObject& ModelBuilder::wallSection(const ModelRow& row, std::string name,
                                                 platform::SceneObject* parent,
                                                 std::shared_ptr<platform::Material> material) {
    const float w = row.width, h = row.height;
    // The wall grows when the model is too big for the bay, leaving at least 5 cm on each side of
    // the opening. A 1.2 by 1.2 model at sill 0.9 in a 3 by 2.6 bay gets two piers 0.9 wide, 0.9
    // of wall below and 0.5 above.
    const float bw = std::max(bay_.width, w + 0.1f), bh = std::max(bay_.height, row.sill + h);
    const float t = bay_.thickness;
    MeshBuilder wall;
    span(wall, {-bw / 2, 0, -t / 2}, {-w / 2, bh, t / 2});
    span(wall, {w / 2, 0, -t / 2}, {bw / 2, bh, t / 2});
    // Pieces under a millimetre are left out, so a door at sill 0 gets no sliver beneath it.
    if (row.sill > 0.001f)
        span(wall, {-w / 2, 0, -t / 2}, {w / 2, row.sill, t / 2});
    if (row.sill + h < bh - 0.001f)
        span(wall, {-w / 2, row.sill + h, -t / 2}, {w / 2, bh, t / 2});
    // The object has to be created first, because name is moved into the mesh further down.
    auto& o = engine_.createObject(name, parent);
    auto& r = o.addComponent<platform::Renderer>(platform::MeshKind::Custom, std::move(material));
    r.setMesh(wall.build(std::move(name)));
    return o;
}

platform::SceneObject& ModelBuilder::part(const BuiltModel& m, std::string name) {
    return engine_.createObject(std::move(name), m.window);
}

platform::SceneObject& ModelBuilder::glass(const BuiltModel& m, int pane, int layer,
                                           GlassSheet sheet, std::string name) {
    auto& o = part(m, std::move(name));
    const bool every = pane == kEveryPane;
    // For a bad index the object is returned bare, without a renderer, so a caller must not count
    // on finding one.
    if (!every && (pane < 0 || size_t(pane) >= m.panes.size()))
        return o;
    MeshBuilder b;
    // For one pane this runs once; for every pane the sheets merge into a single mesh and can't be
    // switched separately.
    for (size_t i = every ? 0 : size_t(pane); i < (every ? m.panes.size() : size_t(pane) + 1);
         ++i) {
        const PaneSlot& p = m.panes[i];
        // Clear layers 0, 1 and 2 stand at -12, 0 and 12 mm from the pane's centre. The frosted
        // sheet ignores layer and sits at 4 mm, so it shares no plane with a clear one and the two
        // don't flicker.
        const float z = sheet == GlassSheet::Frosted ? p.centre.z + 0.004f
                                                     : p.centre.z - 0.012f + 0.012f * float(layer);
        // The sheet reaches 5 mm past each side of the slot, which hides its edge in the sash of
        // an opening leaf.
        b.quad({p.centre.x, p.centre.y, z}, {p.size.x + 0.01f, p.size.y + 0.01f});
    }
    auto& r = o.addComponent<platform::Renderer>(platform::MeshKind::Custom,
                                                 sheet == GlassSheet::Frosted ? frosted_ : clear_);
    r.setMesh(b.build("Glass"));
    return o;
}

platform::SceneObject& ModelBuilder::handle(const BuiltModel& m, int spot, HandleStyle style,
                                            std::string name,
                                            std::shared_ptr<platform::Material> material) {
    auto& o = part(m, std::move(name));
    // A spot out of range still gives a handle with its mesh, but it is not moved to any leaf.
    if (spot >= 0 && size_t(spot) < m.handles.size()) {
        const HandleSpot& h = m.handles[size_t(spot)];
        o.transform().setLocalPosition(h.position);
        // The quarter turn lays an upright handle along the bottom rail.
        if (h.opening == Opening::TopHung)
            o.transform().setLocalEulerAngles({0, 0, 90});
    }
    auto& r = o.addComponent<platform::Renderer>(platform::MeshKind::Custom, std::move(material));
    // Built once, on the first call, and shared by later handles. The enum's value is the index,
    // so the order must be that of HandleStyle; a new style needs its entry at the same place, or
    // the lookup picks a wrong mesh or runs past the end.
    static const std::shared_ptr<const platform::Mesh> meshes[] = {
        handleMesh(HandleStyle::Inline),   handleMesh(HandleStyle::Flush),
        handleMesh(HandleStyle::Pull),     handleMesh(HandleStyle::Patio),
        handleMesh(HandleStyle::DLine),    handleMesh(HandleStyle::Offset),
        handleMesh(HandleStyle::Straight), handleMesh(HandleStyle::Lever),
        handleMesh(HandleStyle::Scroll),   handleMesh(HandleStyle::Dsc),
        handleMesh(HandleStyle::BiFold)};
    r.setMesh(meshes[size_t(style)]);
    return o;
}

platform::SceneObject& ModelBuilder::trim(const BuiltModel& m, TrimKind kind, std::string name) {
    auto& o = part(m, std::move(name));
    const float w = m.row->width, h = m.row->height, face = -bay_.thickness / 2;
    // The strips reach up to 0.075 below the opening, so they are drawn there only when the sill
    // leaves room. Otherwise the side strips stop at the frame's foot.
    const bool bottom = m.row->sill > 0.09f;
    MeshBuilder b;
    // Flat strips of width `tw` and thickness `tt` round the opening on the room side.
    auto strips = [&](float tw, float tt) {
        const float z0 = face - tt, z1 = face;
        const float yb = bottom ? -tw : 0;
        span(b, {-w / 2 - tw, yb, z0}, {-w / 2, h + tw, z1});
        span(b, {w / 2, yb, z0}, {w / 2 + tw, h + tw, z1});
        span(b, {-w / 2, h, z0}, {w / 2, h + tw, z1});
        if (bottom)
            span(b, {-w / 2, -tw, z0}, {w / 2, 0, z1});
    };
    // A round moulding of diameter `dia` along the strips, `inset` from the opening.
    auto bead = [&](float dia, float inset, float z) {
        const Quat across = Quat::euler(0, 0, 90);
        const float hb = bottom ? -inset : 0;
        // With h 1.2, inset 0.017 and a bottom strip, hb is -0.017 and the uprights are 1.234 long
        // around y 0.6, ending on the axes of the horizontal cylinders.
        const float len = h + inset - hb;
        b.cylinder({-w / 2 - inset, hb + len / 2, z}, dia, len);
        b.cylinder({w / 2 + inset, hb + len / 2, z}, dia, len);
        b.cylinder({0, h + inset, z}, dia, w + 2 * inset, across);
        if (bottom)
            b.cylinder({0, -inset, z}, dia, w + 2 * inset, across);
    };
    switch (kind) {
    case TrimKind::Bullnose:
        strips(0.075f, 0.014f);
        // Radius and inset are both 0.017, so the round edge is flush with the opening; its axis
        // lies on the strip's front, leaving half of it standing out.
        bead(0.034f, 0.017f, face - 0.014f);
        break;
    case TrimKind::LTrim: {
        strips(0.06f, 0.01f);
        // The return runs into the reveal.
        const float depth = std::min(0.07f, bay_.thickness / 2);
        span(b, {-w / 2, 0, face}, {-w / 2 + 0.012f, h, face + depth});
        span(b, {w / 2 - 0.012f, 0, face}, {w / 2, h, face + depth});
        span(b, {-w / 2, h - 0.012f, face}, {w / 2, h, face + depth});
        break;
    }
    case TrimKind::Pencil:
        strips(0.045f, 0.012f);
        // An inset equal to the strip's width puts the bead on its outer edge.
        bead(0.02f, 0.045f, face - 0.012f);
        break;
    case TrimKind::Quadrant:
        strips(0.055f, 0.012f);
        // The narrow, thick strip over the wide, thin one makes a stepped profile: 30 mm out
        // beside the opening, 12 mm beyond that.
        strips(0.03f, 0.03f);
        break;
    }
    auto& r = o.addComponent<platform::Renderer>(platform::MeshKind::Custom, trimWhite_);
    r.setMesh(b.build("Trim"));
    return o;
}

platform::SceneObject& ModelBuilder::mesh(const BuiltModel& m, MeshStyle style,
                                          std::vector<int> panes, std::string name) {
    auto& o = part(m, std::move(name));
    const float z = m.row->depth / 2 + 0.03f;
    Rect r = bounds(m, panes);
    r = {r.x0 - 0.02f, r.y0 - 0.02f, r.x1 + 0.02f, r.y1 + 0.02f};
    MeshBuilder b;
    switch (style) {
    case MeshStyle::Normal:
        ring(b, r, 0.022f, z, 0.015f);
        break;
    case MeshStyle::PullDown:
        // Cassette on top, guides down the sides, a bar at the foot.
        span(b, {r.x0 - 0.02f, r.y1, z - 0.03f}, {r.x1 + 0.02f, r.y1 + 0.08f, z + 0.04f});
        span(b, {r.x0 - 0.02f, r.y0, z - 0.01f}, {r.x0 + 0.01f, r.y1, z + 0.02f});
        span(b, {r.x1 - 0.01f, r.y0, z - 0.01f}, {r.x1 + 0.02f, r.y1, z + 0.02f});
        span(b, {r.x0, r.y0, z - 0.012f}, {r.x1, r.y0 + 0.03f, z + 0.012f});
        break;
    case MeshStyle::Pleated:
        ring(b, r, 0.03f, z, 0.03f);
        break;
    }
    // The frame bars are in submesh 0 and the netting in submesh 1, which must match the order
    // given to setMaterials() below.
    b.nextSubmesh();
    b.quad({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, z}, {r.w(), r.h()});
    auto& rr = o.addComponent<platform::Renderer>(platform::MeshKind::Custom, screenFrame_);
    rr.setMaterials({screenFrame_, style == MeshStyle::Pleated ? pleat_ : screen_});
    rr.setMesh(b.build("Screen"));
    return o;
}

platform::SceneObject& ModelBuilder::bars(const BuiltModel& m, int perPane, std::string name) {
    auto& o = part(m, std::move(name));
    MeshBuilder b;
    const int n = std::max(perPane, 1);
    for (const PaneSlot& p : m.panes) {
        // The bars fill -24 to -16 mm from the pane's centre, just in front of the room-side glass
        // sheet at -12.
        const float z = p.centre.z - 0.02f;
        const float x0 = p.centre.x - p.size.x / 2, y0 = p.centre.y - p.size.y / 2;
        for (int i = 1; i <= n; ++i) {
            // With n bars the pane falls into n + 1 equal fields: one bar sits at the half, two at
            // the thirds.
            const float x = x0 + p.size.x * float(i) / float(n + 1);
            const float y = y0 + p.size.y * float(i) / float(n + 1);
            b.box({x, p.centre.y, z}, {0.022f, p.size.y, 0.008f});
            b.box({p.centre.x, y, z}, {p.size.x, 0.022f, 0.008f});
        }
    }
    auto& r = o.addComponent<platform::Renderer>(platform::MeshKind::Custom, barWhite_);
    r.setMesh(b.build("Bars"));
    return o;
}

std::vector<platform::SceneObject*>
ModelBuilder::hinges(const BuiltModel& m, int pane, const std::string& name,
                     std::vector<std::shared_ptr<platform::Material>> mats) {
    std::vector<platform::SceneObject*> out;
    if (pane < 0 || size_t(pane) >= m.panes.size())
        return out;
    const PaneSlot& p = m.panes[size_t(pane)];
    if (p.opening != Opening::SideHungLeft && p.opening != Opening::SideHungRight &&
        p.opening != Opening::Folding)
        return out;
    // Hinges sit on the leaf's outer edge, on the side away from its handle.
    const float edge = p.size.x / 2 + m.row->sash;
    const float x = p.opening == Opening::SideHungRight ? p.centre.x + edge : p.centre.x - edge;
    // The plate's centre is 4 mm in front of the sash and the plate is 6 mm thick, so its back
    // clears the sash by 1 mm.
    const float z = p.centre.z - m.row->depth * 0.45f - 0.004f;
    const float y0 = p.centre.y - p.size.y / 2, h = p.size.y;
    // One mesh serves all hinges, with the plate first and the knuckle second, the order mats must
    // have.
    static const std::shared_ptr<const platform::Mesh> mesh = [] {
        MeshBuilder b;
        b.box({0, 0, 0}, {0.028f, 0.1f, 0.006f});
        b.nextSubmesh();
        b.cylinder({0, 0, -0.008f}, 0.016f, 0.11f);
        return b.build("Hinge");
    }();
    for (int k = 0; k < 3; ++k) {
        auto& o = part(m, fmt::format("{} {}", name, k));
        o.transform().setLocalPosition({x, y0 + h * (0.1f + 0.4f * float(k)), z});
        auto& r = o.addComponent<platform::Renderer>(platform::MeshKind::Custom);
        r.setMesh(mesh);
        r.setMaterials(mats);
        out.push_back(&o);
    }
    return out;
}

platform::SceneObject& ModelBuilder::grill(const BuiltModel& m, std::vector<int> panes,
                                           std::string name) {
    auto& o = part(m, std::move(name));
    const float z = m.row->depth / 2 + 0.07f;
    const Rect r = bounds(m, panes);
    MeshBuilder b;
    ring(b, r, 0.025f, z, 0.02f);
    // This counts the gaps, not the uprights: a width of 1 m gives 8 gaps of 0.125 and 7 uprights.
    // The minimum of 2 keeps one upright in a narrow grill.
    const int bars = std::max(2, int(r.w() / 0.12f));
    for (int i = 1; i < bars; ++i) {
        const float x = r.x0 + r.w() * float(i) / float(bars);
        b.box({x, (r.y0 + r.y1) / 2, z}, {0.014f, r.h(), 0.014f});
    }
    for (float t : {0.33f, 0.66f})
        b.box({(r.x0 + r.x1) / 2, r.y0 + r.h() * t, z}, {r.w(), 0.018f, 0.016f});
    auto& rr = o.addComponent<platform::Renderer>(platform::MeshKind::Custom, grillMetal_);
    rr.setMesh(b.build("Grill"));
    return o;
}

} // namespace talvero::models
