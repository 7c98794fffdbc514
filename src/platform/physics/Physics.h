#pragma once

#include "platform/core/Ray.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

class Engine;
class Camera;
class Collider;
class Collider2D;

// Bit n set means objects on layer n (SceneObject::layer(), 0..31) take part.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) {
    return LayerMask(1) << (unsigned(layer) & 31u);
}
// All layers except the listed ones (each entry taken modulo 32); an empty list is all layers.
LayerMask maskExcept(const std::vector<int>& layersToLeaveOut);

// Default length of a screen ray cast, in world units.
constexpr float kDefaultRayLength = 100.f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct RaycastHit {
    SceneObject* object = nullptr;
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0; // from the ray's origin
};

struct PointHit2D {
    SceneObject* object = nullptr;
    Collider2D* collider = nullptr;
    Vec2 point;
};

// Nearest collider hit within maxDistance on an enabled collider of an active object whose
// layer is in the mask. A ray starting inside a box hits it at distance 0.
std::optional<RaycastHit> raycast(const Engine& engine, const Ray& ray,
                                  float maxDistance = kUnlimited, LayerMask mask = kAllLayers);
// All hits within maxDistance, nearest first.
std::vector<RaycastHit> raycastAll(const Engine& engine, const Ray& ray,
                                   float maxDistance = kUnlimited, LayerMask mask = kAllLayers);
// Through a screen point (pixels, bottom-left origin) of the camera.
std::optional<RaycastHit> raycastFromScreen(const Camera& camera, Vec2 screenPoint,
                                            LayerMask mask = kAllLayers,
                                            float maxDistance = kDefaultRayLength);
// The 2D collider at a world point of the x-y plane; the last made wins where they overlap.
std::optional<PointHit2D> overlapPoint(const Engine& engine, Vec2 worldPoint,
                                       LayerMask mask = kAllLayers);

} // namespace platform
