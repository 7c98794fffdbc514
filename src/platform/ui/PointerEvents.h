#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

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
    Event<const PointerInfo&> onDown;
    Event<const PointerInfo&> onUp;
    Event<const PointerInfo&> onClick;
    Event<const PointerInfo&> onEnter;
    Event<const PointerInfo&> onExit;
    Event<const PointerInfo&> onSelect;
    Event<const PointerInfo&> onDeselect;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<PointerEvents>(*this);
    }
};

} // namespace platform
