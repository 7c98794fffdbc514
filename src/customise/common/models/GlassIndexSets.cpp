/*
 * Holds the fixed index tables that tell which panes each glazing choice shows, one set per glass
 * array. Each set is a function-local static, built on the first call and then returned by
 * reference, so callers share one read-only copy.
 */
#include "customise/common/models/GlassIndexSets.h"

namespace talvero::models {

const GlassIndexSets& windowGlassSets() {
    static const GlassIndexSets s{
        97,
        {0,  4,  8,  12, 16, 20, 24, 28, 29, 31, 39, 41, 47, 50, 52,
         58, 61, 64, 67, 68, 71, 74, 77, 80, 83, 86, 89, 91, 93, 95},
        {0,  1,  4,  5,  8,  9,  13, 17, 20, 21, 24, 25, 28, 29, 30, 31, 32, 35, 36,
         37, 38, 40, 46, 48, 49, 51, 58, 59, 61, 62, 64, 65, 67, 68, 69, 71, 72, 74,
         75, 77, 78, 80, 81, 83, 84, 86, 87, 89, 90, 91, 92, 93, 94, 95, 96},
        {3, 7, 11, 15, 19, 35, 36},
        {3, 7, 11, 15, 19, 23, 27, 35, 36},
    };
    return s;
}

const GlassIndexSets& villaGlassSets() {
    static const GlassIndexSets s{
        35,
        {1, 4, 7, 10, 18, 21, 24, 25, 28, 31, 34},
        {0, 1, 3, 4, 6, 7, 9, 10, 13, 14, 16, 18, 20, 21, 25, 26, 28, 29, 31, 32, 33, 34},
        {},
        {},
        true,
    };
    return s;
}

const GlassIndexSets& slidingGlassSets() {
    // Three sheets per position: single shows 0, 3, 6 and doubled adds 1, 4, 7. The last position,
    // from 30, has just two. Values are positional, so the `false` must be written out to reach
    // frostedKeeps.
    static const GlassIndexSets s{
        32,
        {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30},
        {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25, 27, 28, 30, 31},
        {},
        {},
        false,
        true,
    };
    return s;
}

const GlassIndexSets& liveWindowGlassSets() {
    // The empty third list means that triple hides nothing here and shows all 88 panes.
    static const GlassIndexSets s{
        88,
        {0, 4, 8, 12, 16, 20, 24, 28, 29, 31, 39, 41, 47, 50, 52, 53, 55},
        {0,  1,  4,  5,  8,  9,  13, 17, 21, 25, 28, 29, 30, 31, 32, 35, 36, 37, 38, 40, 46, 48, 49,
         51, 58, 59, 61, 62, 64, 65, 67, 68, 69, 71, 72, 74, 75, 77, 78, 80, 81, 83, 84, 86, 87},
        {},
        {3, 7, 11, 15, 19, 23, 27, 35, 36},
    };
    return s;
}

} // namespace talvero::models
