/*
 * Sets the texture scale of the object's material from its world scale and textureToMeshZ. The
 * work is done once at start and again in a frame where either value differs from the one kept
 * from the frame before.
 */
#include "customise/behaviours/models/TextureTilingController.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace talvero {

void TextureTilingController::beforeFirstFrame() {
    prevScale = transform().worldScale();
    prevTextureToMeshZ = textureToMeshZ;
    UpdateTiling();
}

void TextureTilingController::everyFrame() {
    auto scale = transform().worldScale();
    if (scale != prevScale || std::fabs(textureToMeshZ - prevTextureToMeshZ) > 1e-5f)
        UpdateTiling();
    // Kept even when UpdateTiling gave up, so a missing renderer or texture is reported once per
    // change, not once per frame.
    prevScale = scale;
    prevTextureToMeshZ = textureToMeshZ;
}

void TextureTilingController::UpdateTiling() {
    auto* r = object().getComponent<platform::Renderer>();
    if (!r || !texture || texture->width() <= 0 || texture->height() <= 0 || textureToMeshZ == 0) {
        platform::log::warning("TextureTilingController on {}: needs a renderer, a texture with "
                               "a size and a non-zero textureToMeshZ",
                               object().name());
        return;
    }
    // Its own copy, so objects that share a material are tiled independently.
    if (!ownMaterial_) {
        auto shared = r->material();
        r->setMaterial(shared ? std::make_shared<platform::Material>(*shared)
                              : std::make_shared<platform::Material>());
        ownMaterial_ = true;
    }
    // Example: a 200 by 100 texture gives a = 2; with a world scale of 1 and textureToMeshZ = 2
    // the tiling is 10 / 4 = 2.5 by 10 / 2 = 5.
    float a = float(texture->width()) / float(texture->height());
    auto s = transform().worldScale();
    r->material()->textureScale = {s.x * 10.f / (textureToMeshZ * a), s.z * 10.f / textureToMeshZ};
}

} // namespace talvero
