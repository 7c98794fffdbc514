/*
 * Works out where UI objects lie from anchors, layout groups and canvases. canvasRect() climbs to
 * the root canvas, and on the way back down each object takes either its slot from the parent's
 * layout group or the rectangle its own anchors give. Both then go through fitted(), which lets a
 * fitting group resize its own object. Everything stays in canvas units until screenRect() applies
 * the scale. While a LayoutPass is alive, rectangles and group states are looked up there first
 * and stored after.
 */
#include "platform/ui/RectArea.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutPass.h"

#include <algorithm>
#include <optional>

namespace platform {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Depends on the order of Align, three to a row from the top left. Right is 5: column 2 gives x 1,
// row 1 gives y 0.5.
Vec2 alignPoint(Align a) {
    int i = int(a);
    return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

RectArea& RectArea::place(Align anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = alignPoint(anchor);
    anchoredPosition = position;
    sizeOffset = size;
    return *this;
}

RectArea& RectArea::stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // offsetMin = (left, bottom), offsetMax = (-right, -top)
    sizeOffset = {-(left + right), -(bottom + top)};
    // With a centred pivot, uneven insets shift the centre by half their difference. In a parent
    // 100 wide, left 10 and right 30 give size -40 and position -10, so the edges land at 10 and
    // 70.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return *this;
}

RectArea& RectArea::stretchWidth(float verticalAnchor, float height, float y, float inset) {
    anchorMin = {0, verticalAnchor};
    anchorMax = {1, verticalAnchor};
    pivot = {0.5f, verticalAnchor};
    sizeOffset = {-2 * inset, height};
    anchoredPosition = {0, y};
    return *this;
}

RectArea& RectArea::setSize(Vec2 size) {
    sizeOffset = size;
    return *this;
}

// Each edge starts at its own anchor and takes the pivot's share of sizeOffset, so the width is
// the anchor span plus sizeOffset.x whatever the pivot is. The pivot only decides which way the
// extra size grows.
ScreenRect RectArea::rectIn(const ScreenRect& p) const {
    float x0 = p.x + anchorMin.x * p.w + anchoredPosition.x - sizeOffset.x * pivot.x;
    float y0 = p.y + anchorMin.y * p.h + anchoredPosition.y - sizeOffset.y * pivot.y;
    float x1 = p.x + anchorMax.x * p.w + anchoredPosition.x + sizeOffset.x * (1 - pivot.x);
    float y1 = p.y + anchorMax.y * p.h + anchoredPosition.y + sizeOffset.y * (1 - pivot.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Own size along a fitting layout's axis follows the children.
ScreenRect fitted(const RectArea& self, ScreenRect r) {
    auto* lg = self.object().getComponent<LayoutGroup>();
    if (!lg || !lg->enabled() || !lg->fitContent)
        return r;
    Vec2 pref = lg->preferredSize({r.w, r.h});
    // A row fits its width, any other group its height, and the pivot point stays put. Width 100
    // at x 0 with pivot 0.5 and a preferred width of 60 becomes x 20, width 60.
    if (dynamic_cast<HorizontalLayout*>(lg)) {
        float px = r.x + r.w * self.pivot.x;
        r.w = pref.x;
        r.x = px - r.w * self.pivot.x;
    } else {
        float py = r.y + r.h * self.pivot.y;
        r.h = pref.y;
        r.y = py - r.h * self.pivot.y;
    }
    return r;
}

} // namespace

ScreenRect RectArea::canvasRect() const {
    LayoutPass* pass = LayoutPass::current();
    if (pass)
        if (auto known = pass->find(this))
            return *known;
    const SceneObject& o = object();
    // A root canvas covers the whole screen area, whatever its own anchors say, and ends the
    // climb.
    if (auto* c = o.getComponent<Canvas>(); c && c->isRoot())
        return Canvas::rootRect(engine());
    SceneObject* p = o.parent();
    RectArea* pr = p ? p->getComponent<RectArea>() : nullptr;
    ScreenRect parentRect = pr ? pr->canvasRect() : Canvas::rootRect(engine());
    // Objects that are inactive or ignore layout are placed by their anchors, as are those the
    // group's arrange() does not return.
    if (pr && !ignoreLayout && o.activeFlag())
        if (auto* lg = p->getComponent<LayoutGroup>(); lg && lg->enabled()) {
            std::optional<ScreenRect> mine;
            // One arrange() call yields every slot. A sibling with its own Canvas is not
            // remembered, because it may be a root, whose rectangle is rootRect() and not the
            // slot.
            for (auto& [child, rect] : lg->arrange(parentRect)) {
                if (child == this)
                    mine = fitted(*this, rect);
                // In a pass every sibling is placed now, so the next one costs nothing.
                else if (pass && !child->object().getComponent<Canvas>())
                    pass->remember(child, fitted(*child, rect));
            }
            if (mine) {
                if (pass)
                    pass->remember(this, *mine);
                return *mine;
            }
        }
    const ScreenRect r = fitted(*this, rectIn(parentRect));
    if (pass)
        pass->remember(this, r);
    return r;
}

ScreenRect RectArea::screenRect() const {
    return canvasRect().scaled(scale());
}

float RectArea::scale() const {
    return Canvas::screenScale(engine());
}

// ---- Canvas

float Canvas::scaleFor(int w, int h) {
    // A screen without a size gets scale 1, which keeps rootRect() from dividing by zero.
    if (w <= 0 || h <= 0)
        return 1;
    // The smaller ratio keeps the whole reference area visible and leaves the spare room on the
    // other axis. With a 1080x1920 reference, a 1080x2400 screen has scale 1 and a root 2400 units
    // high.
    return std::min(float(w) / kReferenceWidth, float(h) / kReferenceHeight);
}

float Canvas::screenScale(const Engine& engine) {
    auto& in = const_cast<Engine&>(engine).input();
    return scaleFor(in.screenWidth, in.screenHeight);
}

ScreenRect Canvas::rootRect(const Engine& engine) {
    auto& in = const_cast<Engine&>(engine).input();
    float s = scaleFor(in.screenWidth, in.screenHeight);
    return {0, 0, float(in.screenWidth) / s, float(in.screenHeight) / s};
}

bool Canvas::isRoot() const {
    for (auto* p = object().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>())
            return false;
    return true;
}

// A nested canvas without an override asks the nearest canvas above, which may ask further up in
// turn. The climb ends at an override or, at the latest, at the root.
int Canvas::effectiveSortOrder() const {
    if (isRoot() || overrideSorting)
        return sortOrder;
    for (auto* p = object().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>())
            return c->effectiveSortOrder();
    return sortOrder;
}

// Combines the enabled groups from the object upwards: alphas multiply, and each flag holds only
// if every group counted allows it. Alpha 0.5 under a parent's 0.8 gives 0.4.
CanvasGroup::State CanvasGroup::of(const SceneObject& object) {
    // In a pass, the parent's state is remembered: n objects cost n, not n times their depth.
    LayoutPass* pass = LayoutPass::current();
    if (pass)
        if (auto known = pass->findGroups(&object))
            return *known;
    State s;
    for (auto* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksInput = s.blocksInput && g->blocksInput;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after all groups on this object are counted, so ignoreParentGroups cuts off the
        // ancestors but not groups beside it.
        if (stop)
            break;
        // The recursive call already covers the whole chain above, so the loop must end here.
        // Going on would multiply the ancestors' alphas in twice.
        if (pass && o->parent()) {
            const State above = of(*o->parent());
            s.alpha *= above.alpha;
            s.interactable = s.interactable && above.interactable;
            s.blocksInput = s.blocksInput && above.blocksInput;
            break;
        }
    }
    if (pass)
        pass->rememberGroups(&object, s);
    return s;
}

// ---- layouts

std::vector<const RectArea*> LayoutGroup::laidOutChildren() const {
    std::vector<const RectArea*> out;
    forEachLaidOutChild([&](const RectArea& r) { out.push_back(&r); });
    return out;
}

namespace {

// A child's own size: its sizeOffset, or what its own fitting layout needs.
Vec2 childSize(const RectArea& r) {
    // Starts from sizeOffset because canvasRect() would ask the parent's group to arrange its
    // children again, and so recurse without end.
    Vec2 s = r.sizeOffset;
    if (auto* lg = r.object().getComponent<LayoutGroup>(); lg && lg->enabled() && lg->fitContent) {
        Vec2 pref = lg->preferredSize(s);
        if (dynamic_cast<HorizontalLayout*>(lg))
            s.x = pref.x;
        else
            s.y = pref.y;
    }
    return s;
}

} // namespace

// Places children in a row from the left or a column from the top, in two steps: all sizes first,
// since the alignment needs the total length, then the positions.
std::vector<std::pair<const RectArea*, ScreenRect>> LayoutGroup::arrangeLine(const ScreenRect& own,
                                                                             bool vertical) const {
    auto kids = laidOutChildren();
    ScreenRect in{own.x + padding.left, own.y + padding.bottom,
                  own.w - padding.left - padding.right, own.h - padding.top - padding.bottom};
    float length = vertical ? in.h : in.w;
    bool controlAlong = vertical ? controlChildHeight : controlChildWidth;
    bool controlAcross = vertical ? controlChildWidth : controlChildHeight;
    std::vector<Vec2> sizes;
    float total = 0;
    // Equal share once the gaps are taken off: length 320, three children and spacing 10 give 100
    // each. The empty case is kept apart because kids.size() - 1 would wrap around and the
    // division would be by zero.
    float shared =
        kids.empty() ? 0 : (length - spacing * float(kids.size() - 1)) / float(kids.size());
    for (auto* k : kids) {
        Vec2 s = childSize(*k);
        // References into s, so the writes below change the size that is stored.
        float& along = vertical ? s.y : s.x;
        float& across = vertical ? s.x : s.y;
        if (controlAcross)
            across = vertical ? in.w : in.h;
        if (controlAlong)
            along = shared;
        sizes.push_back(s);
        total += along;
    }
    if (!kids.empty())
        total += spacing * float(kids.size() - 1);
    Vec2 a = alignPoint(childAlignment);
    // y points up, so a column starts at its top edge and the cursor moves down. In a height of
    // 300 from y 0, two children of 100 with spacing 10 total 210; centred, the cursor starts at
    // 255 and the children get y 155 and 45.
    float cursor = vertical ? in.yMax() - (in.h - total) * (1 - a.y) : in.x + (in.w - total) * a.x;
    std::vector<std::pair<const RectArea*, ScreenRect>> out;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        if (vertical) {
            out.push_back({kids[i], {in.x + (in.w - s.x) * a.x, cursor - s.y, s.x, s.y}});
            cursor -= s.y + spacing;
        } else {
            out.push_back({kids[i], {cursor, in.y + (in.h - s.y) * a.y, s.x, s.y}});
            cursor += s.x + spacing;
        }
    }
    return out;
}

// Only the size along the line is worked out; the other axis comes back as given. Padding 10 and
// 10, children of 50 and 70 and spacing 5 make 145.
Vec2 LayoutGroup::preferredLineSize(Vec2 current, bool vertical) const {
    float total = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    size_t kids = 0;
    forEachLaidOutChild([&](const RectArea& k) {
        total += vertical ? childSize(k).y : childSize(k).x;
        ++kids;
    });
    if (kids > 0)
        total += spacing * float(kids - 1);
    return vertical ? Vec2{current.x, total} : Vec2{total, current.y};
}

std::vector<std::pair<const RectArea*, ScreenRect>>
VerticalLayout::arrange(const ScreenRect& own) const {
    return arrangeLine(own, true);
}

Vec2 VerticalLayout::preferredSize(Vec2 current) const {
    return preferredLineSize(current, true);
}

std::vector<std::pair<const RectArea*, ScreenRect>>
HorizontalLayout::arrange(const ScreenRect& own) const {
    return arrangeLine(own, false);
}

Vec2 HorizontalLayout::preferredSize(Vec2 current) const {
    return preferredLineSize(current, false);
}

int GridLayout::columnCount(float width) const {
    if (columns > 0)
        return columns;
    float inner = width - padding.left - padding.right;
    // n cells have n - 1 gaps, so one gap is added before dividing: inner width 320, cells of 100
    // and gaps of 10 give 330 / 110 = 3. The small addend saves a column when rounding leaves the
    // quotient just under a whole number.
    int n = int((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x) + 1e-4f);
    // At least one column even when no cell fits, since callers divide by the result.
    return std::max(1, n);
}

std::vector<std::pair<const RectArea*, ScreenRect>>
GridLayout::arrange(const ScreenRect& own) const {
    auto kids = laidOutChildren();
    ScreenRect in{own.x + padding.left, own.y + padding.bottom,
                  own.w - padding.left - padding.right, own.h - padding.top - padding.bottom};
    // Takes the full width, because columnCount() subtracts the padding itself.
    int cols = columnCount(own.w);
    // With fewer children than columns, the block is only as wide as the cells in use, so
    // alignment acts on what is there.
    int used = std::min<int>(cols, int(kids.size()));
    // Rounds up, so a part-filled row counts: 7 children in 3 columns need 3 rows.
    int rows = kids.empty() ? 0 : (int(kids.size()) + cols - 1) / cols;
    float blockW = float(used) * cellSize.x + float(std::max(used - 1, 0)) * cellSpacing.x;
    float blockH = float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * cellSpacing.y;
    Vec2 a = alignPoint(childAlignment);
    float x0 = in.x + (in.w - blockW) * a.x;
    float top = in.yMax() - (in.h - blockH) * (1 - a.y);
    std::vector<std::pair<const RectArea*, ScreenRect>> out;
    for (size_t i = 0; i < kids.size(); ++i) {
        int c = int(i) % cols, r = int(i) / cols;
        // Fills left to right, then down. Rectangles start at the bottom, hence the extra cell
        // height: with cells of 100 and gaps of 10, row 1 has y at top - 210.
        out.push_back(
            {kids[i],
             {x0 + float(c) * (cellSize.x + cellSpacing.x),
              top - float(r) * (cellSize.y + cellSpacing.y) - cellSize.y, cellSize.x, cellSize.y}});
    }
    return out;
}

// Keeps the width, which decides the column count, and fits the height. Three rows of 100 with
// gaps of 10 need 320 plus padding.
Vec2 GridLayout::preferredSize(Vec2 current) const {
    int kids = 0;
    forEachLaidOutChild([&](const RectArea&) { ++kids; });
    int cols = columnCount(current.x);
    int rows = kids == 0 ? 0 : (kids + cols - 1) / cols;
    float h = padding.top + padding.bottom + float(rows) * cellSize.y +
              float(std::max(rows - 1, 0)) * cellSpacing.y;
    return {current.x, h};
}

} // namespace platform
