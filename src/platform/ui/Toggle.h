#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"

namespace platform {

class ToggleGroup;

// On/off switch; its checkmark graphic is shown while on. In a group, turning one on turns
// the others off.
class Toggle : public Control {
public:
    Graphic* checkmark = nullptr;
    ToggleGroup* group = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    // Changes the state and calls the handlers when it changed (notify false: silently).
    void setIsOn(bool on, bool notify = true);
    void pointerClick(const PointerInfo&) override;

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Toggle>(*this);
    }

protected:
    void refreshState() override;

private:
    void showCheckmark();
    bool on_ = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles() const;
    Toggle* activeToggle() const;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<ToggleGroup>(*this);
    }
};

} // namespace platform
