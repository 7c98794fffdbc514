/*
 * Keeps the settings and running state of a camera that can follow the gyroscope or a finger. The
 * inline setters only store a value in a public field and do nothing else at the time of the call.
 * The view switching, the touch hand-over and the per-frame work are separate methods that can
 * read and write those same fields.
 */
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

#include <deque>
#include <functional>

namespace talvero::Brixolite {

// Points its camera by the phone's orientation (gyroscope view) or by one-finger drags handed
// over by the event receiver (touch view), blending between the two.
class GyroscopicTouchCamera : public platform::Behaviour {
public:
    // Static, so the whole class shares one handle and it can refer to a single camera at a time.
    static platform::Handle<GyroscopicTouchCamera> instance;

    bool isGyroActive = false;
    float transitionSpeed = 0.1f;
    bool touchAlwaysRotatesGyro = false;
    bool useCustomTouchEventManager = false;
    float gyroYOffsetAmount = 0;
    float gyroRotationInfluence = 0;
    platform::Quat touchRotation = platform::Quat::identity();
    platform::Vec2 lastTouch;
    float newXRotation = 0;
    float newYRotation = 0;
    float touchRotationXDelta = 0;
    int fingerID = 0;
    float minXRotation = -80;
    float maxXRotation = 80;
    float rotationSpeed = 5;
    // Four zeros are not a rotation, unlike the identity that touchRotation starts from, so this
    // needs a real value before anything is turned by it.
    platform::Quat attitude{0, 0, 0, 0};
    std::deque<platform::Quat> averageList;
    platform::Quat smoothedGyroRotation{0, 0, 0, 0};
    bool isSmooth = false;
    int smoothingSamples = 40;
    float chaseSpeed = 4;
    // The screen's gyroscope switch; called with false when the gyroscope view ends.
    std::function<void(bool)> toggle;
    bool isCustomTouchEventManagerActive = false;

    // Controls.
    void ToggleGyro();
    void ToggleGyro(bool isActive);
    void EnableGyro();
    void DisableGyro();
    void Tare();
    void ToggleSmoothing() { isSmooth = !isSmooth; }
    void ToggleSmoothing(bool newIsSmooth) { isSmooth = newIsSmooth; }
    // The cast drops the fraction: 12.9 stores 12 and 0.5 stores 0.
    void SetSmoothingSamples(float numberOfSamples) { smoothingSamples = int(numberOfSamples); }
    void SetChaseSpeed(float newChaseSpeed) { chaseSpeed = newChaseSpeed; }
    void SetUseChaseWithGyro(bool useTouch) { touchAlwaysRotatesGyro = useTouch; }

    // The event receiver.
    void SetupNewTouch(int touchValue);
    void EndOldTouch(int touchValue);

    // A quaternion and its negation describe the same rotation, but averaging or blending two with
    // opposite signs can cancel them out or go the long way round.
    static platform::Quat MatchQuaternionSigns(platform::Quat authoritive, platform::Quat relative);
    static bool WillQuaternionsGoTheLongWay(platform::Quat q1, platform::Quat q2);
    static platform::Quat InverseSignQuaternion(platform::Quat q);

    platform::Quat GetGyroscopicRotationRaw() const;
    platform::Quat GetGyroscopicRotationWithOffset();
    platform::Quat UpdateSmoothedGyroscopicRotation();
    void UpdateTouchRotation();
    static float SetAngle180ToNegitive180(float angle);

    void initialise() override;
    void onEnabled() override;
    void everyFrame() override;
};

} // namespace talvero::Brixolite
