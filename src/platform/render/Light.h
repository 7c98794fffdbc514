#pragma once

#include "platform/core/SceneObject.h"

#include <memory>

namespace platform {

class Engine;

// A directional light shining along its object's forward (+z) axis.
class Light : public Component {
public:
    Light() = default;
    Light(Color colour, float intensity) : colour(colour), intensity(intensity) {}
    Color colour = Color::white();
    float intensity = 1.f;
    Vec3 direction() const { return transform().forward(); }
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Light>(*this);
    }
};

// Scene-wide light settings, one per engine.
struct Lighting {
    Color ambient{0.4f, 0.4f, 0.4f, 1.f};
};
// The engine's lighting settings (made on first use).
Lighting& lighting(Engine& engine);

} // namespace platform
