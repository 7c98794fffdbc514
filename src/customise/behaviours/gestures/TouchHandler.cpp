/*
 * Runs a fixed chain each frame: collect touch records from the device or the mouse simulation,
 * register new fingers, publish a swipe speed, update the tracked fingers and last evaluate the
 * pinch. The steps pass data through static members, chiefly touches and _touchCache, so their
 * order matters. The query functions at the end mostly read what the latest pass left; the ray
 * queries cast when called. beforeFirstFrame has to run before unit conversions mean anything, as
 * it sets the pixel density.
 */
#include "customise/behaviours/gestures/TouchHandler.h"

#include "customise/behaviours/gestures/TouchInstance.h"
#include "customise/behaviours/gestures/TouchQueries.h"

#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace talvero {

using namespace touchQueries;
using platform::Vec2;
using platform::Vec3;

// ---- TouchHandler: process-wide state

platform::Handle<TouchHandler> TouchHandler::currentInstance;
// These values hold until beforeFirstFrame copies the object's settings over them. The drag
// threshold starts at 0 because turning units into pixels needs the screen density.
float TouchHandler::_tapTimeout = 0.15f;
float TouchHandler::_longPressTime = 0.5f;
TouchHandler::UnitTypes TouchHandler::_measureUnits = TouchHandler::UnitTypes::Centimeter;
float TouchHandler::_swipeThreshold = 50.f;
float TouchHandler::_dragThreshold = 0.f;
float TouchHandler::screenPixelsPerCm = 0.f;
std::vector<TouchRecord> TouchHandler::touches;
std::vector<std::shared_ptr<TouchInstance>> TouchHandler::_touchCache;
float TouchHandler::swipeSpeed = 0.f;

TouchPhase TouchHandler::Pinch::phase = TouchPhase::Ended;
bool TouchHandler::Pinch::active = false;
float TouchHandler::Pinch::pinchDelay = 0.2f;
float TouchHandler::Pinch::distance = 0.f;
float TouchHandler::Pinch::ratio = 1.f;
float TouchHandler::Pinch::lastDistance = 0.f;
float TouchHandler::Pinch::lastRatio = 1.f;

// Statics outlive any handler object, so each is put back by hand. The values repeat the
// initialisers above; a change to one list has to be made in the other.
void TouchHandler::resetSharedState() {
    currentInstance.reset();
    _tapTimeout = 0.15f;
    _longPressTime = 0.5f;
    _measureUnits = UnitTypes::Centimeter;
    _swipeThreshold = 50.f;
    _dragThreshold = 0.f;
    screenPixelsPerCm = 0.f;
    touches.clear();
    _touchCache.clear();
    swipeSpeed = 0.f;
    Pinch::phase = TouchPhase::Ended;
    Pinch::active = false;
    Pinch::pinchDelay = 0.2f;
    Pinch::distance = 0.f;
    Pinch::ratio = 1.f;
    Pinch::lastDistance = 0.f;
    Pinch::lastRatio = 1.f;
}

// Pixels in one touch unit. At 160 dpi screenPixelsPerCm is 160 / 2.54, about 63, so a millimetre
// gives 6.3, a centimetre 63 and an inch 160. Until the density is set, all units but Pixel give
// 0.
float TouchHandler::PixelsPerUnit() {
    switch (_measureUnits) {
    case UnitTypes::Millimeter:
        return screenPixelsPerCm / 10.f;
    case UnitTypes::Centimeter:
        return screenPixelsPerCm;
    case UnitTypes::Inch:
        return screenPixelsPerCm * inchesToCentimeters;
    case UnitTypes::Pixel:
        return 1.f;
    }
    return 1.f;
}

float TouchHandler::UnitsToPixels(float units) {
    return units * PixelsPerUnit();
}

std::vector<std::shared_ptr<TouchInstance>>
TouchHandler::GetRayHit3D(const std::vector<int>& layerMask) {
    // Each finger casts from its own current position and stores the result in itself. The
    // returned vector is a copy, but its pointers share the tracked instances.
    for (auto& t : _touchCache)
        t->CheckRayHit(layerMask);
    return _touchCache;
}

std::vector<std::shared_ptr<TouchInstance>>
TouchHandler::GetRayHit2D(const std::vector<int>& layerMask) {
    for (auto& t : _touchCache)
        t->CheckRayHit2D(layerMask);
    return _touchCache;
}

// ---- TouchHandler: the object

TouchHandler::TouchHandler() {
    tc[0] = std::make_unique<TouchCreator>();
    tc[1] = std::make_unique<TouchCreator>();
    fakeTouch = allZeroRecord();
    simulatePinch = allZeroRecord();
}

