#pragma once

#include "customise/common/choices/OptionGroup.h"

#include <array>

namespace talvero::choices {

// The trims step of a customiser whose `trims` list holds four trims per model (element
// 4m + kind: bullnose, L trim, pencil, quadrant): one kind of four options, each marked by its
// own already-chosen flag and written with the customiser's words. `texts` holds the journey
// texts, `f` the option fields; `marker` is the nothing-chosen marker, or null.
template <class T, class F>
Step trimStep(T& texts, F& f, const std::array<const char*, 4>& words, int trimCount,
              bool* marker) {
    Kind k{.tint = platform::Color::rgba8(0, 124, 194)};
    const std::array<bool*, 4> flags{&f._AlreadyBullTrimClicked, &f._AlreadyLTrimClicked,
                                     &f._AlreadyPencilTrimClicked, &f._AlreadyQuadTrimClicked};
    for (int t = 0; t < 4; ++t)
        k.options.push_back({.selected = words[size_t(t)],
                             .dynamic = words[size_t(t)],
                             .image = &f.trimsColor[size_t(t)],
                             .shows = {.elements = {{&f.trims, every(t, 4, trimCount)}}},
                             .pressed = flags[size_t(t)]});
    return {&texts._SelectedTrimJourneyText, &texts._DynamicTrimsJourneyText, marker, {k}};
}

template <class C> Step trimStep(C& c, const std::array<const char*, 4>& words, int trimCount) {
    return trimStep(c, c, words, trimCount, &c._noTrimsSelected);
}

} // namespace talvero::choices
