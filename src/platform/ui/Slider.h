#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"

namespace platform {

// A value between min and max set by pressing or dragging along the slider; the fill
// rectangle's anchorMax and the handle's anchors follow the value.
class Slider : public Control {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    RectArea* fillRect = nullptr;
    RectArea* handleRect = nullptr;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    float normalisedValue() const;
    void setNormalisedValue(float t, bool notify = true);

    void pointerDown(const PointerInfo& p) override;
    bool wantsDrag() const override { return true; }
    void pointerDrag(const PointerInfo& p) override;

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Slider>(*this);
    }

private:
    void setFromScreen(Vec2 p);
    void showValue();
    float min_ = 0, max_ = 1, value_ = 0;
};

} // namespace platform
