/*
 * Carries out one finish choice for whichever panel calls it. It records the choice in the
 * scene-surviving flags first, then paints the object arrays, then the hinges, then tints the
 * swatches. Each stage checks its own data, so a missing piece does not stop the later stages.
 */
#include "customise/common/finishes/FinishPanel.h"

#include "customise/common/choices/OwnRenderers.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "shell/Theme.h"

namespace talvero::finish {

namespace {

constexpr platform::Color kChosen = theme::accent;
constexpr platform::Color kOther = theme::surface;

std::shared_ptr<platform::Material> material(const Parts& parts, int set, int index,
                                             const char* panel) {
    // The sign is tested before the cast, since a negative int turned into size_t would become a
    // huge index.
    if (set < 0 || size_t(set) >= parts.materials.size() || !parts.materials[size_t(set)] ||
        index < 0 || size_t(index) >= parts.materials[size_t(set)]->size()) {
        platform::log::error("{}: no finish material {} in set {}", panel, index, set);
        return nullptr;
    }
    return (*parts.materials[size_t(set)])[size_t(index)];
}

} // namespace

void apply(const Choice& choice, FlagGroups groups, const Parts& parts, const char* panel) {
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->setAlone(choice.flag, groups);
        if (choice.marker != Marker::Leave)
            s->_noTextureSelectedDoor = choice.marker == Marker::Set;
    } else {
        platform::log::error("{}: no scene-surviving choices object", panel);
    }

    for (const Paint& p : choice.paints) {
        // An absent array is passed over without a log entry, so a panel may leave a family out.
        if (p.array < 0 || size_t(p.array) >= parts.arrays.size() || !parts.arrays[size_t(p.array)])
            continue;
        if (auto m = material(parts, p.materials, p.index, panel))
            choices::setOwnMaterial(*parts.arrays[size_t(p.array)], m, panel);
    }

    // The hinge finish comes from the first paint, so the order of a choice's paints matters here.
    if (choice.hingeColour >= 0 && parts.hinges && parts.hingeList && !choice.paints.empty()) {
        const Paint& first = choice.paints.front();
        auto finish = material(parts, first.materials, first.index, panel);
        std::shared_ptr<platform::Material> colour;
        if (parts.hingeColours && size_t(choice.hingeColour) < parts.hingeColours->size())
            colour = (*parts.hingeColours)[size_t(choice.hingeColour)];
        else
            platform::log::error("{}: no hinge colour {}", panel, choice.hingeColour);
        Materials& list = *parts.hingeList;
        for (platform::Renderer* r : *parts.hinges) {
            if (!r)
                continue;
            // Slots 0 and 1 are about to be written; a longer list keeps its further entries.
            if (list.size() < 2)
                list.resize(2);
            list[0] = finish;
            list[1] = colour;
            r->setMaterials(list);
        }
    }

    if (parts.swatches) {
        const Swatches& sw = *parts.swatches;
        for (int i = choice.swatchFirst; i < choice.swatchFirst + choice.swatchCount; ++i) {
            if (i < 0 || size_t(i) >= sw.size() || !sw[size_t(i)])
                continue;
            // With first 0, count 7 and swatch 2, index 2 gets the chosen colour and the other six
            // lose it.
            sw[size_t(i)]->color = i == choice.swatch ? kChosen : kOther;
        }
    }
}

} // namespace talvero::finish
