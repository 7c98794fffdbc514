#pragma once

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace talvero::finish {

// The finishes a window or door can take. Each is a texture made by code (grain for the woods,
// brushing for the metals), the same pixels on every run.
enum class Finish {
    DarkOak,
    LightOak,
    WhitePristine,
    Mahagony,
    SilverBrush,
    FlemishGold,
    Walnut,
    ChampagneGold,
    DiamondGrey,
    NaturalOak,
    Teak,
    WhiteOak,
};

// Shared per finish, made on first use.
std::shared_ptr<platform::Texture> finishTexture(Finish finish);
// A new material with the finish's texture; its name is the finish's.
std::shared_ptr<platform::Material> finishMaterial(Finish finish);
const char* finishName(Finish finish);

// The material arrays the finish panels index, in their orders:
// uPVC windows 0-6 (Dark Oak, Light Oak, White Pristine, Mahagony, Silver Brush, Flemish Gold,
// Walnut), 7 Champagne Gold, 8 Diamond Grey;
std::vector<std::shared_ptr<platform::Material>> upvcFinishMaterials();
// aluminium: Light Oak, Walnut, White Pristine, Champagne Gold, Diamond Grey;
std::vector<std::shared_ptr<platform::Material>> aluminiumFinishMaterials();
// internal doors: Natural Oak, Teak, White Oak, Walnut.
std::vector<std::shared_ptr<platform::Material>> internalDoorFinishMaterials();

// Handle colours in the handle step's order: chrome, gold, white, black.
std::vector<std::shared_ptr<platform::Material>> handleColourMaterials();

} // namespace talvero::finish
