/*
 * Maps the shared swipe speed to animation steps, then applies the step through a delayed routine.
 */
#include "customise/behaviours/gestures/swipeSpeedUpdate.h"

#include "customise/behaviours/gestures/TouchHandler.h"

namespace talvero {

void swipeSpeedUpdate::everyFrame() {
    float s = TouchHandler::swipeSpeed;
    swipeSpeedAnimChange = s;
    // A speed of 100 gives 8; at 20 or below the last step stays.
    if (s > 20 && s < 80)
        speed = 3;
    else if (s > 80 && s < 140)
        speed = 8;
    else if (s > 140 && s < 200)
        speed = 10;
    else if (s > 200)
        speed = 30;
    startRoutine(PlayAnim());
}

platform::Routine swipeSpeedUpdate::PlayAnim() {
    co_await platform::seconds(0.1);
    // Checked after the wait, as the animator may have gone meanwhile.
    if (test_Anim && test_Anim->isAlive()) {
        test_Anim->setFloat("VarAnimSpeed", speed);
        test_Anim->play("CubeSwipeTest");
    }
}

} // namespace talvero
