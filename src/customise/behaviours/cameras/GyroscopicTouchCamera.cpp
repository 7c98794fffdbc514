/*
 * Turns a camera by blending two rotations, one dragged by a finger and one following the phone's
 * attitude. On each frame a drag in progress updates touchRotation, and otherwise the smoothed
 * gyro rotation moves on; the camera then gets a mix of both, weighted by gyroRotationInfluence.
 * That weight moves towards 1 while the gyro is active and towards 0 while it is not, so a switch
 * fades. SetupNewTouch and EndOldTouch mark the start and end of a drag for everyFrame. EnableGyro
 * and DisableGyro carry the heading from one rotation to the other, so the view does not jump.
 */
#include "customise/behaviours/cameras/GyroscopicTouchCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace talvero::Brixolite {

using platform::Quat;
using platform::Vec2;
namespace log = platform::log;

platform::Handle<GyroscopicTouchCamera> GyroscopicTouchCamera::instance;

namespace {

const char* kNoCustomManagerWarning = "Custom Touch event manager is working but "
                                      "useCustomTouchEventManager is set to false. Should it be "
                                      "true?";

std::string text(Quat q) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

const char* phaseName(platform::TouchPhase p) {
    switch (p) {
    case platform::TouchPhase::Began:
        return "Began";
    case platform::TouchPhase::Moved:
        return "Moved";
    case platform::TouchPhase::Stationary:
        return "Stationary";
    case platform::TouchPhase::Ended:
        return "Ended";
    case platform::TouchPhase::Canceled:
        return "Canceled";
    }
    return "";
}

} // namespace

void GyroscopicTouchCamera::initialise() {
    // The camera initialised last is the one that receives touches from the UI.
    instance = this;
}

void GyroscopicTouchCamera::onEnabled() {
    log::debug("Enable gyro");
    engine().input().gyroEnabled = true;
    // Taken before DisableGyro clears isGyroActive: a camera enabled with its gyro active starts
    // at full gyro weight and fades to the touch rotation.
    gyroRotationInfluence = isGyroActive ? 1.f : 0.f;
    averageList.clear();
    isCustomTouchEventManagerActive = false;
    DisableGyro();
}

Quat GyroscopicTouchCamera::GetGyroscopicRotationRaw() const {
    Quat a = engine().input().gyroAttitude;
    // Negating z and w mirrors the rotation along the z axis, which changes its handedness; the
    // fixed quarter turn about x is applied on top of that.
    return Quat::euler(90, 0, 0) * Quat{a.x, a.y, -a.z, -a.w};
}

Quat GyroscopicTouchCamera::GetGyroscopicRotationWithOffset() {
    if (touchAlwaysRotatesGyro) {
        gyroYOffsetAmount += touchRotationXDelta;
        // The drag is used up here, so a second call in the same frame does not add it twice.
        touchRotationXDelta = 0;
    }
    return Quat::euler(0, gyroYOffsetAmount, 0) * GetGyroscopicRotationRaw();
}

bool GyroscopicTouchCamera::WillQuaternionsGoTheLongWay(Quat q1, Quat q2) {
    return Quat::dot(q1, q2) >= 0;
}

