#include "customise/common/finishes/customiseTiltTurn.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;

// The uPVC finishes only: the aluminium flags are left as they are.
const std::array<finish::Flag, 7> kGroup{&S::_DarkOakSelected,       &S::_LightOakSelected,
                                         &S::_WhitePristineSelected, &S::_MahagonySelected,
                                         &S::_SilverBrushSelected,   &S::_FlemishGoldSelected,
                                         &S::_WalnutSelected};

} // namespace

void customiseTiltTurn::choose(int material) {
    finish::Choice c{kGroup[size_t(material)], {{0, 0, material}}};
    finish::Parts parts;
    parts.materials = {&Textures};
    parts.arrays = {&wood};
    finish::apply(c, kGroup, parts, "customiseTiltTurn");
}

} // namespace talvero
