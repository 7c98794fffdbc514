#include "customise/behaviours/gestures/TouchHandler.h"

#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace talvero {

using platform::Vec2;
using platform::Vec3;

namespace {

TouchRecord allZeroRecord() {
    TouchRecord r;
    r.fingerId = 0;
    r.phase = TouchPhase::Began;
    r.tapCount = 0;
    r.deltaTime = 0;
    return r;
}

bool isDone(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

platform::Engine* engineOrNull() {
    return platform::Engine::exists() ? &platform::Engine::current() : nullptr;
}

platform::Camera* mainCamera() {
    return engineOrNull() ? platform::Camera::main() : nullptr;
}

// Screen point at depth 0 mapped to the world, for the 2D queries.
Vec2 worldPointOf(const platform::Camera& cam, Vec2 screen) {
    Vec3 w = cam.screenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

platform::PointHit2D pointQuery2D(Vec2 screen, platform::LayerMask mask) {
    platform::PointHit2D out;
    auto* cam = mainCamera();
    if (!cam)
        return out;
    Vec2 wp = worldPointOf(*cam, screen);
    out.point = wp;
    if (auto hit = platform::overlapPoint(cam->engine(), wp, mask))
        out = *hit;
    return out;
}

platform::RaycastHit cast3D(Vec2 screen, platform::LayerMask mask) {
    platform::RaycastHit out;
    auto* cam = mainCamera();
    if (!cam)
        return out;
    if (auto hit = platform::raycast(cam->engine(), cam->screenPointToRay(screen),
                                     platform::kUnlimited, mask))
        out = *hit;
    return out;
}

} // namespace

// ---- TouchCreator

TouchCreator::TouchCreator() {
    touch_.fingerId = 0;
    touch_.tapCount = 0;
    touch_.phase = TouchPhase::Began;
    touch_.deltaTime = 0;
}

Vec2 TouchCreator::mouse(bool mirrored) const {
    auto* e = engineOrNull();
    if (!e)
        return {};
    Vec2 m = e->input().mousePosition();
    if (mirrored)
        m.x = float(e->input().screenWidth) - m.x;
    return m;
}

TouchRecord TouchCreator::Begin(int setFingerId) {
    touch_.phase = TouchPhase::Began;
    touch_.deltaTime = 0;
    touch_.position = mouse(setFingerId != 0);
    touch_.deltaPosition = {};
    lastPosition = touch_.position;
    touch_.tapCount += 1;
    touch_.fingerId = setFingerId;
    return touch_;
}

TouchRecord TouchCreator::Update(bool simulatePinch) {
    auto* e = engineOrNull();
    float threshold =
        e ? platform::dragThresholdPixels(e->input()) : platform::kDragThresholdReferencePixels;
    // The phase reflects the previous update's movement.
    touch_.phase =
        touch_.deltaPosition.length() > threshold ? TouchPhase::Moved : TouchPhase::Stationary;
    touch_.deltaTime = e ? e->deltaTime() : 0;
    touch_.position = mouse(simulatePinch);
    rawPosition_ = touch_.position;
    touch_.deltaPosition = lastPosition != Vec2{} ? touch_.position - lastPosition : Vec2{};
    lastPosition = touch_.position;
    return touch_;
}

TouchRecord TouchCreator::End() {
    touch_.phase = TouchPhase::Ended;
    return touch_;
}

TouchRecord TouchCreator::CreateEmpty() {
    touch_.phase = TouchPhase::Canceled;
    touch_.position = {};
    rawPosition_ = {};
    touch_.deltaPosition = {};
    touch_.tapCount = 0;
    touch_.fingerId = -1;
    return touch_;
}

// ---- TouchHandler: process-wide state

platform::Handle<TouchHandler> TouchHandler::currentInstance;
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
    if (!keepAcrossScenes)
        return;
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
    _measureUnits = measureUnits;
    _tapTimeout = tapTimeout;
    _longPressTime = longPressTime;
    _dragThreshold = UnitsToPixels(dragThreshold);
    _swipeThreshold = swipeThreshold;
    tc[0] = std::make_unique<TouchCreator>();
    tc[1] = std::make_unique<TouchCreator>();
    fakeTouch = tc[0]->CreateEmpty();
    simulatePinch = tc[1]->CreateEmpty();
    const auto& in = engine().input();
    if (in.touchSupported && in.multiTouchEnabled)
        simulateTouchWithMouse = false;
}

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

