#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// As PinchZoom, with a selection of its own (which the scene may set).
class ScaleWithCollider : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> selectedObject;
    void everyFrame() override;
};

} // namespace talvero
