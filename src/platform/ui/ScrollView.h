#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/RectArea.h"

namespace platform {

class Image;

// A viewport (its own rectangle, or viewport when set) showing a movable content rectangle.
// Dragging inside moves the content; the renderer and hit tests clip children of the viewport
// to it.
class ScrollView : public Component {
public:
    RectArea* content = nullptr;
    RectArea* viewport = nullptr;
    bool vertical = true;
    bool horizontal = false;
    // Canvas units a wheel notch scrolls.
    float wheelStep = 60;
    // A thumb along the edge that shows how much there is and where the view is; hidden while
    // everything fits. The UI places it each frame.
    Image* scrollBar = nullptr;
    void placeScrollBar();

    // Content offset in canvas units: how far the content has moved from its rest position
    // (0 at top/left, growing as the user scrolls down/right).
    Vec2 offset() const;
    void setOffset(Vec2 o);
    // 0..1 in each direction, (0, 1) is top left like the content's rest position.
    Vec2 normalisedPosition() const;
    void setNormalisedPosition(Vec2 p);
    // How far the content can move.
    Vec2 range() const;
    // Moves by a drag delta in screen pixels.
    void dragBy(Vec2 screenDelta);

    RectArea* viewportRect() const;
    ScreenRect clipRect() const; // screen pixels

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<ScrollView>(*this);
    }
};

} // namespace platform
