/*
 * Connects seven finish buttons to one object array through finish::apply. Each handler passes its
 * row from a shared table, and choose() adds this instance's materials and objects.
 */
#include "customise/common/finishes/customiseTiltTurn.h"

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;

// The uPVC finishes only: the aluminium flags are left as they are.
constexpr FlagGroups kGroups = FlagGroup::UpvcFinishes;

Choice row(Flag flag, int material) {
    // The other fields keep their defaults: no swatches tinted, hinges left alone and the
    // nothing-chosen marker unchanged.
    return {.flag = flag, .paints = {{.array = 0, .materials = 0, .index = material}}};
}

struct Rows {
    Choice darkOak, lightOak, whitePristine, mahagony, silverBrush, flemishGold, walnut;
};

// Material numbers are positions in Textures, so that list must keep the order Dark Oak to Walnut.
const Rows& rows() {
    static const Rows r{
        .darkOak = row(&S::_DarkOakSelected, 0),
        .lightOak = row(&S::_LightOakSelected, 1),
        .whitePristine = row(&S::_WhitePristineSelected, 2),
        .mahagony = row(&S::_MahagonySelected, 3),
        .silverBrush = row(&S::_SilverBrushSelected, 4),
        .flemishGold = row(&S::_FlemishGoldSelected, 5),
        .walnut = row(&S::_WalnutSelected, 6),
    };
    return r;
}

} // namespace

void customiseTiltTurn::onDarkOakClicked() {
    choose(rows().darkOak);
}
void customiseTiltTurn::onLightOakClicked() {
    choose(rows().lightOak);
}
void customiseTiltTurn::onWhitePristineClicked() {
    choose(rows().whitePristine);
}
void customiseTiltTurn::onMahagonyClicked() {
    choose(rows().mahagony);
}
void customiseTiltTurn::onSilverBrushClicked() {
    choose(rows().silverBrush);
}
void customiseTiltTurn::onFlemishGoldClicked() {
    choose(rows().flemishGold);
}
void customiseTiltTurn::onWalnutClicked() {
    choose(rows().walnut);
}

// Parts only points at the members and is built anew for each press, so later changes to the lists
// are picked up.
void customiseTiltTurn::choose(const Choice& choice) {
    finish::Parts parts;
    parts.materials = {&Textures};
    parts.arrays = {&wood};
    finish::apply(choice, kGroups, parts, "customiseTiltTurn");
}

} // namespace talvero
