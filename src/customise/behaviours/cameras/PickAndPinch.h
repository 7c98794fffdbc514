#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// What PinchZoom and ScaleWithCollider do each frame: the first finger picks the object under
// it (through the main camera) into `selected`; two fingers then grow or shrink it by the
// change of their distance, down to kSmallestPinchScale.
void pickAndPinch(platform::Engine& engine, platform::Handle<platform::SceneObject>& selected);

} // namespace talvero
