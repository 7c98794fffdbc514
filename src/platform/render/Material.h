#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {

// Surface look shared by pointer: renderers that hold the same Material change together, and
// swapping a renderer's look means giving it another pointer.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color colour = Color::white(),
                      std::shared_ptr<Texture> texture = nullptr)
        : name(std::move(name)), colour(colour), mainTexture(std::move(texture)) {}

    static std::shared_ptr<Material> make(std::string name, Color colour = Color::white(),
                                          std::shared_ptr<Texture> texture = nullptr) {
        return std::make_shared<Material>(std::move(name), colour, std::move(texture));
    }

    std::string name;
    Color colour = Color::white(); // multiplies the texture
    std::shared_ptr<Texture> mainTexture;
    // Texture lookup: uv' = uv * textureScale + textureOffset, repeating.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    // Unlit materials ignore lights (backgrounds, video planes).
    bool unlit = false;

    Vec2 textureCoordinate(Vec2 uv) const {
        return {uv.x * textureScale.x + textureOffset.x, uv.y * textureScale.y + textureOffset.y};
    }
};

} // namespace platform
