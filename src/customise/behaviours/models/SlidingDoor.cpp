/*
 * Looks the door up once at start; _slidingDoor stays null when nothing carries the tag.
 */
#include "customise/behaviours/models/SlidingDoor.h"

#include "platform/core/Engine.h"

namespace talvero {

void SlidingDoor::beforeFirstFrame() {
    if (auto* door = engine().findWithTag("SlidingDoor"))
        _slidingDoor = door->getComponent<platform::Animator>();
}

} // namespace talvero
