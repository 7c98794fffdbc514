/*
 * Passes one static selection to pickAndPinch each frame, so all PinchZoom instances share the
 * picked object.
 */
#include "customise/behaviours/cameras/PinchZoom.h"

#include "customise/behaviours/cameras/PickAndPinch.h"
#include "platform/core/Engine.h"

namespace talvero {

platform::Handle<platform::SceneObject> PinchZoom::selectedObject;

void PinchZoom::everyFrame() {
    pickAndPinch(engine(), selectedObject);
}

} // namespace talvero
