#include "customise/common/finishes/CustomiseWoodTexBalcony.h"

#include "platform/render/Renderer.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using finish::Choice;
using finish::Marker;

// Exactly one door finish flag is true after any button.
const std::array<finish::Flag, 11> kGroup{
    &S::_DarkOakSelected,  &S::_LightOakSelected,    &S::_WhitePristineSelected,
    &S::_MahagonySelected, &S::_SilverBrushSelected, &S::_FlemishGoldSelected,
    &S::_WalnutSelected,   &S::_NaturalOakSelected,  &S::_TeakSelected,
    &S::_WhiteOakSelected, &S::_WalnutIntSelected};

enum Array { Casement, SlideFold, LiftSlide, Sliding, Internal };
enum MaterialSet { Upvc, InternalDoor };
constexpr int kWhitePristine = 2;

Choice door(int k) {
    return {kGroup[size_t(k)],
            {{Casement, Upvc, k}, {SlideFold, Upvc, k}, {LiftSlide, Upvc, k}, {Sliding, Upvc, k}},
            k,
            0,
            7,
            k == kWhitePristine ? 1 : 0,
            Marker::Clear};
}

Choice kitchen(int k) {
    return {kGroup[size_t(k)], {{Casement, Upvc, k}}, k, 0, 7, -1, Marker::Clear};
}

Choice internal(int k) {
    return {kGroup[size_t(7 + k)], {{Internal, InternalDoor, k}}, k, 0, 4, -1, Marker::Clear};
}

const std::vector<Choice>& choices() {
    static const std::vector<Choice> table = [] {
        std::vector<Choice> t;
        for (int k = 0; k < 7; ++k)
            t.push_back(door(k));
        for (int k = 0; k < 7; ++k)
            t.push_back(kitchen(k));
        for (int k = 0; k < 4; ++k)
            t.push_back(internal(k));
        return t;
    }();
    return table;
}

} // namespace

void CustomiseWoodTexBalcony::beforeFirstFrame() {
    if (auto* s = Statics_NonDestructables::inst.get())
        s->_noTextureSelectedDoor = true;
    // The last hinge's list is kept, further slots and all.
    for (platform::Renderer* r : _HingeRenderer)
        if (r)
            mats = r->materials();
}

void CustomiseWoodTexBalcony::choose(size_t r) {
    finish::Parts parts;
    parts.materials = {&Textures, &_InternalDoorTextures};
    parts.arrays = {&CasementWood, &SlideFoldWood, &LiftSlideWood, &SlidingWood,
                    &_InternalDoorsWood};
    parts.swatches = &TextureFrame;
    parts.hinges = &_HingeRenderer;
    parts.hingeColours = &_materialColor;
    parts.hingeList = &mats;
    finish::apply(choices()[r], kGroup, parts, "CustomiseWoodTexBalcony");
}

} // namespace talvero
