#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"

namespace platform {

// Calls its click handlers when pressed and released over it while interactable.
class Button : public Control {
public:
    Event<> onClick;
    // The button Return presses when typed in a field beside it (a form's send or sign-in).
    bool isDefault = false;

    // Clicks as a finger would have, when interactable (tests and scripts prefer a real tap).
    void click();
    void pointerClick(const PointerInfo&) override { click(); }

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Button>(*this);
    }
};

} // namespace platform
