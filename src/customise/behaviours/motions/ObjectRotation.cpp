/*
 * Turns by a fixed step per frame, so the speed rises with the frame rate.
 */
#include "customise/behaviours/motions/ObjectRotation.h"

#include "platform/core/Engine.h"

namespace talvero {

void ObjectRotation::everyFrame() {
    transform().rotate({1, 1, 1});
}

} // namespace talvero
