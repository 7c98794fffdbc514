/*
 * Turns a press on an aluminium finish button into a prebuilt choice and hands it to finish::apply
 * along with this panel's scene arrays. The handlers differ only in the row they pass. Rows hold
 * plain index numbers and no scene pointers, so one table serves every instance; choose() ties
 * those numbers to the members.
 */
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;
using finish::Marker;
using finish::Paint;

// Naming both groups means a finish chosen here also clears a uPVC finish chosen elsewhere.
constexpr FlagGroups kGroups = FlagGroup::UpvcFinishes | FlagGroup::AluminiumFinishes;

// Positions in parts.arrays as choose() fills it; reorder both together.
enum Array { Casement, TiltTurn, Slider, LiftAndSlide, SlimLineSlider, BiFold };
// Positions in _textures and also in _textureFrameImg, so DiamondGrey (4) is both the fifth
// material and the fifth swatch.
enum Material { LightOak, Walnut, WhitePristine, ChampagneGold, DiamondGrey };

// The families in one finish; slim-line sliders never take White Pristine.
std::vector<Paint> families(Material m) {
    std::vector<Paint> p;
    for (Array a : {Casement, TiltTurn, Slider, LiftAndSlide, BiFold})
        p.push_back({.array = a, .materials = 0, .index = m});
    // Slim-line sliders keep what they wore: Walnut followed by White Pristine leaves them Walnut.
    if (m != WhitePristine)
        p.push_back({.array = SlimLineSlider, .materials = 0, .index = m});
    return p;
}

Choice row(Flag flag, Material m, Marker marker) {
    return {.flag = flag,
            .paints = families(m),
            .swatch = m,
            .swatchFirst = 0,
            .swatchCount = 5,
            .marker = marker};
}

struct Rows {
    Choice lightOak, walnut, whitePristine, champagneGold, diamondGrey, defaultState;
};

const Rows& rows() {
    static const Rows r{
        .lightOak = row(&S::_LightOakSelected, LightOak, Marker::Clear),
        .walnut = row(&S::_WalnutSelected, Walnut, Marker::Clear),
        .whitePristine = row(&S::_WhitePristineSelected, WhitePristine, Marker::Set),
        .champagneGold = row(&S::_champagneGold, ChampagneGold, Marker::Clear),
        .diamondGrey = row(&S::_diamondGrey, DiamondGrey, Marker::Clear),
        // White Pristine, slim-line sliders Diamond Grey, no swatch chosen.
        .defaultState =
            [] {
                Choice c = row(&S::_WhitePristineSelected, WhitePristine, Marker::Set);
                // No clash with an earlier paint, as families() leaves this array out for White
                // Pristine.
                c.paints.push_back({.array = SlimLineSlider, .materials = 0, .index = DiamondGrey});
                // Matches no index from 0 to 4, so all five swatches get the unchosen colour.
                c.swatch = -1;
                return c;
            }(),
    };
    return r;
}

} // namespace

void CustomizeSelectTexture_AL::OnLightOakClicked() {
    choose(rows().lightOak);
}
void CustomizeSelectTexture_AL::OnWalnutClicked() {
    choose(rows().walnut);
}
void CustomizeSelectTexture_AL::OnWhitePristineClicked() {
    choose(rows().whitePristine);
}
void CustomizeSelectTexture_AL::OnChampagneGoldClicked() {
    choose(rows().champagneGold);
}
void CustomizeSelectTexture_AL::OnDiamondGreyClicked() {
    choose(rows().diamondGrey);
}
void CustomizeSelectTexture_AL::DefaultState() {
    choose(rows().defaultState);
}

void CustomizeSelectTexture_AL::choose(const Choice& choice) {
    finish::Parts parts;
    parts.materials = {&_textures};
    parts.arrays = {&_casement, &_tiltTurn, &_slider, &_liftAndSlide, &_slimLineSlider, &_biFold};
    parts.swatches = &_textureFrameImg;
    finish::apply(choice, kGroups, parts, "CustomizeSelectTexture_AL");
}

} // namespace talvero
