/*
 * Maps each finish button of the uPVC window panel to a row in a table built once, and runs that
 * row through finish::apply. A row names its material, swatch and arrays by number; choose()
 * supplies the members those numbers refer to.
 */
#include "customise/common/finishes/customiseCasement.h"

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;

// Both groups, because this panel also offers Champagne Gold and Diamond Grey; a press clears the
// earlier finish whichever group it came from.
constexpr FlagGroups kGroups = FlagGroup::UpvcFinishes | FlagGroup::AluminiumFinishes;

// Every choice paints the five families, in this order.
Choice row(Flag flag, int material, int swatch) {
    // Material and swatch are separate numbers because they part ways after 6: Diamond Grey paints
    // material 8 but lights swatch 1. The marker stays at Leave, so the door scenes' state is
    // untouched.
    Choice c{.flag = flag, .swatch = swatch, .swatchFirst = 0, .swatchCount = 7};
    // Numbers 0 to 4 follow parts.arrays in choose(); a sixth family needs both places changed.
    for (int a = 0; a < 5; ++a)
        c.paints.push_back({.array = a, .materials = 0, .index = material});
    return c;
}

struct Rows {
    Choice darkOak, lightOak, whitePristine, mahagony, silverBrush, flemishGold, walnut,
        champagneGold, diamondGrey, defaultState;
};

const Rows& rows() {
    // The aluminium finishes have no swatch of their own here and show on Light Oak's.
    static const Rows r{
        .darkOak = row(&S::_DarkOakSelected, 0, 0),
        .lightOak = row(&S::_LightOakSelected, 1, 1),
        .whitePristine = row(&S::_WhitePristineSelected, 2, 2),
        .mahagony = row(&S::_MahagonySelected, 3, 3),
        .silverBrush = row(&S::_SilverBrushSelected, 4, 4),
        .flemishGold = row(&S::_FlemishGoldSelected, 5, 5),
        .walnut = row(&S::_WalnutSelected, 6, 6),
        .champagneGold = row(&S::_champagneGold, 7, 1),
        .diamondGrey = row(&S::_diamondGrey, 8, 1),
        .defaultState = row(&S::_WhitePristineSelected, 2, -1),
    };
    return r;
}

} // namespace

void customiseCasement::onDarkOakClicked() {
    choose(rows().darkOak);
}
void customiseCasement::onLightOakClicked() {
    choose(rows().lightOak);
}
void customiseCasement::onWhitePristineClicked() {
    choose(rows().whitePristine);
}
void customiseCasement::onMahagonyClicked() {
    choose(rows().mahagony);
}
void customiseCasement::onSilverBrushClicked() {
    choose(rows().silverBrush);
}
void customiseCasement::onFlemishGoldClicked() {
    choose(rows().flemishGold);
}
void customiseCasement::onWalnutClicked() {
    choose(rows().walnut);
}
void customiseCasement::OnChampagneGoldClicked() {
    choose(rows().champagneGold);
}
void customiseCasement::OnDiamondGreyClicked() {
    choose(rows().diamondGrey);
}
// Sets the White Pristine flag and paints it like the button does, but swatch -1 leaves all seven
// unhighlighted.
void customiseCasement::defaultState() {
    choose(rows().defaultState);
}

void customiseCasement::choose(const Choice& choice) {
    finish::Parts parts;
    parts.materials = {&Textures};
    parts.arrays = {&wood, &tiltTurnWood, &CombWood, &VillaWood, &SlidingWood};
    parts.swatches = &TextureFrame;
    finish::apply(choice, kGroups, parts, "customiseCasement");
}

} // namespace talvero
