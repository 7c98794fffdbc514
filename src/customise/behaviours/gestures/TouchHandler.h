#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

#include <array>
#include <memory>
#include <vector>

namespace talvero {

// One finger in one frame, as the input system reports it (or as the mouse simulation makes
// it). Phases: Began 0, Moved 1, Stationary 2, Ended 3, Canceled 4.
using TouchRecord = platform::Touch;
using TouchPhase = platform::TouchPhase;

class TouchInstance;

// Builds the simulated touch records of the mouse simulation.
class TouchCreator {
public:
    TouchCreator();

    TouchPhase phase() const { return touch_.phase; }
    void setPhase(TouchPhase p) { touch_.phase = p; }
    platform::Vec2 position() const { return touch_.position; }
    void setPosition(platform::Vec2 p) { touch_.position = p; }
    platform::Vec2 rawPosition() const { return rawPosition_; }
    void setRawPosition(platform::Vec2 p) { rawPosition_ = p; }
    platform::Vec2 deltaPosition() const { return touch_.deltaPosition; }
    void setDeltaPosition(platform::Vec2 d) { touch_.deltaPosition = d; }
    double deltaTime() const { return touch_.deltaTime; }
    void setDeltaTime(double t) { touch_.deltaTime = t; }
    int tapCount() const { return touch_.tapCount; }
    void setTapCount(int c) { touch_.tapCount = c; }
    int fingerId() const { return touch_.fingerId; }
    void setFingerId(int id) { touch_.fingerId = id; }

    TouchRecord Begin(int setFingerId);
    TouchRecord Update(bool simulatePinch);
    TouchRecord End();
    TouchRecord CreateEmpty();

    platform::Vec2 lastPosition;

private:
    platform::Vec2 mouse(bool mirrored) const;
    TouchRecord touch_;
    platform::Vec2 rawPosition_;
};

// Turns the frame's touches into tracked fingers with gesture actions, and recognises pinch
// and double swipe. The state is process-wide; any code reads it through TouchExtension.
class TouchHandler : public platform::Behaviour {
public:
    enum class actions { None = 0, Down = 1, LongPress = 2, Tap = 3, Swipe = 4, Drag = 5 };
    enum class directions { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    enum class UnitTypes { Millimeter = 0, Centimeter = 1, Inch = 2, Pixel = 3 };

    // Settings (set with the scene).
    bool keepAcrossScenes = false;
    float tapTimeout = 0.15f;
    float longPressTime = 0.5f;
    UnitTypes measureUnits = UnitTypes::Centimeter;
    float swipeThreshold = 50.f;
    float dragThreshold = 0.5f;
    bool simulateTouchWithMouse = false;

    std::array<std::unique_ptr<TouchCreator>, 2> tc;
    TouchRecord fakeTouch;
    TouchRecord simulatePinch;

    // Process-wide state.
    static platform::Handle<TouchHandler> currentInstance;
    static float _tapTimeout;
    static float _longPressTime;
    static UnitTypes _measureUnits;
    static float _swipeThreshold;
    static float _dragThreshold; // pixels
    static float screenPixelsPerCm;
    static std::vector<TouchRecord> touches;
    static std::vector<std::shared_ptr<TouchInstance>> _touchCache;
    static float swipeSpeed;
    static constexpr float inchesToCentimeters = 2.54f;

    struct Pinch {
        static TouchPhase phase;
        static bool active;
        static float pinchDelay;
        static float distance;
        static float ratio;
        static float lastDistance;
        static float lastRatio;
        static float deltaDistance() { return distance - lastDistance; }
        static float deltaRatio() { return ratio - lastRatio; }

        static void update();
        static bool Raycast3D(platform::RaycastHit& hit, const std::vector<int>& layerMask);
        static bool Raycast2D(platform::PointHit2D& hit, const std::vector<int>& layerMask);

    private:
        friend class TouchHandler;
        static bool GetPinchState();
        static float GetDistance();
        static float GetRatio();
    };

    struct DoubleSwipe {
        static directions Direction();
    };

    static float PixelsPerUnit();
    static float UnitsToPixels(float units);
    static std::vector<std::shared_ptr<TouchInstance>>
    GetRayHit3D(const std::vector<int>& layerMask);
    static std::vector<std::shared_ptr<TouchInstance>>
    GetRayHit2D(const std::vector<int>& layerMask);

