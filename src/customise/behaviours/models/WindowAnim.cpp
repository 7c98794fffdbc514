/*
 * Turns an object about its y axis toward an open or a shut angle. The button handlers and the key
 * tests only set the open flag; swing reads it each frame and does the turning.
 */
#include "customise/behaviours/models/WindowAnim.h"

#include "platform/core/Engine.h"

namespace talvero {

namespace {
void swing(platform::Transform& t, bool open, float openAngle, float closeAngle, float rate,
           double dt) {
    // The angle is absolute, so flipping the flag halfway simply turns the leaf back from where it
    // is.
    auto target = platform::Quat::euler(0, open ? openAngle : closeAngle, 0);
    t.setLocalRotation(platform::Quat::slerp(t.localRotation(), target, float(dt) * rate));
}

// Skips a null or dead button, so either may be left unset.
void show(platform::SceneObject* o, bool on) {
    if (o && o->isAlive())
        o->setActive(on);
}
} // namespace

void WindowAnim::beforeFirstFrame() {
    show(OpenButton, true);
    show(CloseButton, false);
    open = false;
}

void WindowAnim::onOpenClicked() {
    show(CloseButton, true);
    show(OpenButton, false);
    open = true;
}

void WindowAnim::onCloseClicked() {
    show(OpenButton, true);
    show(CloseButton, false);
    open = false;
}

void WindowAnim::everyFrame() {
    swing(transform(), open, DoorOpenAngle, DoorCloseAngle, smooth, engine().deltaTime());
}

void windowanimupdt::everyFrame() {
    auto& in = engine().input();
    if (in.getKeyDown("o"))
        open = true;
    // Tested after O, so P wins when both go down in the same frame.
    if (in.getKeyDown("p"))
        open = false;
    swing(transform(), open, DoorOpenAngle, DoorCloseAngle, smooth, engine().deltaTime());
}

} // namespace talvero
