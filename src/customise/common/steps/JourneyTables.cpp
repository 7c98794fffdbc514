/*
 * Holds tables that pair a choice flag with the text it puts on the journey panel. Each accessor
 * hands out a reference to a static built on its first call. A reader such as `writeLastSet` lets
 * a later set flag overwrite an earlier one, so row order carries meaning.
 */
#include "customise/common/steps/JourneyTables.h"

#include "shell/Statics_NonDestructables.h"

namespace talvero::steps {

namespace {

using S = Statics_NonDestructables;

// Takes the first table by value, so the static it was copied from stays as it is.
std::vector<FlagText> joined(std::vector<FlagText> first, const std::vector<FlagText>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace

const std::vector<FlagText>& upvcFinishJourney() {
    static const std::vector<FlagText> table{
        {&S::_DarkOakSelected, "DarkOak"},
        {&S::_FlemishGoldSelected, "FlemishGold"},
        {&S::_LightOakSelected, "LightOak"},
        {&S::_MahagonySelected, "Mahagony"},
        {&S::_WhitePristineSelected, "WhitePristine"},
        {&S::_WalnutSelected, "Walnut"},
        {&S::_SilverBrushSelected, "SilverBrush"},
    };
    return table;
}

const std::vector<FlagText>& upvcAndInternalFinishJourney() {
    // The internal finishes come last and therefore win: with `_DarkOakSelected` and
    // `_TeakSelected` both set, the text is "Teak".
    static const std::vector<FlagText> table =
        joined(upvcFinishJourney(), {
                                        {&S::_NaturalOakSelected, "NaturalOak"},
                                        {&S::_TeakSelected, "Teak"},
                                        {&S::_WhiteOakSelected, "WhiteOak"},
                                        {&S::_WalnutIntSelected, "Walnut"},
                                    });
    return table;
}

const std::vector<FlagText>& upvcDoorJourney() {
    // The texts do not follow the flag names: `_Sliding1Sel` gives "L&SD1", while "Sliding1" comes
    // from `_Villa1Sel`.
    static const std::vector<FlagText> table{
        {&S::_Casement1Sel, "Casement1"}, {&S::_Casement2Sel, "Casement2"},
        {&S::_Casement3Sel, "Casement3"}, {&S::_Casement4Sel, "Casement4"},
        {&S::_Comb1Sel, "S&FD1"},         {&S::_Comb2Sel, "S&FD2"},
        {&S::_Comb3Sel, "S&FD3"},         {&S::_Comb4Sel, "S&FD4"},
        {&S::_Sliding1Sel, "L&SD1"},      {&S::_Sliding2Sel, "L&SD2"},
        {&S::_Sliding3Sel, "L&SD3"},      {&S::_Villa1Sel, "Sliding1"},
        {&S::_Villa2Sel, "Sliding2"},     {&S::_Villa3Sel, "Sliding3"},
        {&S::_Villa4Sel, "Sliding4"},
    };
    return table;
}

} // namespace talvero::steps