    // Back to the state of a fresh process (start-up of the harness between tests).
    static void resetSharedState();

    TouchHandler();
    void AssignTouches();

    void initialise() override;
    void beforeFirstFrame() override;
    void everyFrame() override;
};

class TouchInstance {
public:
    TouchInstance(const TouchRecord& record, double now);

    TouchRecord _touch;
    int fingerId = 0;
    int tapCount = 0;
    float startTime = 0;
    float currentPressTime = 0;
    float totalPressTime = 0;
    float distanceTraveled = 0;
    float magnitude = 0;
    float speed = 0;
    platform::Vec2 velocity;
    bool hasMoved = false;
    platform::Vec2 startPos;
    platform::Vec2 currentPos;
    TouchPhase phase = TouchPhase::Began;
    platform::RaycastHit raycastHit;
    platform::PointHit2D raycastHit2D;
    bool raycastOverride = false;
    bool raycastOverride2D = false;
    float tapTimer = 0;
    platform::Vec2 swipeStartPos;
    TouchHandler::actions action = TouchHandler::actions::Down;
    TouchHandler::actions overrideAction = TouchHandler::actions::None;
    TouchHandler::directions swipeDirection = TouchHandler::directions::None;

    void GrappleRayHit();
    void UngrappleRayHit();
    void CheckRayHit(const std::vector<int>& layerMask);
    void CheckRayHit2D(const std::vector<int>& layerMask);
    void AddTap();
    // The frame's record with this finger id; the last record seen when there is none.
    TouchRecord GetTouchById(int fingerId) const;
    static platform::Vec3 ClosestPointOnRay(platform::Vec3 rayOrigin, platform::Vec3 rayEnd,
                                            platform::Vec3 objPosition);
    // Per-frame update; may take this instance out of the cache.
    void update(float frameTime);

private:
    void SetAction();
    TouchHandler::directions GetSwipeDirection() const;
};

// Free queries over the state the handler's last pass left. The touch list or record only
// names what is asked about.
namespace TouchExtension {
bool IsDone(TouchPhase phase);
float PixelsToTouchUnits(int pixels);
float PixelsToTouchUnits(float pixels);
platform::Vec2 PixelsToTouchUnits(platform::Vec2 pixels);
platform::Vec3 PixelsToTouchUnits(platform::Vec3 pixels);
// The tracked finger of a record; null when none is tracked.
std::shared_ptr<TouchInstance> GetRaw(const TouchRecord& touch);
std::vector<std::shared_ptr<TouchInstance>> GetRaw(const std::vector<TouchRecord>& touches);
TouchHandler::actions GetAction(const TouchRecord& touch);
int GetTapCount(const TouchRecord& touch);
TouchHandler::directions GetSwipeDirection(const TouchRecord& touch);
float GetPressTime(const TouchRecord& touch);
std::vector<std::shared_ptr<TouchInstance>> CheckRayHit3D(const std::vector<TouchRecord>& touches,
                                                          const std::vector<int>& layersToIgnore);
std::vector<std::shared_ptr<TouchInstance>> CheckRayHit2D(const std::vector<TouchRecord>& touches,
                                                          const std::vector<int>& layersToIgnore);
TouchHandler::directions GetDoubleSwipeDirection(const std::vector<TouchRecord>& touches);
void SetPinchDelay(const std::vector<TouchRecord>& touches, float pinchDelay);
bool IsPinching(const std::vector<TouchRecord>& touches);
float GetPinchDistance(const std::vector<TouchRecord>& touches);
float GetPinchRatio(const std::vector<TouchRecord>& touches);
TouchPhase GetPinchPhase(const std::vector<TouchRecord>& touches);
float GetPinchDistanceDelta(const std::vector<TouchRecord>& touches);
float GetPinchRatioDelta(const std::vector<TouchRecord>& touches);
bool GetPinchRayHit3D(const std::vector<TouchRecord>& touches, platform::RaycastHit& hit,
                      const std::vector<int>& layersToIgnore);
bool GetPinchRayHit2D(const std::vector<TouchRecord>& touches, platform::PointHit2D& hit,
                      const std::vector<int>& layersToIgnore);
} // namespace TouchExtension

} // namespace talvero
