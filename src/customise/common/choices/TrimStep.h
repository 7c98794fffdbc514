#pragma once

#include "customise/common/choices/OptionGroup.h"

#include <array>

namespace talvero::choices {

// The trims step of a customiser whose `trims` list holds four trims per model (element
// 4m + kind: bullnose, L trim, pencil, quadrant): one kind of four options, each marked by its
// own already-chosen flag and written with the customiser's words.
template <class C> Step trimStep(C& c, const std::array<const char*, 4>& words, int trimCount) {
    Kind k{.tint = platform::Color::rgba8(0, 124, 194)};
    const std::array<bool*, 4> flags{&c._AlreadyBullTrimClicked, &c._AlreadyLTrimClicked,
                                     &c._AlreadyPencilTrimClicked, &c._AlreadyQuadTrimClicked};
    for (int t = 0; t < 4; ++t)
        k.options.push_back({.selected = words[size_t(t)],
                             .dynamic = words[size_t(t)],
                             .image = &c.trimsColor[size_t(t)],
                             .shows = {.elements = {{&c.trims, every(t, 4, trimCount)}}},
                             .pressed = flags[size_t(t)]});
    return {&c._SelectedTrimJourneyText, &c._DynamicTrimsJourneyText, &c._noTrimsSelected, {k}};
}

} // namespace talvero::choices