Quat GyroscopicTouchCamera::InverseSignQuaternion(Quat q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

// q and -q are the same rotation but cancel when added. The result never has a positive dot
// product with `authoritive`, which puts the samples on one side before they are summed.
Quat GyroscopicTouchCamera::MatchQuaternionSigns(Quat authoritive, Quat relative) {
    return WillQuaternionsGoTheLongWay(relative, authoritive) ? InverseSignQuaternion(relative)
                                                              : relative;
}

Quat GyroscopicTouchCamera::UpdateSmoothedGyroscopicRotation() {
    attitude = GetGyroscopicRotationWithOffset();
    averageList.push_back(attitude);
    size_t limit = size_t(std::max(smoothingSamples, 0));
    // A loop, so lowering smoothingSamples while running drops the surplus at once. With a limit
    // of 0 the list ends up empty and the latest attitude is used unsmoothed.
    while (averageList.size() > limit)
        averageList.pop_front();

    Quat average = attitude;
    if (!averageList.empty()) {
        Quat reference = averageList.front();
        // The sum starts at w = 1, not at zero. A single sample of (0, 0, 0, 1) is negated to w =
        // -1, the sum becomes 0, and the length check below keeps the latest attitude.
        Quat sum = Quat::identity();
        for (const Quat& s : averageList) {
            Quat q = MatchQuaternionSigns(reference, s);
            sum = {sum.x + q.x, sum.y + q.y, sum.z + q.z, sum.w + q.w};
        }
        float n = float(averageList.size());
        Quat m{sum.x / n, sum.y / n, sum.z / n, sum.w / n};
        float sq = Quat::dot(m, m);
        // The identity start can cancel the samples out; then the latest sample stands.
        if (sq > 1e-8f)
            average = Quat{m.x / sq, m.y / sq, m.z / sq, m.w / sq}.normalised();
    }
    float t = float(engine().deltaTime()) * chaseSpeed;
    // Starts from the rotation on screen, which already includes the touch blend, and not from the
    // previous smoothed value.
    smoothedGyroRotation = Quat::slerp(transform().rotation(), average, t);
    return smoothedGyroRotation;
}

float GyroscopicTouchCamera::SetAngle180ToNegitive180(float angle) {
    // Infinity would never leave the loops below, and NaN would pass through them into the
    // rotation.
    if (!std::isfinite(angle))
        return 0;
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    return angle;
}

void GyroscopicTouchCamera::UpdateTouchRotation() {
    const auto& touches = engine().input().touches();
    std::string list;
    for (const auto& t : touches)
        list += fmt::format("[{} {}]", t.fingerId, phaseName(t.phase));
    log::debug("Finger touch count  : {}", list);
    float dt = float(engine().deltaTime());
    for (const auto& t : touches) {
        log::debug("Finger id {}  {} : ", t.fingerId, phaseName(t.phase));
        switch (t.phase) {
        case platform::TouchPhase::Began:
            // With the custom manager in use, SetupNewTouch has already recorded the finger and
            // its starting angles.
            if (!useCustomTouchEventManager) {
                log::debug("Finger id began ");
                lastTouch = t.position;
                fingerID = t.fingerId;
                auto e = touchRotation.eulerAngles();
                newXRotation = e.x;
                newYRotation = e.y;
            }
            break;
        case platform::TouchPhase::Moved: {
            log::debug("Finger id count {}", fingerID);
            // Other fingers are ignored, so a second one on the screen does not pull the view.
            if (t.fingerId != fingerID)
                break;
            log::debug("Finger id move {}", useCustomTouchEventManager ? "True" : "False");
            // Measured from the last position to the new one backwards, so a drag of 10 to the
            // right gives dx = -10 and lowers the yaw.
            float dx = lastTouch.x - t.position.x;
            float dy = lastTouch.y - t.position.y;
            newXRotation -= dy * dt * rotationSpeed;
            newYRotation += dx * dt * rotationSpeed;
            lastTouch = t.position;
            // Has to come before the clamp: a pitch read back as 350 means -10, and clamping 350
            // itself would throw the view to maxXRotation.
            newXRotation = SetAngle180ToNegitive180(newXRotation);
            log::debug("return angle  : {}", newXRotation);
            newXRotation = std::clamp(newXRotation, minXRotation, maxXRotation);
            touchRotation = Quat::euler(newXRotation, newYRotation, 0);
            // Kept for GetGyroscopicRotationWithOffset, which adds it to the gyro's heading when
            // touchAlwaysRotatesGyro is set.
            touchRotationXDelta = dx * dt * rotationSpeed;
            log::debug("new rotation X : {}", newXRotation);
            log::debug("new rotation Y : {}", newYRotation);
            log::debug("touch Rotation  : {}", text(touchRotation));
            break;
        }
        case platform::TouchPhase::Ended:
            fingerID = -100;
            isCustomTouchEventManagerActive = false;
            break;
        default:
            break;
        }
    }
}

void GyroscopicTouchCamera::everyFrame() {
    auto& in = engine().input();
    // The smoothed gyro rotation stands still during a drag and catches up once the drag is over.
    if (in.touchCount() > 0 && isCustomTouchEventManagerActive) {
        log::debug("touch count {}", in.touchCount());
        UpdateTouchRotation();
    } else {
        UpdateSmoothedGyroscopicRotation();
    }
    // Drops a drag whose end was not reported, so the next frame returns to the gyro branch.
    if (in.touchCount() == 0 && isCustomTouchEventManagerActive) {
        log::debug("touch count value 0 ");
        isCustomTouchEventManagerActive = false;
    }

    float dt = float(engine().deltaTime());
    // A zero transition time switches at once instead of stepping by infinity.
    float stepSize = transitionSpeed > 0 ? dt / transitionSpeed : 1.f;
    // transitionSpeed works as a duration: at 0.5 with frames of 0.02 the step is 0.04, about 25
    // frames for a full fade. The last step may pass 0 or 1, which is why the weight is clamped
    // where it is used.
    if (isGyroActive && gyroRotationInfluence < 1)
        gyroRotationInfluence += stepSize;
    else if (!isGyroActive && gyroRotationInfluence > 0)
        gyroRotationInfluence -= stepSize;

    Quat target = isSmooth ? smoothedGyroRotation : GetGyroscopicRotationWithOffset();
    transform().setRotation(
        Quat::slerp(touchRotation, target, std::clamp(gyroRotationInfluence, 0.f, 1.f)));
}

void GyroscopicTouchCamera::EnableGyro() {
    // The offset makes the gyro start at the heading the touch rotation has: touch at 30 and gyro
    // at 100 give -70. When the gyro is already active the offset is left alone, or the heading
    // would shift.
    if (!isGyroActive)
        gyroYOffsetAmount =
            touchRotation.eulerAngles().y - GetGyroscopicRotationRaw().eulerAngles().y;
    isGyroActive = true;
}

void GyroscopicTouchCamera::DisableGyro() {
    if (toggle)
        toggle(false);
    log::debug("disable gyro call {}", isGyroActive ? "True" : "False");
    // Takes over the gyro's pitch and yaw and drops its roll, so a drag goes on from a level view.
    // Calling this again while inactive leaves touchRotation as it is.
    if (isGyroActive) {
        auto e = GetGyroscopicRotationWithOffset().eulerAngles();
        touchRotation = Quat::euler(e.x, e.y, 0);
    }
    isGyroActive = false;
}

void GyroscopicTouchCamera::ToggleGyro() {
    // Ends a drag in progress, so the next frame follows the gyro branch even with a finger still
    // down.
    isCustomTouchEventManagerActive = false;
    if (isGyroActive)
        DisableGyro();
    else
        EnableGyro();
}

void GyroscopicTouchCamera::ToggleGyro(bool isActive) {
    isCustomTouchEventManagerActive = false;
    if (isActive)
        EnableGyro();
    else
        DisableGyro();
}

void GyroscopicTouchCamera::Tare() {
    // Comes first because it may write touchRotation from the gyro; after the reset below it would
    // undo the tare.
    DisableGyro();
    // Cancels the present heading: a raw yaw of 100 gives an offset of -100 and so a heading of 0.
    gyroYOffsetAmount = -GetGyroscopicRotationRaw().eulerAngles().y;
    touchRotation = Quat::identity();
    log::debug("Tare");
}

void GyroscopicTouchCamera::SetupNewTouch(int touchValue) {
    const auto& touches = engine().input().touches();
    log::debug("Input touches Length {}", touches.size());
    log::debug("Setup New Touch{}", touchValue);
    isGyroActive = false;
    // Raised before the check below, so with the custom manager off everyFrame still calls
    // UpdateTouchRotation, whose Began branch records the finger.
    isCustomTouchEventManagerActive = true;
    if (!useCustomTouchEventManager) {
        log::warning("{}", kNoCustomManagerWarning);
        return;
    }
    for (const auto& t : touches) {
        if (t.fingerId != touchValue)
            continue;
        log::debug("finger id {}", t.fingerId);
        lastTouch = t.position;
        fingerID = touchValue;
        // The drag continues from the angles the touch rotation has now; without this the first
        // move would jump to those of an earlier drag.
        auto e = touchRotation.eulerAngles();
        newXRotation = e.x;
        newYRotation = e.y;
        return;
    }
}

void GyroscopicTouchCamera::EndOldTouch(int) {
    isCustomTouchEventManagerActive = false;
    if (!useCustomTouchEventManager) {
        log::warning("{}", kNoCustomManagerWarning);
        return;
    }
    fingerID = -100;
}

} // namespace talvero::Brixolite
