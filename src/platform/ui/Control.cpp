#include "platform/ui/Control.h"

#include "platform/core/Engine.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace platform {

void Control::setInteractable(bool on) {
    if (interactable_ == on)
        return;
    interactable_ = on;
    if (!on) {
        pressed_ = false;
        if (isAlive() && ui::selected(engine()) == this)
            ui::setSelected(engine(), nullptr);
    }
    refreshTint();
}

bool Control::isInteractable() const {
    return interactable_ && isRunning() && CanvasGroup::of(object()).interactable;
}

void Control::refreshTint() {
    if (!targetGraphic || !targetGraphic->isAlive())
        return;
    targetGraphic->tint = !isInteractable() ? disabledTint
                          : pressed_        ? pressedTint
                          : showsFocus()    ? focusedTint
                                            : normalTint;
}

void Control::showTint(bool groupsInteractable) {
    if (!targetGraphic || !targetGraphic->isAlive())
        return;
    const bool on = interactable_ && enabled() && groupsInteractable;
    targetGraphic->tint = !on            ? disabledTint
                          : pressed_     ? pressedTint
                          : showsFocus() ? focusedTint
                                         : normalTint;
}

void Control::setPressed(bool p) {
    pressed_ = p;
    refreshTint();
}

void Control::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    targetGraphic = remapToClone(targetGraphic, originalRoot, cloneRoot);
    pressed_ = false;
}

// ---- Button

void Button::click() {
    if (isInteractable())
        onClick();
}

// ---- Toggle

void Toggle::setIsOn(bool on, bool notify) {
    if (on_ == on)
        return;
    on_ = on;
    if (on && group && group->isAlive())
        for (auto* t : group->toggles())
            if (t != this && t->isOn())
                t->setIsOn(false, notify);
    showCheckmark();
    if (notify)
        onValueChanged(on_);
}

void Toggle::pointerClick(const PointerInfo&) {
    if (!isInteractable())
        return;
    if (on_ && group && group->isAlive() && !group->allowSwitchOff)
        return;
    setIsOn(!on_);
}

void Toggle::showCheckmark() {
    if (checkmark && checkmark->isAlive())
        checkmark->setEnabled(on_);
}

void Toggle::refreshState() {
    Control::refreshState();
    showCheckmark();
}

void Toggle::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    Control::afterClone(originalRoot, cloneRoot);
    checkmark = remapToClone(checkmark, originalRoot, cloneRoot);
    group = remapToClone(group, originalRoot, cloneRoot);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto* t : engine().findComponents<Toggle>(true))
        if (t->group == this)
            out.push_back(t);
    return out;
}

Toggle* ToggleGroup::activeToggle() const {
    for (auto* t : toggles())
        if (t->isOn())
            return t;
    return nullptr;
}

// ---- Slider

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    setValue(value_, false);
    showValue();
}

void Slider::setValue(float v, bool notify) {
    v = std::clamp(v, min_, max_);
    if (wholeNumbers)
        v = std::round(v);
    if (v == value_) {
        showValue();
        return;
    }
    value_ = v;
    showValue();
    if (notify)
        onValueChanged(value_);
}

float Slider::normalisedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::setNormalisedValue(float t, bool notify) {
    setValue(min_ + std::clamp(t, 0.f, 1.f) * (max_ - min_), notify);
}

void Slider::showValue() {
    float t = normalisedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float a = reverse ? 1 - t : t;
    if (fillRect && fillRect->isAlive()) {
        if (vertical) {
            fillRect->anchorMin.y = reverse ? a : 0;
            fillRect->anchorMax.y = reverse ? 1 : a;
        } else {
            fillRect->anchorMin.x = reverse ? a : 0;
            fillRect->anchorMax.x = reverse ? 1 : a;
        }
    }
    if (handleRect && handleRect->isAlive()) {
        if (vertical)
            handleRect->anchorMin.y = handleRect->anchorMax.y = a;
        else
            handleRect->anchorMin.x = handleRect->anchorMax.x = a;
    }
}

void Slider::setFromScreen(Vec2 p) {
    auto* r = object().getComponent<RectArea>();
    if (!r)
        return;
    ScreenRect s = r->screenRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float t = vertical ? (s.h > 0 ? (p.y - s.y) / s.h : 0) : (s.w > 0 ? (p.x - s.x) / s.w : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
        t = 1 - t;
    setNormalisedValue(t);
}

void Slider::pointerDown(const PointerInfo& p) {
    if (isInteractable())
        setFromScreen(p.position);
}

void Slider::pointerDrag(const PointerInfo& p) {
    if (isInteractable())
        setFromScreen(p.position);
}

void Slider::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    Control::afterClone(originalRoot, cloneRoot);
    fillRect = remapToClone(fillRect, originalRoot, cloneRoot);
    handleRect = remapToClone(handleRect, originalRoot, cloneRoot);
}

} // namespace platform
