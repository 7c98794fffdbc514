#pragma once

#include "platform/core/Math.h"
#include "platform/render/Material.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Image;
class SceneObject;
} // namespace platform

namespace talvero::room {

// The six wall colours in button order: Light Yellow, Light Green, Light Pink, Light Blue,
// Off White, Lavender. Each call makes new materials (a scene owns its own).
std::vector<std::shared_ptr<platform::Material>> wallColourMaterials();
// Off White: the walls' colour until the user picks one.
inline constexpr size_t kDefaultWallColour = 4;

// What the journey panel shows for each colour (its name and swatch tint), and the name an
// analytics event gives it, in button order.
struct WallColourName {
    const char* journey;
    platform::Color tint;
    const char* analytics;
};
const std::array<WallColourName, 6>& wallColourNames();

// Puts colour `index` on every surface and marks its frame blue among white ones; a scene
// without that colour keeps its walls (one log line).
void applyWallColour(const std::vector<platform::SceneObject*>& surfaces,
                     const std::vector<std::shared_ptr<platform::Material>>& colours,
                     const std::vector<platform::Image*>& frames, int index);

} // namespace talvero::room
