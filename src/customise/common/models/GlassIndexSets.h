#pragma once

#include <vector>

namespace talvero::models {

// Which panes of one glass array each glazing choice shows. The model library lays its panes
// out by these sets (each single pane starts a pane position; the sheets after it, up to the
// next, are its second, third and frosted sheets) and the glass buttons show them.
struct GlassIndexSets {
    int length = 0;
    std::vector<int> single;
    std::vector<int> doubled;
    // Triple shows every pane but these; frosted shows only these (an empty frosted list with
    // `frostedHidesAll` hides every pane, `frostedKeeps` leaves the array alone).
    std::vector<int> tripleHidden;
    std::vector<int> frosted;
    bool frostedHidesAll = false;
    bool frostedKeeps = false;
};

// `glass` (casement, tilt & turn and combination windows), `villaGlass`, `slidingGlass`.
const GlassIndexSets& windowGlassSets();
const GlassIndexSets& villaGlassSets();
const GlassIndexSets& slidingGlassSets();
// `glass` of the live window scene: its own sets over the same twelve models.
const GlassIndexSets& liveWindowGlassSets();

} // namespace talvero::models
