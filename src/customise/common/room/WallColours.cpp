#include "customise/common/room/WallColours.h"

namespace talvero::room {

std::vector<std::shared_ptr<platform::Material>> wallColourMaterials() {
    using platform::Color;
    using platform::Material;
    return {
        Material::make("Light Yellow", Color::rgba8(250, 238, 184)),
        Material::make("Light Green", Color::rgba8(200, 230, 196)),
        Material::make("Light Pink", Color::rgba8(246, 210, 216)),
        Material::make("Light Blue", Color::rgba8(200, 222, 244)),
        Material::make("Off White", Color::rgba8(242, 238, 228)),
        Material::make("Lavender", Color::rgba8(220, 208, 240)),
    };
}

} // namespace talvero::room
