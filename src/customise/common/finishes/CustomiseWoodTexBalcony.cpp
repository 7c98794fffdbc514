/*
 * Turns each finish button into a fixed `Choice` record and passes it to the shared
 * `finish::apply`. Three builders make the records: one for the four door families with hinges,
 * one for the casement array alone and one for internal doors. The records are built once, while
 * `choose` gathers this object's materials, arrays, swatches and hinges for every press.
 * `beforeFirstFrame` should come before any press, as it fetches the hinge material list that is
 * passed along.
 */
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"

#include "platform/render/Renderer.h"

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;
using finish::Marker;

// Exactly one door finish flag is true after any button.
constexpr FlagGroups kGroups = FlagGroup::UpvcFinishes | FlagGroup::InternalFinishes;

// Positions in `parts.arrays` as `choose` fills it, so the two orders must change together:
// LiftSlide is 2 and means `LiftSlideWood`.
enum Array { Casement, SlideFold, LiftSlide, Sliding, Internal };
// Positions in `parts.materials`: 0 is `Textures`, 1 is `_InternalDoorTextures`.
enum MaterialSet { Upvc, InternalDoor };
// Must equal the number given to `_WhitePristineSelected` in `rows`, since `door` picks the hinge
// colour by it.
constexpr int kWhitePristine = 2;

// A door finish: the four door families, hinges in the matching colour.
Choice door(Flag flag, int k) {
    // One number serves as material and swatch index, so `Textures` and the frames must share an
    // order. k = 2 gives hinge colour 1, any other k gives 0.
    return {.flag = flag,
            .paints = {{.array = Casement, .materials = Upvc, .index = k},
                       {.array = SlideFold, .materials = Upvc, .index = k},
                       {.array = LiftSlide, .materials = Upvc, .index = k},
                       {.array = Sliding, .materials = Upvc, .index = k}},
            .swatch = k,
            .swatchFirst = 0,
            .swatchCount = 7,
            .hingeColour = k == kWhitePristine ? 1 : 0,
            .marker = Marker::Clear};
}

// Uses the same flags, materials and swatches as `door`, but paints only the casement array and
// leaves `hingeColour` at its default.
Choice kitchen(Flag flag, int k) {
    return {.flag = flag,
            .paints = {{.array = Casement, .materials = Upvc, .index = k}},
            .swatch = k,
            .swatchFirst = 0,
            .swatchCount = 7,
            .marker = Marker::Clear};
}

// The swatch range is 0 to 3 here, not 0 to 6, as there are four internal finishes.
Choice internal(Flag flag, int k) {
    return {.flag = flag,
            .paints = {{.array = Internal, .materials = InternalDoor, .index = k}},
            .swatch = k,
            .swatchFirst = 0,
            .swatchCount = 4,
            .marker = Marker::Clear};
}

struct Rows {
    Choice darkOak, lightOak, whitePristine, mahagony, silverBrush, flemishGold, walnut;
    Choice darkOakKitchen, lightOakKitchen, whitePristineKitchen, mahagonyKitchen,
        silverBrushKitchen, flemishGoldKitchen, walnutKitchen;
    Choice naturalOak, teak, whiteOak, walnutDoor;
};

// Built on the first press and kept. Designated initialisers must follow the declaration order of
// `Rows`. The two walnuts differ: `walnut` is uPVC material 6, `walnutDoor` is internal material 3
// with a flag of its own.
const Rows& rows() {
    static const Rows r{
        .darkOak = door(&S::_DarkOakSelected, 0),
        .lightOak = door(&S::_LightOakSelected, 1),
        .whitePristine = door(&S::_WhitePristineSelected, 2),
        .mahagony = door(&S::_MahagonySelected, 3),
        .silverBrush = door(&S::_SilverBrushSelected, 4),
        .flemishGold = door(&S::_FlemishGoldSelected, 5),
        .walnut = door(&S::_WalnutSelected, 6),
        .darkOakKitchen = kitchen(&S::_DarkOakSelected, 0),
        .lightOakKitchen = kitchen(&S::_LightOakSelected, 1),
        .whitePristineKitchen = kitchen(&S::_WhitePristineSelected, 2),
        .mahagonyKitchen = kitchen(&S::_MahagonySelected, 3),
        .silverBrushKitchen = kitchen(&S::_SilverBrushSelected, 4),
        .flemishGoldKitchen = kitchen(&S::_FlemishGoldSelected, 5),
        .walnutKitchen = kitchen(&S::_WalnutSelected, 6),
        .naturalOak = internal(&S::_NaturalOakSelected, 0),
        .teak = internal(&S::_TeakSelected, 1),
        .whiteOak = internal(&S::_WhiteOakSelected, 2),
        .walnutDoor = internal(&S::_WalnutIntSelected, 3),
    };
    return r;
}

} // namespace

