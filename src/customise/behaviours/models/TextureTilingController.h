#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

#include <memory>

namespace talvero {

// Keeps the tiling of its object's own material in step with the object's size.
class TextureTilingController : public platform::Behaviour {
public:
    std::shared_ptr<platform::Texture> texture;
    float textureToMeshZ = 2;
    platform::Vec3 prevScale{1, 1, 1};
    float prevTextureToMeshZ = -1;

    void UpdateTiling();
    void beforeFirstFrame() override;
    void everyFrame() override;

private:
    bool ownMaterial_ = false;
};

} // namespace talvero
