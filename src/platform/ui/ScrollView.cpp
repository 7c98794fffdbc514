/*
 * Scrolls a content rectangle within a viewport. The scroll position has no field of its own: it
 * is read from and written to the content's anchoredPosition. Drags and normalised positions all
 * go through setOffset(), which clamps them to range().
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Image.h"

#include <algorithm>

namespace platform {

RectArea* ScrollView::viewportRect() const {
    if (viewport && viewport->isAlive())
        return viewport;
    return object().getComponent<RectArea>();
}

ScreenRect ScrollView::clipRect() const {
    auto* v = viewportRect();
    return v ? v->screenRect() : ScreenRect{};
}

// Zero on an axis where the content fits; content 1000 high in a view of 600 can move 400.
Vec2 ScrollView::range() const {
    auto* v = viewportRect();
    if (!content || !content->isAlive() || !v)
        return {};
    ScreenRect c = content->canvasRect(), r = v->canvasRect();
    return {std::max(0.f, c.w - r.w), std::max(0.f, c.h - r.h)};
}

Vec2 ScrollView::offset() const {
    if (!content || !content->isAlive())
        return {};
    // Scrolling right moves the content left, while scrolling down moves it up, which is positive
    // y; so only x changes sign.
    return {-content->anchoredPosition.x, content->anchoredPosition.y};
}

void ScrollView::setOffset(Vec2 o) {
    if (!content || !content->isAlive())
        return;
    Vec2 r = range();
    // A switched-off axis keeps its present offset instead of being reset.
    o.x = horizontal ? std::clamp(o.x, 0.f, r.x) : offset().x;
    o.y = vertical ? std::clamp(o.y, 0.f, r.y) : offset().y;
    content->anchoredPosition = {-o.x, o.y};
}

Vec2 ScrollView::normalisedPosition() const {
    Vec2 r = range(), o = offset();
    // With nothing to scroll, the rest position (0, 1) is returned without dividing by zero.
    return {r.x > 0 ? o.x / r.x : 0, r.y > 0 ? 1 - o.y / r.y : 1};
}

void ScrollView::setNormalisedPosition(Vec2 p) {
    Vec2 r = range();
    setOffset({p.x * r.x, (1 - p.y) * r.y});
}

void ScrollView::dragBy(Vec2 screenDelta) {
    auto* v = viewportRect();
    float s = v ? v->scale() : 1;
    Vec2 d = screenDelta / (s > 0 ? s : 1);
    Vec2 o = offset();
    // The content follows the pointer: dragging up raises it and so increases the y offset,
    // dragging right reduces the x offset.
    setOffset({o.x - d.x, o.y + d.y});
}

void ScrollView::placeScrollBar() {
    if (!scrollBar || !scrollBar->isAlive())
        return;
    auto* bar = scrollBar->rectArea();
    auto* v = viewportRect();
    const Vec2 r = range();
    const float moves = vertical ? r.y : r.x;
    // The threshold also keeps moves above zero for the division below.
    scrollBar->setEnabled(bar && v && moves > 0.5f);
    if (!scrollBar->enabled())
        return;
    const ScreenRect view = v->canvasRect();
    const float length = vertical ? view.h : view.w;
    // The thumb takes the visible share of the track, but at least 40 units. A view of 600 with
    // 400 to move gives 360, leaving 240 of travel.
    const float thumb = std::max(40.f, length * length / (length + moves));
    const float along =
        (length - thumb) * std::clamp((vertical ? offset().y : offset().x) / moves, 0.f, 1.f);
    constexpr float kThickness = 10, kInset = 4;
    if (vertical) {
        bar->anchorMin = bar->anchorMax = {1, 1};
        bar->pivot = {1, 1};
        bar->sizeOffset = {kThickness, thumb};
        bar->anchoredPosition = {-kInset, -along};
    } else {
        bar->anchorMin = bar->anchorMax = {0, 0};
        bar->pivot = {0, 0};
        bar->sizeOffset = {thumb, kThickness};
        bar->anchoredPosition = {along, kInset};
    }
}

// The copied pointers still refer to the original's objects and must be mapped to their
// counterparts in the clone.
void ScrollView::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    content = remapToClone(content, originalRoot, cloneRoot);
    viewport = remapToClone(viewport, originalRoot, cloneRoot);
    scrollBar = remapToClone(scrollBar, originalRoot, cloneRoot);
}

} // namespace platform