// Without the shared state object only the marker is skipped; the hinge list is still read. If no
// hinge is set, `mats` keeps what it held.
void CustomiseWoodTexBalcony::beforeFirstFrame() {
    if (auto* s = Statics_NonDestructables::inst.get())
        s->_noTextureSelectedDoor = true;
    // The last hinge's list is kept, further slots and all.
    for (platform::Renderer* r : _HingeRenderer)
        if (r)
            mats = r->materials();
}

void CustomiseWoodTexBalcony::onDarkOakClicked() {
    choose(rows().darkOak);
}
void CustomiseWoodTexBalcony::onLightOakClicked() {
    choose(rows().lightOak);
}
void CustomiseWoodTexBalcony::onWhitePristineClicked() {
    choose(rows().whitePristine);
}
void CustomiseWoodTexBalcony::onMahagonyClicked() {
    choose(rows().mahagony);
}
void CustomiseWoodTexBalcony::onSilverBrushClicked() {
    choose(rows().silverBrush);
}
void CustomiseWoodTexBalcony::onFlemishGoldClicked() {
    choose(rows().flemishGold);
}
void CustomiseWoodTexBalcony::onWalnutClicked() {
    choose(rows().walnut);
}
// The kitchen handlers raise the same flags as the door handlers above, so the flag alone does not
// tell which of the two was pressed.
void CustomiseWoodTexBalcony::onDarkOakKitchenClicked() {
    choose(rows().darkOakKitchen);
}
void CustomiseWoodTexBalcony::onLightOakKitchenClicked() {
    choose(rows().lightOakKitchen);
}
void CustomiseWoodTexBalcony::onWhitePristineKitchenClicked() {
    choose(rows().whitePristineKitchen);
}
void CustomiseWoodTexBalcony::onMahagonyKitchenClicked() {
    choose(rows().mahagonyKitchen);
}
void CustomiseWoodTexBalcony::onSilverBrushKitchenClicked() {
    choose(rows().silverBrushKitchen);
}
void CustomiseWoodTexBalcony::onFlemishGoldKitchenClicked() {
    choose(rows().flemishGoldKitchen);
}
void CustomiseWoodTexBalcony::onWalnutKitchenClicked() {
    choose(rows().walnutKitchen);
}
void CustomiseWoodTexBalcony::onNaturalOakClicked() {
    choose(rows().naturalOak);
}
void CustomiseWoodTexBalcony::onTeakClicked() {
    choose(rows().teak);
}
void CustomiseWoodTexBalcony::onWhiteOakClicked() {
    choose(rows().whiteOak);
}
void CustomiseWoodTexBalcony::onWalnutDoorClicked() {
    choose(rows().walnutDoor);
}

// Takes the members' addresses afresh on each call, so lists filled or changed since the last
// press are seen.
void CustomiseWoodTexBalcony::choose(const Choice& choice) {
    finish::Parts parts;
    parts.materials = {&Textures, &_InternalDoorTextures};
    parts.arrays = {&CasementWood, &SlideFoldWood, &LiftSlideWood, &SlidingWood,
                    &_InternalDoorsWood};
    parts.swatches = &TextureFrame;
    parts.hinges = &_HingeRenderer;
    parts.hingeColours = &_materialColor;
    parts.hingeList = &mats;
    // Both flag groups are passed whichever kind of door is painted, so choosing teak after walnut
    // leaves `_TeakSelected` as the one flag set.
    finish::apply(choice, kGroups, parts, "CustomiseWoodTexBalcony");
}

} // namespace talvero
