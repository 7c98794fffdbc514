/*
 * Holds the wall colours as two lists in one button order, materials for the walls and names with
 * tints for the journey, and applies a chosen index to surfaces and button frames. An index must
 * mean the same colour in both lists, so they change together.
 */
#include "customise/common/room/WallColours.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace talvero::room {

std::vector<std::shared_ptr<platform::Material>> wallColourMaterials() {
    using platform::Color;
    using platform::Material;
    // Entry 4 must stay the default that kDefaultWallColour points to.
    return {
        Material::make("Light Yellow", Color::rgba8(250, 238, 184)),
        Material::make("Light Green", Color::rgba8(200, 230, 196)),
        Material::make("Light Pink", Color::rgba8(246, 210, 216)),
        Material::make("Light Blue", Color::rgba8(200, 222, 244)),
        Material::make("Off White", Color::rgba8(242, 238, 228)),
        Material::make("Lavender", Color::rgba8(220, 208, 240)),
    };
}

const std::array<WallColourName, 6>& wallColourNames() {
    using platform::Color;
    // Built once and kept until the program ends, so callers may hold the reference. The tints are
    // separate from the wall materials: Blue is much stronger here.
    static const std::array<WallColourName, 6> names{{
        {"Yellow", Color::rgba8(251, 233, 161), "Light Yellow"},
        {"Green", Color::rgba8(213, 238, 206), "Light Green"},
        {"Pink", Color::rgba8(238, 196, 203), "Light Pink"},
        {"Blue", Color::rgba8(58, 171, 201), "Light Blue"},
        {"White", Color::rgba8(249, 249, 249), "Off White"},
        {"Lavender", Color::rgba8(198, 171, 209), "Lavender"},
    }};
    return names;
}

void applyWallColour(const std::vector<platform::SceneObject*>& surfaces,
                     const std::vector<std::shared_ptr<platform::Material>>& colours,
                     const std::vector<platform::Image*>& frames, int index) {
    // The sign is checked before the cast, since -1 as a size_t would be a huge number.
    if (index >= 0 && size_t(index) < colours.size()) {
        for (platform::SceneObject* o : surfaces)
            if (auto* r = o ? o->getComponent<platform::Renderer>() : nullptr)
                r->setMaterial(colours[size_t(index)]);
    } else {
        platform::log::error("walls: no wall colour material {}", index);
    }
    // Runs even when no material was found, so the frames still follow the index; one outside the
    // list leaves them all white.
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i])
            frames[i]->color = int(i) == index ? platform::Color::rgba8(0, 124, 194, 255)
                                               : platform::Color::rgba8(255, 255, 255, 255);
}

} // namespace talvero::room
