#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Control.h"

// The older screens switch objects, canvases and buttons that the scene may leave out; a
// missing one is skipped.
namespace talvero::legacy {

inline void setShown(platform::SceneObject* o, bool shown) {
    if (o)
        o->setActive(shown);
}

inline void setEnabled(platform::Component* c, bool enabled) {
    if (c)
        c->setEnabled(enabled);
}

inline void setInteractable(platform::Control* c, bool on) {
    if (c)
        c->setInteractable(on);
}

} // namespace talvero::legacy
