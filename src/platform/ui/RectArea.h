#pragma once

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

// An axis-aligned rectangle, origin bottom left, y up.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    ScreenRect intersect(const ScreenRect& o) const;
    ScreenRect scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
    bool operator==(const ScreenRect&) const = default;
};

// Nine alignment points, for anchors of placed controls and for layout child alignment.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
Vec2 alignPoint(Align a); // (0..1, 0..1), y up

// The screen rectangle of a UI object, relative to its parent's rectangle. Anchors are
// fractions of the parent (min = bottom left, max = top right); when they coincide the object
// has a fixed size (sizeOffset), when they differ it stretches and sizeOffset is added to the
// stretched size. anchoredPosition moves the pivot from the anchor reference point. All in
// canvas units (the 1080x1920 reference layout); screenRect() is in screen pixels.
class RectArea : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeOffset{100, 100};
    // Layout groups of the parent skip this child.
    bool ignoreLayout = false;

    // Fixed size at an anchor point of the parent, pivot at the same point.
    RectArea& place(Align anchor, Vec2 position, Vec2 size);
    // Stretch over the parent with insets (left, bottom, right, top).
    RectArea& stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Stretch horizontally, fixed height, at the top/bottom/middle (vertical anchor a).
    RectArea& stretchWidth(float verticalAnchor, float height, float y = 0, float inset = 0);
    RectArea& setSize(Vec2 size);

    // Rectangle in canvas units (origin bottom left of the root canvas).
    ScreenRect canvasRect() const;
    // Rectangle in screen pixels.
    ScreenRect screenRect() const;
    // Size in canvas units.
    Vec2 size() const {
        auto r = canvasRect();
        return {r.w, r.h};
    }
    // Canvas units per screen pixel inverse: screen = canvas * scale().
    float scale() const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<RectArea>(*this);
    }

    // Rectangle from a parent rectangle by the anchors alone (no layout group).
    ScreenRect rectIn(const ScreenRect& parent) const;
};

} // namespace platform