    if (in.getMouseButtonDown(0)) {
        fakeTouch = tc[0]->Begin(0);
        touches = {fakeTouch, simulatePinch};
    } else if (in.getMouseButton(0)) {
        // Also covers a button held before this handler saw the press.
        fakeTouch = tc[0]->Update(false);
        touches = {fakeTouch, simulatePinch};
    } else if (in.getMouseButtonUp(0)) {
        fakeTouch = tc[0]->End();
        if (simulatePinch.fingerId == 1)
            simulatePinch = tc[1]->End();
        touches = {fakeTouch, simulatePinch};
    } else {
        fakeTouch = tc[0]->CreateEmpty();
        touches = in.touches();
    }
}

void TouchHandler::everyFrame() {
    AssignTouches();

    // Registration, keeping the cache in ascending finger-id order.
    double now = engine().time();
    for (const auto& rec : touches) {
        auto known = std::any_of(_touchCache.begin(), _touchCache.end(),
                                 [&](const auto& t) { return t->fingerId == rec.fingerId; });
        if (known)
            continue;
        auto inst = std::make_shared<TouchInstance>(rec, now);
        auto at = std::upper_bound(
            _touchCache.begin(), _touchCache.end(), rec.fingerId,
            [](int id, const std::shared_ptr<TouchInstance>& t) { return id < t->fingerId; });
        _touchCache.insert(at, std::move(inst));
    }

    for (const auto& t : _touchCache) {
        if (t->phase == TouchPhase::Moved)
            swipeSpeed = t->speed;
        else if (t->phase == TouchPhase::Ended)
            swipeSpeed = 0;
    }

    float dt = float(engine().deltaTime());
    // Last to first: an update may take its own instance out.
    for (size_t i = _touchCache.size(); i-- > 0;) {
        if (i >= _touchCache.size())
            continue;
        auto keep = _touchCache[i];
        keep->update(dt);
    }

    Pinch::update();
}

// ---- Pinch and double swipe

bool TouchHandler::Pinch::GetPinchState() {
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
    return a.totalPressTime > pinchDelay && b.totalPressTime > pinchDelay;
}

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
    active = GetPinchState();
    distance = GetDistance();
    ratio = GetRatio();
    if (!active)
        return;
    if (phase == TouchPhase::Ended)
        phase = TouchPhase::Began;
    else
        phase = std::fabs(deltaDistance()) > _dragThreshold ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
}

bool TouchHandler::Pinch::Raycast3D(platform::RaycastHit& hit, const std::vector<int>& layerMask) {
    if (!active) {
        hit = cast3D({-1000000.f, -1000000.f}, platform::kAllLayers);
        return false;
    }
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
    if (_touchCache.size() == 2 && _touchCache[0]->action == actions::Swipe &&
        _touchCache[1]->action == actions::Swipe)
        return _touchCache[0]->swipeDirection;
    return directions::None;
}

// ---- TouchInstance

TouchInstance::TouchInstance(const TouchRecord& record, double now)
    : _touch(record), fingerId(record.fingerId), startTime(float(now)), startPos(record.position),
      currentPos(record.position), phase(TouchPhase::Began), swipeStartPos(record.position) {}

TouchRecord TouchInstance::GetTouchById(int id) const {
    for (const auto& t : TouchHandler::touches)
        if (t.fingerId == id)
            return t;
    return _touch;
}

void TouchInstance::AddTap() {
    tapCount += 1;
    tapTimer = 0;
    currentPressTime = 0;
    distanceTraveled = 0;
    startPos = _touch.position;
    swipeStartPos = _touch.position;
    overrideAction = TouchHandler::actions::None;
    hasMoved = false;
}

