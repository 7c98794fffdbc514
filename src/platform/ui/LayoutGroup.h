#pragma once

#include "platform/ui/RectArea.h"

#include <vector>

namespace platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static Padding all(float p) { return {p, p, p, p}; }
};

// Places the active children of its object (those with a RectArea and not ignoreLayout);
// the children's own anchors and positions are then ignored, their sizeOffset is their size.
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    Align childAlignment = Align::TopLeft;
    // Children take the full inner width (vertical layout) / height (horizontal layout).
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // The object's own size along the layout axis follows its children (scroll contents).
    bool fitContent = false;

    // Rectangles of the laid-out children inside the given own rectangle, in child order.
    virtual std::vector<std::pair<const RectArea*, ScreenRect>>
    arrange(const ScreenRect& own) const = 0;
    // Size the children need (canvas units), for fitContent; crossSize is the known other side.
    virtual Vec2 preferredSize(Vec2 current) const = 0;

protected:
    std::vector<const RectArea*> laidOutChildren() const;
    template <typename Fn> void forEachLaidOutChild(Fn&& fn) const {
        object().forEachChild([&](const SceneObject& c) {
            if (c.activeFlag())
                if (auto* r = c.getComponent<RectArea>(); r && !r->ignoreLayout)
                    fn(*r);
        });
    }
    // One line of children: top down when vertical, else left to right.
    std::vector<std::pair<const RectArea*, ScreenRect>> arrangeLine(const ScreenRect& own,
                                                                    bool vertical) const;
    Vec2 preferredLineSize(Vec2 current, bool vertical) const;
};

class VerticalLayout : public LayoutGroup {
public:
    std::vector<std::pair<const RectArea*, ScreenRect>>
    arrange(const ScreenRect& own) const override;
    Vec2 preferredSize(Vec2 current) const override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<VerticalLayout>(*this);
    }
};

class HorizontalLayout : public LayoutGroup {
public:
    std::vector<std::pair<const RectArea*, ScreenRect>>
    arrange(const ScreenRect& own) const override;
    Vec2 preferredSize(Vec2 current) const override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<HorizontalLayout>(*this);
    }
};

// Fixed-size cells, filled row by row from the top left. columns 0 fits as many as the width
// allows; fitContent grows the height.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int columns = 0;

    std::vector<std::pair<const RectArea*, ScreenRect>>
    arrange(const ScreenRect& own) const override;
    Vec2 preferredSize(Vec2 current) const override;
    int columnCount(float width) const;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<GridLayout>(*this);
    }
};

} // namespace platform