void TouchHandler::initialise() {
    // Without this setting the object neither claims currentInstance nor outlives its scene.
    if (!keepAcrossScenes)
        return;
    // A second persistent handler removes its whole scene object and returns before it can claim
    // currentInstance, so the first one stays in charge.
    if (currentInstance && currentInstance.get() != this) {
        engine().destroy(&object());
        return;
    }
    currentInstance = this;
    // Only root objects survive loads.
    if (!object().parent())
        object().setSurviveLoads(true);
}

void TouchHandler::beforeFirstFrame() {
    float dpi = engine().input().dpi;
    // An unknown density is taken as 160 dots per inch.
    screenPixelsPerCm = dpi > 0 ? dpi / inchesToCentimeters : 160.f / inchesToCentimeters;
    // Units and density must both be in place before UnitsToPixels is called below, since it reads
    // the two statics.
    _measureUnits = measureUnits;
    _tapTimeout = tapTimeout;
    _longPressTime = longPressTime;
    // Stored in pixels because it is compared with screen distances: 0.5 cm at 160 dpi becomes
    // about 31.5. The swipe threshold below stays in touch units per second, as a finger's speed
    // is already converted.
    _dragThreshold = UnitsToPixels(dragThreshold);
    _swipeThreshold = swipeThreshold;
    tc[0] = std::make_unique<TouchCreator>();
    tc[1] = std::make_unique<TouchCreator>();
    fakeTouch = tc[0]->CreateEmpty();
    simulatePinch = tc[1]->CreateEmpty();
    // A device with real multi-touch turns the simulation off, whatever the scene set.
    const auto& in = engine().input();
    if (in.touchSupported && in.multiTouchEnabled)
        simulateTouchWithMouse = false;
}

// Fills touches for this frame. The Control finger is settled first because the mouse branches
// copy simulatePinch into the list.
void TouchHandler::AssignTouches() {
    auto& in = engine().input();
    if (!simulateTouchWithMouse) {
        touches = in.touches();
        return;
    }
    // Second finger from the left Control key, mirrored across the screen's centre line.
    if (in.getKeyDown("lctrl"))
        simulatePinch = tc[1]->Begin(1);
    else if (in.getKey("lctrl"))
        simulatePinch = tc[1]->Update(true);
    else if (in.getKeyUp("lctrl"))
        simulatePinch = tc[1]->End();
    else
        simulatePinch = allZeroRecord();

    // The mouse finger goes first in the list. Without Control, simulatePinch is the all-zero
    // record, whose id is 0 and phase Began; lookups by id take the first match, so in the other
    // order finger 0 would seem to be pressed anew each frame.
    if (in.getMouseButtonDown(0)) {
        fakeTouch = tc[0]->Begin(0);
        touches = {fakeTouch, simulatePinch};
    } else if (in.getMouseButton(0)) {
        // Also covers a button held before this handler saw the press.
        fakeTouch = tc[0]->Update(false);
        touches = {fakeTouch, simulatePinch};
    } else if (in.getMouseButtonUp(0)) {
        fakeTouch = tc[0]->End();
        // Releasing the mouse also ends a second finger that is in use, so both lift in one frame.
        // Id 1 marks it as in use; the all-zero record has id 0 and is left alone.
        if (simulatePinch.fingerId == 1)
            simulatePinch = tc[1]->End();
        touches = {fakeTouch, simulatePinch};
    } else {
        // The simulated finger is no longer listed after its release frame. Its tracked instance
        // falls back on the last record it saw, with phase Ended, and so its tap timer keeps
        // running.
        fakeTouch = tc[0]->CreateEmpty();
        touches = in.touches();
    }
}

void TouchHandler::everyFrame() {
    AssignTouches();

    // Registration, keeping the cache in ascending finger-id order.
    double now = engine().time();
    for (const auto& rec : touches) {
        // A finger id still in the cache is not registered again. A second press within the tap
        // timeout therefore reaches the same instance, which is how tapCount can grow beyond 1.
        auto known = std::any_of(_touchCache.begin(), _touchCache.end(),
                                 [&](const auto& t) { return t->fingerId == rec.fingerId; });
        if (known)
            continue;
        auto inst = std::make_shared<TouchInstance>(rec, now);
        // The binary search needs the cache already sorted. With ids 0 and 2 cached, id 1 goes in
        // between; the pinch and double-swipe code then finds the lower id at index 0.
        auto at = std::upper_bound(
            _touchCache.begin(), _touchCache.end(), rec.fingerId,
            [](int id, const std::shared_ptr<TouchInstance>& t) { return id < t->fingerId; });
        _touchCache.insert(at, std::move(inst));
    }

    // Runs before the updates, so it sees the phase and speed each finger had after the previous
    // frame. With several fingers the last one that is Moved or Ended decides; a Stationary finger
    // leaves the value alone.
    for (const auto& t : _touchCache) {
        if (t->phase == TouchPhase::Moved)
            swipeSpeed = t->speed;
        else if (t->phase == TouchPhase::Ended)
            swipeSpeed = 0;
    }

    float dt = float(engine().deltaTime());
    // Last to first: an update may take its own instance out.
    for (size_t i = _touchCache.size(); i-- > 0;) {
        // Guards the index, as the cache can shrink during the walk. Taking out entry i moves only
        // entries above it, which have had their turn.
        if (i >= _touchCache.size())
            continue;
        // Holds a reference for the length of the call. When the instance erases itself from the
        // cache, this pointer keeps it from being destroyed inside its own update.
        auto keep = _touchCache[i];
        keep->update(dt);
    }

    // Comes last because it reads the positions, actions and press times the updates have just
    // set.
    Pinch::update();
}

