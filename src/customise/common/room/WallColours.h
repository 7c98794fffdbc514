#pragma once

#include "platform/render/Material.h"

#include <array>
#include <memory>
#include <vector>

namespace talvero::room {

// The six wall colours in button order: Light Yellow, Light Green, Light Pink, Light Blue,
// Off White, Lavender. Each call makes new materials (a scene owns its own).
std::vector<std::shared_ptr<platform::Material>> wallColourMaterials();
// Off White: the walls' colour until the user picks one.
inline constexpr size_t kDefaultWallColour = 4;

} // namespace talvero::room
