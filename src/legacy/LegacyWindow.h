#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Material;
class SceneObject;
} // namespace platform

namespace talvero::legacy {

// A window of the older screens, built from the model library with every part their panels
// switch: the frame (the wooden part), 31 handle pairs (two handles, one per opening leaf),
// one glass sheet per pane and five trims (the first is no trim). Only the first handle pair
// and the first trim start shown.
struct LegacyWindow {
    using Objects = std::vector<platform::SceneObject*>;

    platform::SceneObject* window = nullptr; // named after the model's object
    Objects wood;
    Objects handles; // "_Handles 0" ... "_Handles 61"
    Objects glass;   // "Glasses 0" ...
    Objects trims;   // "trims 0" ... "trims 4"

    // `model` is a model text of the uPVC window table ("Casement3"); with `wall` its wall
    // section is a child of the window, so showing the window shows its wall. With one handle
    // a pair, a screen pairs the handles of two windows.
    static LegacyWindow build(platform::Engine& engine, platform::SceneObject* parent,
                              std::string_view model, bool wall, int handlesPerPair = 2);
};

// Dropdown texts of the handle pairs (31), the glass looks (5) and the trims (5), in index
// order, and the materials the glass dropdown gives.
const std::vector<std::string>& handlePairNames();
const std::vector<std::string>& glassNames();
const std::vector<std::string>& trimNames();
std::vector<std::shared_ptr<platform::Material>> glassLooks();
// The four finishes of the older panels: LightOak, Mahagony, WhitePristine, Walnut.
std::vector<std::shared_ptr<platform::Material>> legacyFinishes();

} // namespace talvero::legacy