// ---- Pinch and double swipe

bool TouchHandler::Pinch::GetPinchState() {
    // Needs exactly two tracked fingers; a third one ends the pinch as well.
    if (_touchCache.size() != 2) {
        phase = TouchPhase::Ended;
        return false;
    }
    auto& a = *_touchCache[0];
    auto& b = *_touchCache[1];
    // A lifted finger waits in the cache for its tap timeout; it takes no part in a pinch.
    if (isDone(a.phase) || isDone(b.phase)) {
        phase = TouchPhase::Ended;
        return false;
    }
    if (a.action == actions::Swipe || b.action == actions::Swipe)
        return false;
    // Both fingers must have been down longer than the delay: with 0.2 s, press times of 0.5 and
    // 0.1 give no pinch yet.
    return a.totalPressTime > pinchDelay && b.totalPressTime > pinchDelay;
}

// Change in the gap between the fingers since they were pressed, in pixels. Starting 100 apart and
// now 160 apart gives 60; closing to 70 gives -30. The old value is saved first so that
// deltaDistance() covers one pass.
float TouchHandler::Pinch::GetDistance() {
    if (!active) {
        lastDistance = 0;
        return 0;
    }
    lastDistance = distance;
    auto& a = *_touchCache[0];
    auto& b = *_touchCache[1];
    return Vec2::distance(a.currentPos, b.currentPos) - Vec2::distance(a.startPos, b.startPos);
}

// Present gap divided by the starting gap: 160 over 100 gives 1.6. The neutral value is 1, which
// is also what an inactive pinch reports, so a caller can multiply by it at any time.
float TouchHandler::Pinch::GetRatio() {
    if (!active) {
        lastRatio = 1;
        return 1;
    }
    lastRatio = ratio;
    auto& a = *_touchCache[0];
    auto& b = *_touchCache[1];
    float start = Vec2::distance(a.startPos, b.startPos);
    // Two presses on one point give no ratio.
    if (start <= 0)
        return 1;
    return Vec2::distance(a.currentPos, b.currentPos) / start;
}

void TouchHandler::Pinch::update() {
    // Must be set first. GetDistance and GetRatio index the first two cache entries, and only an
    // active state guarantees that they exist.
    active = GetPinchState();
    distance = GetDistance();
    ratio = GetRatio();
    if (!active)
        return;
    // The first active pass after Ended reports Began. Later ones compare the change of one pass
    // with the drag threshold in pixels: at 31.5, going from 20 to 60 is Moved, from 20 to 30
    // Stationary.
    if (phase == TouchPhase::Ended)
        phase = TouchPhase::Began;
    else
        phase = std::fabs(deltaDistance()) > _dragThreshold ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
}

bool TouchHandler::Pinch::Raycast3D(platform::RaycastHit& hit, const std::vector<int>& layerMask) {
    // With no pinch the hit is still overwritten, by a cast from a point far off the screen, and
    // the result is false whatever that cast finds.
    if (!active) {
        hit = cast3D({-1000000.f, -1000000.f}, platform::kAllLayers);
        return false;
    }
    // Casts from the midpoint of the two fingers: (100, 200) and (300, 400) give (200, 300). The
    // listed layers are the ones left out.
    Vec2 mid = (_touchCache[0]->currentPos + _touchCache[1]->currentPos) * 0.5f;
    hit = cast3D(mid, platform::maskExcept(layerMask));
    return hit.collider != nullptr;
}

bool TouchHandler::Pinch::Raycast2D(platform::PointHit2D& hit, const std::vector<int>&) {
    if (!active) {
        hit = pointQuery2D({-1000000.f, -1000000.f}, platform::kAllLayers);
        return false;
    }
    Vec2 mid = (_touchCache[0]->currentPos + _touchCache[1]->currentPos) * 0.5f;
    hit = pointQuery2D(mid, platform::kAllLayers);
    return hit.collider != nullptr;
}

TouchHandler::directions TouchHandler::DoubleSwipe::Direction() {
    // Both fingers must be swiping, but the answer is the direction of the one with the lower id.
    if (_touchCache.size() == 2 && _touchCache[0]->action == actions::Swipe &&
        _touchCache[1]->action == actions::Swipe)
        return _touchCache[0]->swipeDirection;
    return directions::None;
}

