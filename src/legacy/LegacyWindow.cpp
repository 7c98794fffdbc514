/*
 * Builds the window that the older screens switch through their panels, and the names and
 * materials their dropdowns offer. LegacyWindow::build makes the handles, panes and trims up front
 * and hides the later handle pairs and trims, so a screen can change the look by showing and
 * hiding objects. The object lists and the dropdown texts share one index order, so a change to
 * one needs the same change in the other.
 */
#include "legacy/LegacyWindow.h"

#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "legacy/HandleFinishChooser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/ui/Builder.h"

#include <fmt/format.h>

#include <array>

namespace talvero::legacy {

namespace {

using models::HandleStyle;
using platform::Color;

// Pair 0 is the BiFold handle and pair 1 the DSC handle; the rest go through the styles in
// each colour.
constexpr std::array<HandleStyle, 8> kStyles{
    HandleStyle::Lever, HandleStyle::Inline, HandleStyle::Flush,  HandleStyle::Pull,
    HandleStyle::Patio, HandleStyle::DLine,  HandleStyle::Offset, HandleStyle::Straight};
// Same order as kStyles: the name and the handle of a pair are both looked up with k % 8.
constexpr std::array<const char*, 8> kStyleNames{"Lever", "Inline", "Flush",  "Pull",
                                                 "Patio", "D-Line", "Offset", "Straight"};
constexpr std::array<const char*, 4> kColourNames{"Chrome", "Gold", "White", "Black"};

} // namespace

const std::vector<std::string>& handlePairNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out{"BiFold", "DSC"};
        // Pairs 0 and 1 have fixed names, so the loop starts at 2. Pair k takes style k % 8 and
        // colour k / 8: 2 gives "Flush Chrome", 8 gives "Lever Gold" and 30 gives "Offset Black".
        for (int k = 2; k < HandleFinishChooser::kHandlePairs; ++k)
            out.push_back(
                fmt::format("{} {}", kStyleNames[size_t(k % 8)], kColourNames[size_t(k / 8)]));
        return out;
    }();
    return names;
}

const std::vector<std::string>& glassNames() {
    static const std::vector<std::string> names{"Clear", "Frosted", "Tinted", "Bronze", "Green"};
    return names;
}

const std::vector<std::string>& trimNames() {
    static const std::vector<std::string> names{"No trim", "Bullnose", "L Trim", "Pencil",
                                                "Quadrant"};
    return names;
}

std::vector<std::shared_ptr<platform::Material>> glassLooks() {
    // Same order as glassNames. The fourth number of each colour is its opacity, from 0.26 for
    // clear to 0.84 for frosted.
    return {platform::Material::make("Clear glass", Color(0.72f, 0.86f, 0.95f, 0.26f)),
            platform::Material::make("Frosted glass", Color(0.93f, 0.95f, 0.97f, 0.84f)),
            platform::Material::make("Tinted glass", Color(0.30f, 0.38f, 0.46f, 0.62f)),
            platform::Material::make("Bronze glass", Color(0.55f, 0.40f, 0.24f, 0.58f)),
            platform::Material::make("Green glass", Color(0.45f, 0.70f, 0.52f, 0.50f))};
}

std::vector<std::shared_ptr<platform::Material>> legacyFinishes() {
    using finish::Finish;
    return {finish::finishMaterial(Finish::LightOak), finish::finishMaterial(Finish::Mahagony),
            finish::finishMaterial(Finish::WhitePristine), finish::finishMaterial(Finish::Walnut)};
}

LegacyWindow LegacyWindow::build(platform::Engine& engine, platform::SceneObject* parent,
                                 std::string_view model, bool wall, int handlesPerPair) {
    LegacyWindow out;
    const models::ModelRow* found = models::upvcWindowTable().find(model);
    if (!found) {
        platform::log::error("older window: no model {}", model);
        // An unknown model gives a result with a null window and empty lists.
        return out;
    }
    // A copy, so that clearing the wall below leaves the shared table as it is. The wall's name is
    // saved first because wallSection takes it as a separate argument.
    models::ModelRow row = *found;
    const std::string wallName = row.wall;
    row.wall.clear();
    models::ModelBuilder builder(engine, models::Bay{});
    auto white = finish::finishMaterial(finish::Finish::WhitePristine);
    models::BuiltModel m = builder.build(row, parent, white, nullptr);
    out.window = m.window;
    out.wood.push_back(m.frame);
    if (wall) {
        auto& section = builder.wallSection(
            row, wallName, m.window, platform::Material::make("Wall", Color::rgba8(236, 232, 224)));
        // The section hangs below the window's origin by the sill height, which puts the opening's
        // sill level with the window.
        section.transform().setLocalPosition({0, -row.sill, 0});
    }

    const auto colours = finish::handleColourMaterials();
    for (int k = 0; k < HandleFinishChooser::kHandlePairs; ++k)
        for (int side = 0; side < handlesPerPair; ++side) {
            // Handles take the model's spots in turn: with two spots the sides use 0 and 1, with
            // one spot both use 0. A model without spots gets empty objects, so the indices stay
            // the same.
            const int spot = m.handles.empty() ? -1 : side % int(m.handles.size());
            // The handles of a pair lie next to each other: with two per pair, pair 3 has indices
            // 6 and 7.
            const int index = handlesPerPair * k + side;
            auto name = platform::ui::rowName("_Handles", index);
            platform::SceneObject* h =
                spot < 0 ? &engine.createObject(name, m.window)
                         : &builder.handle(m, spot, kStyles[size_t(k % 8)], name,
                                           colours[size_t(k / 8) % colours.size()]);
            h->setActive(k == 0);
            out.handles.push_back(h);
        }
    for (int p = 0; p < int(m.panes.size()); ++p)
        out.glass.push_back(&builder.glass(m, p, 0, models::GlassSheet::Clear,
                                           platform::ui::rowName("Glasses", p)));
    // An empty object stands for "No trim", so that index 0 of the dropdown has an object to show
    // like the others.
    out.trims.push_back(&engine.createObject(platform::ui::rowName("trims", 0), m.window));
    const models::TrimKind kinds[] = {models::TrimKind::Bullnose, models::TrimKind::LTrim,
                                      models::TrimKind::Pencil, models::TrimKind::Quadrant};
    // kinds[t] becomes trim t + 1, in the order of trimNames: Bullnose is 1 and Quadrant is 4.
    for (int t = 0; t < 4; ++t) {
        auto& trim = builder.trim(m, kinds[t], platform::ui::rowName("trims", t + 1));
        trim.setActive(false);
        out.trims.push_back(&trim);
    }
    return out;
}

} // namespace talvero::legacy
