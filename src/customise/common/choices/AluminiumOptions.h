#pragma once

#include "customise/common/choices/GlassesInfo.h"
#include "customise/common/choices/OptionGroup.h"

#include <array>
#include <vector>

namespace platform {
class Image;
class SceneObject;
} // namespace platform

// The glass and mesh options the aluminium customisers share: panes and looks of a
// `GlassesInfo`, and the three mesh buttons over their lists.
namespace talvero::choices {

enum AluminiumGlass {
    singleAluminiumGlass,
    doubleAluminiumGlass,
    tripleAluminiumGlass,
    frostedAluminiumGlass
};

// The glass texts in `AluminiumGlass` order, as saved.
const std::array<const char*, 4>& aluminiumGlassTexts();

// Shows the panes of one glass and hides the others; single and frosted glass are the single
// panes with their look, double and triple leave that look as it was.
void showAluminiumGlass(const GlassesInfo& glasses, int glass);

// Mesh kinds: the normal mesh on its own, the pull-down and pleated screens taking each other's
// place.
enum AluminiumMeshKind { normalMeshKind, screenMeshKind };

struct AluminiumMeshFields {
    TextRef selected;
    TextRef dynamic;
    bool* nothingChosen;
    ImageRef normalImage, pullDownImage, pleatedImage;
    ObjectsRef normal, pullDown, pleated;
};
// The mesh step's options: "Normal"; "PullDown" or "Pleated".
Step aluminiumMeshStep(const AluminiumMeshFields& f);
// How many mesh kinds are on.
int meshKindsOn(const OptionGroup& meshes);

} // namespace talvero::choices
