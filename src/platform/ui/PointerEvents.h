#pragma once

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

#include <functional>

namespace platform {

struct PointerInfo {
    int pointerId = 0;  // finger id, or -1 for the mouse
    Vec2 position;      // screen pixels
    Vec2 pressPosition; // where the press began
};

// Pointer events of a UI object, for code that is not a control. The object (or a child)
// needs a graphic with catchesPointer to catch presses.
class PointerEvents : public Component {
public:
    std::function<void(const PointerInfo&)> onDown;
    std::function<void(const PointerInfo&)> onUp;
    std::function<void(const PointerInfo&)> onClick;
    std::function<void(const PointerInfo&)> onEnter;
    std::function<void(const PointerInfo&)> onExit;
    std::function<void(const PointerInfo&)> onSelect;
    std::function<void(const PointerInfo&)> onDeselect;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<PointerEvents>(*this);
    }
};

} // namespace platform
