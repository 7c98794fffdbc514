#pragma once

#include "platform/core/SceneObject.h"

namespace platform {

// The children of its object are drawn, and take presses, only inside the object's own
// rectangle, as if it were a scroll view's viewport. A list row whose children stay inside it
// carries one: the draw walk and hit tests then pass over a row out of view as a whole instead
// of graphic by graphic.
class ClipArea : public Component {
public:
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<ClipArea>(*this);
    }
};

} // namespace platform
