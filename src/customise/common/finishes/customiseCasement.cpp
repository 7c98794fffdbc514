#include "customise/common/finishes/customiseCasement.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;

const std::array<finish::Flag, 9> kGroup{
    &S::_DarkOakSelected,  &S::_LightOakSelected,    &S::_WhitePristineSelected,
    &S::_MahagonySelected, &S::_SilverBrushSelected, &S::_FlemishGoldSelected,
    &S::_WalnutSelected,   &S::_champagneGold,       &S::_diamondGrey};

// Every choice paints the five families, in this order.
Choice row(finish::Flag flag, int material, int swatch) {
    Choice c{flag, {}, swatch, 0, 7};
    for (int a = 0; a < 5; ++a)
        c.paints.push_back({a, 0, material});
    return c;
}

const std::vector<Choice>& choices() {
    // The aluminium finishes have no swatch of their own here and show on Light Oak's.
    static const std::vector<Choice> table{
        row(&S::_DarkOakSelected, 0, 0),       row(&S::_LightOakSelected, 1, 1),
        row(&S::_WhitePristineSelected, 2, 2), row(&S::_MahagonySelected, 3, 3),
        row(&S::_SilverBrushSelected, 4, 4),   row(&S::_FlemishGoldSelected, 5, 5),
        row(&S::_WalnutSelected, 6, 6),        row(&S::_champagneGold, 7, 1),
        row(&S::_diamondGrey, 8, 1),           row(&S::_WhitePristineSelected, 2, -1),
    };
    return table;
}

} // namespace

void customiseCasement::choose(size_t r) {
    finish::Parts parts;
    parts.materials = {&Textures};
    parts.arrays = {&wood, &tiltTurnWood, &CombWood, &VillaWood, &SlidingWood};
    parts.swatches = &TextureFrame;
    finish::apply(choices()[r], kGroup, parts, "customiseCasement");
}

} // namespace talvero
