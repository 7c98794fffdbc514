#pragma once

#include "platform/core/Ray.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"

#include <memory>
#include <optional>

namespace platform {

// A 3D shape the ray casts see.
class Collider : public Component {
public:
    // Nearest hit of a world ray within maxDistance, ignoring layers and activity.
    virtual std::optional<RaycastHit> intersect(const Ray& ray, float maxDistance) const = 0;
};

// A box in object space: centre and size, turned and scaled with its object.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 centre = {}) : centre(centre), size(size) {}
    Vec3 centre{};
    Vec3 size{1, 1, 1};
    std::optional<RaycastHit> intersect(const Ray& ray, float maxDistance) const override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<BoxCollider>(*this);
    }
};

// A 2D shape on the x-y plane of the world, for the point query.
class Collider2D : public Component {
public:
    virtual bool containsPoint(Vec2 worldPoint) const = 0;
};

// A rectangle on its object's x-y plane: offset and size in object space.
class RectCollider2D : public Collider2D {
public:
    RectCollider2D() = default;
    explicit RectCollider2D(Vec2 size, Vec2 offset = {}) : offset(offset), size(size) {}
    Vec2 offset{};
    Vec2 size{1, 1};
    bool containsPoint(Vec2 worldPoint) const override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<RectCollider2D>(*this);
    }
};

} // namespace platform
