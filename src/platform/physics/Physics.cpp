/*
 * Runs ray and point queries by scanning the engine's colliders, filtered by running state and
 * layer mask, and leaving the geometry to each collider. The single-hit and screen casts both go
 * through raycastAll, so they share its filtering and ordering.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace platform {

LayerMask maskExcept(const std::vector<int>& layers) {
    LayerMask m = kAllLayers;
    // Wraps negative layers too: -1 becomes 31 and 33 becomes 1. Repeated entries clear the same
    // bit again, harmlessly.
    for (int l : layers)
        m &= ~layerBit(((l % 32) + 32) % 32);
    return m;
}

namespace {
bool takesPart(const Component& c, LayerMask mask) {
    return c.isRunning() && (mask & layerBit(c.object().layer())) != 0;
}
} // namespace

std::vector<RaycastHit> raycastAll(const Engine& engine, const Ray& ray, float maxDistance,
                                   LayerMask mask) {
    std::vector<RaycastHit> hits;
    // A ray without a direction hits nothing, even from inside a box.
    if (ray.direction.sqrLength() == 0)
        return hits;
    for (auto* c : engine.findComponents<Collider>())
        if (takesPart(*c, mask))
            if (auto h = c->intersect(ray, maxDistance))
                hits.push_back(*h);
    // Stable, so hits at equal distance keep the order of findComponents, and raycast returns the
    // first of them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit> raycast(const Engine& engine, const Ray& ray, float maxDistance,
                                  LayerMask mask) {
    auto hits = raycastAll(engine, ray, maxDistance, mask);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> raycastFromScreen(const Camera& camera, Vec2 screenPoint, LayerMask mask,
                                            float maxDistance) {
    return raycast(camera.engine(), camera.screenPointToRay(screenPoint), maxDistance, mask);
}

std::optional<PointHit2D> overlapPoint(const Engine& engine, Vec2 worldPoint, LayerMask mask) {
    std::optional<PointHit2D> found;
    // No early exit: a later match overwrites an earlier one, so the scan order decides between
    // overlapping colliders.
    for (auto* c : engine.findComponents<Collider2D>())
        if (takesPart(*c, mask) && c->containsPoint(worldPoint))
            found = PointHit2D{&c->object(), c, worldPoint};
    return found;
}

} // namespace platform
