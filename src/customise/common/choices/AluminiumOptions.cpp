/*
 * Maps a glass index to the pane lists and material that represent it, and describes the mesh step
 * as two independent kinds of options. The order of those kinds ties the functions together:
 * aluminiumMeshStep fixes it, and meshKindsOn later reads an OptionGroup by the same positions.
 */
#include "customise/common/choices/AluminiumOptions.h"

#include "customise/common/choices/OwnRenderers.h"
#include "platform/core/SceneObject.h"

namespace talvero::choices {

namespace {

constexpr platform::Color kMeshTint = platform::Color::rgba8(37, 121, 170);

void showAll(const std::vector<platform::SceneObject*>& list, bool shown) {
    for (auto* o : list)
        if (o)
            o->setActive(shown);
}

} // namespace

const std::array<const char*, 4>& aluminiumGlassTexts() {
    static const std::array<const char*, 4> texts{"Single", "Double", "Triple", "Frosted"};
    return texts;
}

// For glass 3 (frosted), `single` is true, so the single panes show with frostedGlassMat and the
// double and triple lists are hidden. An index outside the enum hides all three lists.
void showAluminiumGlass(const GlassesInfo& glasses, int glass) {
    const bool single = glass == singleAluminiumGlass || glass == frostedAluminiumGlass;
    showAll(glasses.singleGlass, single);
    showAll(glasses.doubleGlass, glass == doubleAluminiumGlass);
    showAll(glasses.tripleGlass, glass == tripleAluminiumGlass);
    if (single)
        setOwnMaterial(glasses.singleGlass,
                       glass == frostedAluminiumGlass ? glasses.frostedGlassMat
                                                      : glasses.normalGlassMat,
                       "glass");
}

Step aluminiumMeshStep(const AluminiumMeshFields& f) {
    Kind normal{.tint = kMeshTint};
    normal.options.push_back({.selected = "Normal",
                              .dynamic = "Normal",
                              .image = f.normalImage,
                              .shows = {.lists = {f.normal}}});
    Kind screens{.tint = kMeshTint};
    screens.options.push_back({.selected = "PullDown",
                               .dynamic = "PullDown",
                               .image = f.pullDownImage,
                               .shows = {.lists = {f.pullDown}}});
    screens.options.push_back({.selected = "Pleated",
                               .dynamic = "Pleated",
                               .image = f.pleatedImage,
                               .shows = {.lists = {f.pleated}}});
    // The kinds must stay in AluminiumMeshKind order, because meshKindsOn looks them up by that
    // enum.
    return {f.selected, f.dynamic, f.nothingChosen, {normal, screens}};
}

int meshKindsOn(const OptionGroup& meshes) {
    // Each comparison adds 0 or 1, so normal plus pleated gives 2, while pull-down and pleated
    // share one kind and never count twice.
    return (meshes.current(normalMeshKind) >= 0) + (meshes.current(screenMeshKind) >= 0);
}

} // namespace talvero::choices
