/*
 * Wraps the engine's camera and physics lookups so that the gesture code can call them without
 * checking for an engine or camera first. When either is absent, the queries return default
 * results.
 */
#include "customise/behaviours/gestures/TouchQueries.h"

namespace talvero::touchQueries {

using platform::Vec2;
using platform::Vec3;

// Stands for "no second finger" in the simulation; its id and phase equal those of a fresh press
// of finger 0.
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
    // Set before the query, so a miss still reports the world point asked about; a hit replaces
    // the whole result.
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
    // On a miss this is the default hit.
    return out;
}

} // namespace talvero::touchQueries