// ---- TouchExtension

namespace TouchExtension {

bool IsDone(TouchPhase phase) {
    return isDone(phase);
}

float PixelsToTouchUnits(int pixels) {
    return PixelsToTouchUnits(float(pixels));
}
// Inverse of UnitsToPixels: 126 pixels at 160 dpi are about 2 cm. A zero factor, as before the
// density is known, gives 0 instead of a division by zero.
float PixelsToTouchUnits(float pixels) {
    float f = TouchHandler::PixelsPerUnit();
    return f != 0 ? pixels / f : 0.f;
}
Vec2 PixelsToTouchUnits(Vec2 p) {
    return {PixelsToTouchUnits(p.x), PixelsToTouchUnits(p.y)};
}
Vec3 PixelsToTouchUnits(Vec3 p) {
    return {PixelsToTouchUnits(p.x), PixelsToTouchUnits(p.y), PixelsToTouchUnits(p.z)};
}

std::shared_ptr<TouchInstance> GetRaw(const TouchRecord& touch) {
    const auto& cache = TouchHandler::_touchCache;
    for (const auto& t : cache)
        if (t->fingerId == touch.fingerId)
            return t;
    // Not tracked (yet): fall back on the instance at that place in the cache.
    if (touch.fingerId >= 0 && size_t(touch.fingerId) < cache.size())
        return cache[size_t(touch.fingerId)];
    // Reached when the id matches no finger and is not a valid index either. The queries below
    // turn this null into None or 0.
    return nullptr;
}

// Returns the whole cache whatever list is passed. The vector is a copy, the instances are the
// live ones.
std::vector<std::shared_ptr<TouchInstance>> GetRaw(const std::vector<TouchRecord>&) {
    return TouchHandler::_touchCache;
}

TouchHandler::actions GetAction(const TouchRecord& touch) {
    auto t = GetRaw(touch);
    return t ? t->action : TouchHandler::actions::None;
}
int GetTapCount(const TouchRecord& touch) {
    auto t = GetRaw(touch);
    return t ? t->tapCount : 0;
}
TouchHandler::directions GetSwipeDirection(const TouchRecord& touch) {
    auto t = GetRaw(touch);
    return t ? t->swipeDirection : TouchHandler::directions::None;
}
float GetPressTime(const TouchRecord& touch) {
    auto t = GetRaw(touch);
    return t ? t->currentPressTime : 0.f;
}

std::vector<std::shared_ptr<TouchInstance>> CheckRayHit3D(const std::vector<TouchRecord>&,
                                                          const std::vector<int>& layersToIgnore) {
    return TouchHandler::GetRayHit3D(layersToIgnore);
}
std::vector<std::shared_ptr<TouchInstance>> CheckRayHit2D(const std::vector<TouchRecord>&,
                                                          const std::vector<int>& layersToIgnore) {
    return TouchHandler::GetRayHit2D(layersToIgnore);
}
TouchHandler::directions GetDoubleSwipeDirection(const std::vector<TouchRecord>&) {
    return TouchHandler::DoubleSwipe::Direction();
}
// Sets the shared delay, in seconds, for all callers. It takes effect when the pinch is next
// evaluated.
void SetPinchDelay(const std::vector<TouchRecord>&, float pinchDelay) {
    TouchHandler::Pinch::pinchDelay = pinchDelay;
}
bool IsPinching(const std::vector<TouchRecord>&) {
    return TouchHandler::Pinch::active;
}
float GetPinchDistance(const std::vector<TouchRecord>&) {
    return TouchHandler::Pinch::distance;
}
float GetPinchRatio(const std::vector<TouchRecord>&) {
    return TouchHandler::Pinch::ratio;
}
TouchPhase GetPinchPhase(const std::vector<TouchRecord>&) {
    return TouchHandler::Pinch::phase;
}
float GetPinchDistanceDelta(const std::vector<TouchRecord>&) {
    return TouchHandler::Pinch::deltaDistance();
}
float GetPinchRatioDelta(const std::vector<TouchRecord>&) {
    return TouchHandler::Pinch::deltaRatio();
}
bool GetPinchRayHit3D(const std::vector<TouchRecord>&, platform::RaycastHit& hit,
                      const std::vector<int>& layersToIgnore) {
    return TouchHandler::Pinch::Raycast3D(hit, layersToIgnore);
}
bool GetPinchRayHit2D(const std::vector<TouchRecord>&, platform::PointHit2D& hit,
                      const std::vector<int>& layersToIgnore) {
    return TouchHandler::Pinch::Raycast2D(hit, layersToIgnore);
}

} // namespace TouchExtension

} // namespace talvero
