#include "customise/common/finishes/CustomizeSelectTexture_AL.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;
using finish::Marker;
using finish::Paint;

const std::array<finish::Flag, 9> kGroup{
    &S::_DarkOakSelected,  &S::_LightOakSelected,    &S::_WhitePristineSelected,
    &S::_MahagonySelected, &S::_SilverBrushSelected, &S::_FlemishGoldSelected,
    &S::_WalnutSelected,   &S::_champagneGold,       &S::_diamondGrey};

enum Array { Casement, TiltTurn, Slider, LiftAndSlide, SlimLineSlider, BiFold };
constexpr int kWhitePristine = 2;
constexpr int kDiamondGrey = 4;

std::vector<Paint> families(int k, bool slimLine) {
    std::vector<Paint> p{
        {Casement, 0, k}, {TiltTurn, 0, k}, {Slider, 0, k}, {LiftAndSlide, 0, k}, {BiFold, 0, k}};
    if (slimLine)
        p.push_back({SlimLineSlider, 0, k});
    return p;
}

const std::vector<Choice>& choices() {
    static const std::vector<Choice> table{
        {&S::_LightOakSelected, families(0, true), 0, 0, 5, -1, Marker::Clear},
        {&S::_WalnutSelected, families(1, true), 1, 0, 5, -1, Marker::Clear},
        {&S::_WhitePristineSelected, families(kWhitePristine, false), 2, 0, 5, -1, Marker::Set},
        {&S::_champagneGold, families(3, true), 3, 0, 5, -1, Marker::Clear},
        {&S::_diamondGrey, families(kDiamondGrey, true), 4, 0, 5, -1, Marker::Clear},
        // The default: White Pristine, slim-line sliders Diamond Grey, no swatch chosen.
        {&S::_WhitePristineSelected,
         [] {
             auto p = families(kWhitePristine, false);
             p.push_back({SlimLineSlider, 0, kDiamondGrey});
             return p;
         }(),
         -1, 0, 5, -1, Marker::Set},
    };
    return table;
}

} // namespace

void CustomizeSelectTexture_AL::choose(size_t r) {
    finish::Parts parts;
    parts.materials = {&_textures};
    parts.arrays = {&_casement, &_tiltTurn, &_slider, &_liftAndSlide, &_slimLineSlider, &_biFold};
    parts.swatches = &_textureFrameImg;
    finish::apply(choices()[r], kGroup, parts, "CustomizeSelectTexture_AL");
}

} // namespace talvero
