/*
 * Scales the turn by frame time, so the speed holds at any frame rate.
 */
#include "customise/behaviours/motions/Rotate.h"

#include "platform/core/Engine.h"

namespace talvero {

void Rotate::everyFrame() {
    transform().rotate({0, 0, rotationsPerMinute * float(engine().deltaTime())});
}

} // namespace talvero