void TouchInstance::update(float frameTime) {
    _touch = GetTouchById(fingerId);
    phase = _touch.phase;
    if (phase == TouchPhase::Began)
        AddTap();

    currentPos = _touch.position;
    magnitude = _touch.deltaPosition.length();
    // A report with no elapsed time gives no speed.
    speed = _touch.deltaTime > 0
                ? TouchExtension::PixelsToTouchUnits(magnitude) / float(_touch.deltaTime)
                : 0.f;
    velocity = _touch.deltaPosition;

    if (Vec2::distance(startPos, currentPos) > TouchHandler::_dragThreshold) {
        hasMoved = true;
        if (TouchHandler::_dragThreshold > 0)
            distanceTraveled += magnitude / TouchHandler::_dragThreshold;
    }

    if (!isDone(phase)) {
        totalPressTime += frameTime;
        currentPressTime += frameTime;
    } else {
        tapTimer += frameTime;
        if (tapTimer > TouchHandler::_tapTimeout) {
            auto& cache = TouchHandler::_touchCache;
            std::erase_if(cache, [this](const auto& t) { return t.get() == this; });
            return;
        }
    }

    if (overrideAction != TouchHandler::actions::None)
        action = overrideAction;
    else
        SetAction();
}

void TouchInstance::SetAction() {
    using A = TouchHandler::actions;
    if (hasMoved) {
        if (speed > TouchHandler::_swipeThreshold) {
            action = A::Swipe;
            swipeDirection = GetSwipeDirection();
        } else {
            swipeStartPos = currentPos;
            if (action != A::Swipe)
                action = A::Drag;
        }
        return;
    }
    if (isDone(phase) && currentPressTime < TouchHandler::_longPressTime)
        action = A::Tap;
    if (currentPressTime > TouchHandler::_longPressTime)
        action = A::LongPress;
}

TouchHandler::directions TouchInstance::GetSwipeDirection() const {
    using D = TouchHandler::directions;
    Vec2 d = _touch.position - swipeStartPos;
    if (std::fabs(d.x) > std::fabs(d.y))
        return d.x < 0 ? D::Left : D::Right;
    if (std::fabs(d.y) > std::fabs(d.x))
        return d.y < 0 ? D::Down : D::Up;
    return D::None;
}

void TouchInstance::GrappleRayHit() {
    if (raycastHit.collider)
        raycastOverride = true;
    if (raycastHit2D.collider)
        raycastOverride2D = true;
}

void TouchInstance::UngrappleRayHit() {
    raycastOverride = false;
    raycastOverride2D = false;
}

void TouchInstance::CheckRayHit(const std::vector<int>& layerMask) {
    auto* cam = mainCamera();
    if (!cam)
        return;
    platform::Ray ray = cam->screenPointToRay(currentPos);
    if (raycastOverride) {
        if (raycastHit.object && raycastHit.object->isAlive())
            raycastHit.point = ClosestPointOnRay(ray.origin, ray.point(1000.f),
                                                 raycastHit.object->transform().position());
        return;
    }
    raycastHit = {};
    if (auto hit = platform::raycast(cam->engine(), ray, platform::kUnlimited,
                                     platform::maskExcept(layerMask)))
        raycastHit = *hit;
}

void TouchInstance::CheckRayHit2D(const std::vector<int>& layerMask) {
    auto* cam = mainCamera();
    if (!cam)
        return;
    if (raycastOverride2D) {
        raycastHit2D.point = worldPointOf(*cam, currentPos);
        return;
    }
    raycastHit2D = pointQuery2D(currentPos, platform::maskExcept(layerMask));
}

Vec3 TouchInstance::ClosestPointOnRay(Vec3 o, Vec3 e, Vec3 p) {
    Vec3 dir = (e - o).normalised();
    float len = Vec3::distance(o, e);
    float t = Vec3::dot(dir, p - o);
    if (t <= 0)
        return o;
    if (t >= len)
        return e;
    return o + dir * t;
}

// ---- TouchExtension

namespace TouchExtension {

bool IsDone(TouchPhase phase) {
    return isDone(phase);
}

float PixelsToTouchUnits(int pixels) {
    return PixelsToTouchUnits(float(pixels));
}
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
    return nullptr;
}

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
