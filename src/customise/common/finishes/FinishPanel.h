#pragma once

#include "shell/Statics_NonDestructables.h"

#include <memory>
#include <vector>

namespace platform {
class Image;
class Material;
class Renderer;
class SceneObject;
} // namespace platform

// The pattern every finish panel follows: a finish button sets its flag alone in its group,
// puts its material on the model parts and marks its swatch. Each panel is a table of these.
namespace talvero::finish {

using talvero::Flag;
using Materials = std::vector<std::shared_ptr<platform::Material>>;
using Objects = std::vector<platform::SceneObject*>;
using Swatches = std::vector<platform::Image*>;

// What a choice does to the door scenes' nothing-chosen marker.
enum class Marker { Leave, Set, Clear };

// One object array painted with one entry of one materials array (indices into Parts).
struct Paint {
    int array;
    int materials;
    int index;
};

struct Choice {
    Flag flag;
    std::vector<Paint> paints; // in this order
    int swatch = -1;           // highlighted swatch; -1 highlights none
    int swatchFirst = 0;       // the swatches this choice tints
    int swatchCount = 0;
    int hingeColour = -1; // entry of the hinge colours; -1 leaves the hinges alone
    Marker marker = Marker::Leave;
};

// The scene data of one panel, addressed by index from its choices.
struct Parts {
    std::vector<const Materials*> materials;
    std::vector<const Objects*> arrays;
    const Swatches* swatches = nullptr;
    // Hinges take the first paint's material in slot 0 and a hinge colour in slot 1.
    const std::vector<platform::Renderer*>* hinges = nullptr;
    const Materials* hingeColours = nullptr;
    Materials* hingeList = nullptr;
};

// Runs one finish choice: its flag set alone among the flags of the groups, paint, hinges,
// swatches. Scene data that is short or missing is logged and skipped.
void apply(const Choice& choice, FlagGroups groups, const Parts& parts, const char* panel);

} // namespace talvero::finish
