/*
 * Declares the per-frame touch recogniser, its shared state and the free functions that query it.
 * Scene settings live in the object and are copied into the underscored statics once, in
 * beforeFirstFrame, so later changes to the object's fields do not reach the recogniser. Each
 * everyFrame pass refreshes touches, then _touchCache, then Pinch. DoubleSwipe keeps no state and
 * works its answer out from the cache on each call.
 */
#pragma once

#include "customise/behaviours/gestures/TouchCreator.h"
#include "customise/behaviours/gestures/TouchRecord.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

#include <array>
#include <memory>
#include <vector>

namespace talvero {

// Declared only, because TouchInstance.h includes this header for the enums. The shared pointers
// below can be declared with an incomplete type.
class TouchInstance;

// Turns the frame's touches into tracked fingers with gesture actions, and recognises pinch
// and double swipe. The state is process-wide; any code reads it through TouchExtension.
class TouchHandler : public platform::Behaviour {
public:
    // A new finger starts as Down. None doubles as "no override" in TouchInstance::overrideAction.
    enum class actions { None = 0, Down = 1, LongPress = 2, Tap = 3, Swipe = 4, Drag = 5 };
    // Up means growing y and Right growing x in screen positions.
    enum class directions { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    enum class UnitTypes { Millimeter = 0, Centimeter = 1, Inch = 2, Pixel = 3 };

    // Settings (set with the scene).
    bool keepAcrossScenes = false;
    // Seconds a lifted finger stays tracked, waiting for another tap.
    float tapTimeout = 0.15f;
    // Seconds; a still press longer than this is a LongPress, and a shorter one becomes a Tap on
    // release.
    float longPressTime = 0.5f;
    UnitTypes measureUnits = UnitTypes::Centimeter;
    // Touch units per second. At 50 with centimetres, 1 cm in 0.02 s is exactly 50 and not yet a
    // swipe, as the speed must exceed it.
    float swipeThreshold = 50.f;
    // In touch units; the static copy is in pixels.
    float dragThreshold = 0.5f;
    // Cleared in beforeFirstFrame when the device has multi-touch.
    bool simulateTouchWithMouse = false;

    // The first creator plays the mouse button's finger, the second the Control key's finger.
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
    // Stays 0 until beforeFirstFrame reads the screen's density.
    static float screenPixelsPerCm;
    static std::vector<TouchRecord> touches;
    // Sorted by ascending finger id, with one entry per id. Lifted fingers remain until their tap
    // timeout has passed, so the size can exceed the number of fingers on the screen.
    static std::vector<std::shared_ptr<TouchInstance>> _touchCache;
    // Touch units per second, from a moving finger; set to 0 once a finger has ended.
    static float swipeSpeed;
    static constexpr float inchesToCentimeters = 2.54f;

    struct Pinch {
        static TouchPhase phase;
        static bool active;
        static float pinchDelay;
        // Pixels gained or lost between the fingers since their presses; 0 when inactive.
        static float distance;
        static float ratio;
        static float lastDistance;
        static float lastRatio;
        // Change over the latest pass. On the first active pass the previous value is the neutral
        // 0, so the delta is the full distance.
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
// The list overloads from here on ignore the list's contents and answer for all tracked fingers.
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
