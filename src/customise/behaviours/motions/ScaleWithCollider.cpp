/*
 * Passes its own selection to pickAndPinch each frame and keeps no other state.
 */
#include "customise/behaviours/motions/ScaleWithCollider.h"

#include "customise/behaviours/cameras/PickAndPinch.h"
#include "platform/core/Engine.h"

namespace talvero {

void ScaleWithCollider::everyFrame() {
    pickAndPinch(engine(), selectedObject);
}

} // namespace talvero
