/*
 * Follows one finger by its id: OnTouchBegan stores it, and OnTouchMoved finds it among the
 * current touches and turns the player.
 */
#include "customise/behaviours/gestures/SwipeRotationPlayer.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace talvero {

void SwipeRotationPlayer::beforeFirstFrame() {
    if (!player)
        return;
    // Starting from the player's own angles keeps the first drag from snapping it to zero.
    auto e = player->eulerAngles();
    pitch = e.x;
    yaw = e.y;
}

void SwipeRotationPlayer::OnTouchBegan() {
    touch2Watch = currTouch;
}

void SwipeRotationPlayer::OnTouchMoved() {
    for (const auto& t : engine().input().touches()) {
        if (t.fingerId != touch2Watch)
            continue;
        float dt = float(engine().deltaTime());
        // At speed 100, 10 pixels in a 0.02 second frame turn 20 degrees.
        pitch -= dt * t.deltaPosition.y * rotateSpeed * float(invertPitch);
        yaw += dt * t.deltaPosition.x * rotateSpeed * float(invertPitch);
        pitch = std::clamp(pitch, -80.f, 80.f);
        if (player)
            player->setEulerAngles({pitch, yaw, 0});
        return;
    }
}

void SwipeRotationPlayer::OnTouchEndedAnywhere() {
    if (touch2Watch == currTouch || engine().input().touchCount() == 0)
        touch2Watch = 64;
}

} // namespace talvero
