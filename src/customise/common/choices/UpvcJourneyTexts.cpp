/*
 * Supplies two fixed tables that pair selection flags of Statics_NonDestructables with the journey
 * text for each. Both are built on the first call and returned by const reference, so all callers
 * share one copy that outlives the call.
 */
#include "customise/common/choices/UpvcJourneyTexts.h"

#include "shell/Statics_NonDestructables.h"

namespace talvero::choices {

namespace {
using S = Statics_NonDestructables;
}

const std::vector<steps::FlagText>& upvcWindowModelJourney() {
    // Row order matters because the last set flag wins: with _Casement1Sel and _Villa4Sel both
    // set, the text is Villa4. The text can differ from the flag's name, as _TandT1Sel gives
    // Tilt&Turn1.
    static const std::vector<steps::FlagText> rows{
        {&S::_Casement1Sel, "Casement1"}, {&S::_Casement2Sel, "Casement2"},
        {&S::_Casement3Sel, "Casement3"}, {&S::_Casement4Sel, "Casement4"},
        {&S::_Casement5Sel, "Casement5"}, {&S::_Casement6Sel, "Casement6"},
        {&S::_Comb1Sel, "Comb1"},         {&S::_Comb2Sel, "Comb2"},
        {&S::_Comb3Sel, "Comb3"},         {&S::_Comb4Sel, "Comb4"},
        {&S::_Sliding1Sel, "Sliding1"},   {&S::_Sliding2Sel, "Sliding2"},
        {&S::_Sliding3Sel, "Sliding3"},   {&S::_Sliding4Sel, "Sliding4"},
        {&S::_TandT1Sel, "Tilt&Turn1"},   {&S::_TandT2Sel, "Tilt&Turn2"},
        {&S::_Villa1Sel, "Villa1"},       {&S::_Villa2Sel, "Villa2"},
        {&S::_Villa3Sel, "Villa3"},       {&S::_Villa4Sel, "Villa4"},
    };
    return rows;
}

const std::vector<steps::FlagText>& upvcFinishJourney() {
    static const std::vector<steps::FlagText> rows{
        {&S::_DarkOakSelected, "DarkOak"},
        {&S::_FlemishGoldSelected, "FlemishGold"},
        {&S::_LightOakSelected, "LightOak"},
        {&S::_MahagonySelected, "Mahagony"},
        {&S::_WhitePristineSelected, "WhitePristine"},
        {&S::_WalnutSelected, "Walnut"},
        {&S::_SilverBrushSelected, "SilverBrush"},
    };
    return rows;
}

} // namespace talvero::choices
