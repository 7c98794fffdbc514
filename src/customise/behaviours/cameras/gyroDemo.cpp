/*
 * Switches the gyroscope on, turns its object by the attitude relative to a stored zero, and
 * prints the angles involved.
 */
#include "customise/behaviours/cameras/gyroDemo.h"

#include "platform/core/Engine.h"

#include <fmt/format.h>

namespace talvero {

namespace {
std::string text(platform::Vec3 e) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", e.x, e.y, e.z);
}
} // namespace

void gyroDemo::beforeFirstFrame() {
    engine().input().gyroEnabled = true;
    origin = engine().input().gyroAttitude;
}

void gyroDemo::everyFrame() {
    auto& in = engine().input();
    // Identity stands for no reading yet, so the zero is taken again until a real attitude
    // arrives; any touch also resets it.
    if (in.touchCount() > 0 || origin == platform::Quat::identity())
        origin = in.gyroAttitude;
    // When the attitude equals the zero, the two cancel out and the object is unrotated.
    transform().setLocalRotation(origin.inverse() * in.gyroAttitude);
}

void gyroDemo::drawImmediate(platform::ImmediateCanvas& canvas) {
    platform::Quat att = engine().input().gyroAttitude;
    const std::string lines[] = {
        text(origin.eulerAngles()) + " <- origin",
        text(att.eulerAngles()) + " <- gyro",
        text(att.inverse().eulerAngles()) + " <- inv gyro",
        text(transform().localEulerAngles()) + " <- localRotation",
    };
    const float h = 40, w = 900;
    float top = canvas.screenHeight();
    for (const auto& l : lines) {
        // On a screen 800 high, the lines land at 760, 720, 680 and 640.
        top -= h;
        canvas.drawLabel({10, top, w, h}, l, 28);
    }
}

} // namespace talvero
