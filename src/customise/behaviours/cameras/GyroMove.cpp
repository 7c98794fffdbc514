/*
 * Finds the player once at the start, then turns it by the negated rotation rate on each frame,
 * doing nothing while there is no live player.
 */
#include "customise/behaviours/cameras/GyroMove.h"

#include "platform/core/Engine.h"

namespace talvero {

void GyroMove::beforeFirstFrame() {
    player = engine().findWithTag("Player");
}

void GyroMove::everyFrame() {
    if (!player || !player->isAlive())
        return;
    auto r = engine().input().gyroRotationRateUnbiased;
    player->transform().rotate({-r.x, -r.y, -r.z});
}

} // namespace talvero
