#pragma once

#include "platform/core/Ray.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace platform {

class Engine;

// Part of the screen a camera draws into, in viewport units: (0, 0) bottom left, (1, 1) top
// right of the screen (or of its target texture).
struct ViewportRect {
    float x = 0, y = 0, w = 1, h = 1;
    constexpr bool operator==(const ViewportRect&) const = default;
};

enum class CameraClear { Colour, Nothing };

// Looks along its object's +z with +y up. Coordinates used by the conversions:
// - screen: pixels, origin at the bottom left of the screen, y up; z is the distance in front
//   of the camera along its forward axis, in world units;
// - viewport: (0, 0) at the bottom left of the camera's rectangle, (1, 1) at its top right,
//   z as for the screen;
// - world: left-handed, +y up.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "Main camera";

    float fieldOfView = 60.f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view height in world units
    float depth = 0;              // cameras draw in rising depth order
    CameraClear clear = CameraClear::Colour;
    Color clearColour = Color::rgba8(49, 77, 121);
    ViewportRect viewport;
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<Texture> target;

    // The first enabled camera (in object order) tagged kMainTag on an active object; null when
    // there is none. The one without an engine argument uses the current engine.
    static Camera* main(const Engine& engine);
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation order).
    static std::vector<Camera*> allInDrawOrder(const Engine& engine);

    // Size in pixels of what it draws into: the target texture, else the screen.
    float surfaceWidth() const;
    float surfaceHeight() const;
    // Its rectangle in screen (or target) pixels: x, y, w, h.
    ViewportRect pixelRect() const;
    float aspect() const;

    Mat4 worldToCamera() const;
    Mat4 projection() const;
    // Clip from world.
    Mat4 viewProjection() const { return projection() * worldToCamera(); }

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewportPoint) const;
    // From the near plane through the screen point.
    Ray screenPointToRay(Vec2 screen) const;
    Ray viewportPointToRay(Vec2 viewportPoint) const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Camera>(*this);
    }
};

} // namespace platform
