/*
 * Holds the fixed tables that link the window customisers' selection flags to texts, and the
 * helpers that put a handle or glass choice on screen. The tables are function-local statics,
 * built on first call and returned by reference, so callers can keep the reference. A handle
 * choice travels as one HandleColourRow: applyHandleColour writes its texts, shows its list
 * through showAll and colours that list through handleMaterial.
 */
#include "customise/common/choices/AluminiumWindowChoices.h"

#include "customise/common/choices/OwnRenderers.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace talvero::choices::aluminium {

namespace {
using S = Statics_NonDestructables;
} // namespace

// Covers the same twelve flags as modelJourney, but with other words and another order: index 5 is
// "Tilt 1" here and "Sliding1" there. Match the two tables by flag, not by index or text.
const std::array<ModelRow, modelCount>& models() {
    static const std::array<ModelRow, modelCount> rows{{
        {"Casement1", &S::_Casement1Sel, casementFamily, true, true, false},
        {"Casement2", &S::_Casement2Sel, casementFamily, true, true, false},
        {"Casement3", &S::_Casement3Sel, casementFamily, true, true, false},
        {"Casement4", &S::_Casement4Sel, casementFamily, true, true, false},
        {"Casement5", &S::_Casement5Sel, casementFamily, true, true, false},
        {"Tilt 1", &S::_TandT1Sel, tiltTurnFamily, false, false, false},
        {"Tilt 2", &S::_TandT2Sel, tiltTurnFamily, false, false, false},
        {"Tilt 3", &S::_TandT3Sel, tiltTurnFamily, false, false, false},
        {"Sliding 1", &S::_Sliding1Sel, slidingFamily, false, false, false},
        {"Sliding 2", &S::_Sliding2Sel, slidingFamily, false, false, false},
        {"Sliding 3", &S::_Sliding3Sel, slidingFamily, false, false, true},
        {"Sliding 4", &S::_Sliding4Sel, slidingFamily, false, false, false},
    }};
    return rows;
}

const std::vector<steps::FlagText>& modelJourney() {
    static const std::vector<steps::FlagText> rows{
        {&S::_Casement1Sel, "Casement1"}, {&S::_Casement2Sel, "Casement2"},
        {&S::_Casement3Sel, "Casement3"}, {&S::_Casement4Sel, "Casement4"},
        {&S::_Casement5Sel, "Casement5"}, {&S::_Sliding1Sel, "Sliding1"},
        {&S::_Sliding2Sel, "Sliding2"},   {&S::_Sliding3Sel, "Sliding3"},
        {&S::_Sliding4Sel, "Sliding4"},   {&S::_TandT1Sel, "Tilt&Turn1"},
        {&S::_TandT2Sel, "Tilt&Turn2"},   {&S::_TandT3Sel, "Tilt&Turn3"},
    };
    return rows;
}

const std::vector<steps::FlagText>& finishJourney() {
    static const std::vector<steps::FlagText> rows{
        {&S::_diamondGrey, "DiamondGrey"},     {&S::_LightOakSelected, "LightOak"},
        {&S::_champagneGold, "ChampagneGold"}, {&S::_WhitePristineSelected, "WhitePristine"},
        {&S::_WalnutSelected, "Walnut"},
    };
    return rows;
}

// The number is an index into the colour materials given to applyHandleColour, so the titanium
// rows need at least three materials. Flush has no titanium row.
const std::array<HandleColourRow, 8>& handleColours() {
    static const std::array<HandleColourRow, 8> rows{{
        {"Flush", "White", 0, flushStyle},
        {"Flush", "Black", 1, flushStyle},
        {"Offset", "White", 0, offsetStyle},
        {"Offset", "Black", 1, offsetStyle},
        {"Offset", "Titanium", 2, offsetStyle},
        {"Straight", "White", 0, straightStyle},
        {"Straight", "Black", 1, straightStyle},
        {"Straight", "Titanium", 2, straightStyle},
    }};
    return rows;
}

void showAll(const Objects& objects, bool shown) {
    StepController::setAll(objects, shown);
}

void handleMaterial(const Objects& objects, const std::shared_ptr<platform::Material>& material) {
    setMaterialUnder(objects, material, "IgnoreHandleMat");
}

// Repaints all four buttons on each call, which clears the previous highlight; an index outside 0
// to 3 leaves them all white. Null buttons are skipped.
void tintGlass(const std::array<platform::Image*, 4>& buttons, int chosen) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->color = int(i) == chosen ? platform::Color::rgba8(0, 124, 194)
                                                 : platform::Color::rgba8(255, 255, 255);
}

// `row.list` indexes both `kTypes` and `lists`, so the caller must pass the lists in flush,
// offset, straight order, and none of the three pointers may be null.
void applyHandleColour(StepController& c, const HandleColourRow& row,
                       const std::array<const Objects*, 3>& lists,
                       const std::vector<std::shared_ptr<platform::Material>>& colours) {
    // What a style saves as the handle type.
    static constexpr std::array<const char*, 3> kTypes{"Flush", "OffSet", "Straight"};
    StepController::setText(c._SelectedHandleJourneyText, row.word);
    StepController::setText(c._DynamicHandleColorJourneyText, row.colour);
    // The type text can differ from the row's word: an offset row writes "Offset" to the selected
    // text and "OffSet" here.
    StepController::setText(c._DynamicHandleJourneyText, kTypes[size_t(row.list)]);
    // Going through all three lists hides the handles of the style chosen before.
    for (size_t i = 0; i < lists.size(); ++i)
        showAll(*lists[i], int(i) == row.list);
    // The texts and visibility are already set at this point, so a missing colour leaves the new
    // handles shown in their earlier material. With two materials, index 2 fails the check and is
    // logged.
    if (row.colourIndex < colours.size())
        handleMaterial(*lists[size_t(row.list)], colours[row.colourIndex]);
    else
        platform::log::error("handles: the scene has no colour {}", row.colourIndex);
}

} // namespace talvero::choices::aluminium
