/*
 * Moves this object and target between an in and an out place, a little each frame. The two flags
 * select the place and a key press flips both; while they differ, neither leaf moves.
 */
#include "customise/behaviours/models/TwoWaySlidingDoors.h"

#include "platform/core/Engine.h"

namespace talvero::Quillmoor {

using platform::Vec3;

namespace {
constexpr float kHeight = 1.100075f;
constexpr float kDepthOut = 0.7936655f;
constexpr float kDepthIn = 0.7936657f;

void approach(platform::Transform& t, Vec3 to, float step) {
    t.setLocalPosition(Vec3::lerp(t.localPosition(), to, step));
}
} // namespace

void TwoWaySlidingDoors::beforeFirstFrame() {
    slide1 = slide2 = false;
}

void TwoWaySlidingDoors::everyFrame() {
    // A share of the remaining distance, not a speed: a frame of 0.02 s with smooth = 2 covers 4%
    // of it, so the leaves slow down as they arrive.
    float step = float(engine().deltaTime()) * smooth;
    bool hasTarget = target && target->isAlive();
    // Each leaf approaches its place from where it is, so the leaves actually travel.
    if (slide1 && slide2) {
        approach(transform(), {slideOutTransform1, kHeight, kDepthOut}, step);
        if (hasTarget)
            approach(target->transform(), {slideOutTransform2, kHeight, kDepthOut}, step);
    } else if (!slide1 && !slide2) {
        approach(transform(), {slideInTransform1, kHeight, kDepthIn}, step);
        if (hasTarget)
            approach(target->transform(), {slideInTransform2, kHeight, kDepthIn}, step);
    }
    // Read after the movement, so a press shows from the next frame on.
    if (engine().input().getKeyDown("v")) {
        slide1 = !slide1;
        slide2 = !slide2;
    }
}

} // namespace talvero::Quillmoor
