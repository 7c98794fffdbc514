/*
 * Turns the choices of the handle, glass, mesh and bars steps into visible objects, button tints
 * and journey texts. Trims, mesh and bars are described as `choices::Step` data that points at
 * fields of this object, while `glassChoice` and `handleColour` change the scene directly. For
 * handles, a colour row leads to a style, and the style leads to the objects to paint and the
 * block of handles to show. The tables are indexed by number, so their order must agree with the
 * constants of the class, and callers must pass a row that the table has.
 */
#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/choices/TrimStep.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/room_window/stepsManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

// The option buttons of the handle, glass, trims, mesh and bars steps.
namespace talvero {

namespace {

using choices::Elements;
using choices::ObjectSet;
using platform::Color;

constexpr Color kTrimGlassTint = Color::rgba8(0, 124, 194);
constexpr Color kMeshBarTint = Color::rgba8(37, 121, 170);

// Consecutive indexes, given as a start and a count. The end passed on is one past the last index
// wanted: `range(6, 3)` asks for 6 up to 9 and stands for 6, 7 and 8.
std::vector<int> range(int first, int count) {
    return choices::every(first, 1, first + count);
}

// Shows only `s` of a glass array, every pane but `s`, nothing, or leaves it alone.
enum class Panes { Only, AllBut, None, Keep };

// Works in two passes: the whole list is first set to a base state, then the indexes in `s` are
// set to the opposite. With four panes and `s` = {1}, `Only` hides all four and shows 1, while
// `AllBut` shows all four and hides 1. `None` stops after the first pass, and `Keep` returns
// before touching anything.
void panes(const stepsManager::Objects& list, Panes how, const std::vector<int>& s) {
    if (how == Panes::Keep)
        return;
    stepsManager::setAll(list, how == Panes::AllBut);
    if (how != Panes::None)
        for (int i : s)
            stepsManager::setShown(list, i, how == Panes::Only);
}

// Each choice over `glass`, `villaGlass`, `slidingGlass`, by the index sets of the library.
void glassPanes(int row, const stepsManager::Objects& list, const models::GlassIndexSets& sets) {
    // Single and double list the panes to show, but triple lists the panes to hide, so the sets
    // are not interchangeable. Any other row counts as frosted, where `frostedKeeps` is tested
    // first and leaves the panes of the previous choice as they are. Otherwise `frostedHidesAll`
    // decides between hiding the whole list and showing the frosted set.
    switch (row) {
    case stepsManager::singleGlass:
        return panes(list, Panes::Only, sets.single);
    case stepsManager::doubleGlass:
        return panes(list, Panes::Only, sets.doubled);
    case stepsManager::tripleGlass:
        return panes(list, Panes::AllBut, sets.tripleHidden);
    default:
        if (sets.frostedKeeps)
            return;
        return panes(list, sets.frostedHidesAll ? Panes::None : Panes::Only, sets.frosted);
    }
}

// Indexed by the glass row, as is the image array in `glassChoice`. The order must match the
// numbering of `singleGlass`, `doubleGlass`, `tripleGlass` and the frosted row.
const std::array<const char*, 4> kGlassTexts{"Single", "Double", "Triple", "Frosted"};

// What a handle style means for the window. The targets are a pointer to member, so the table can
// be constant and shared, and is applied to an object only when `handleColour` runs.
struct Style {
    const char* type; // the saved handle type; null: the style has no handles
    stepsManager::Objects stepsManager::*targets;
    int group; // order in the combination and sliding arrays; -1 for offset
};
// Indexed by the style number, so the empty entries hold places and cannot be removed without
// shifting the styles after them. They have no targets, and `handleColour` dereferences the
// targets of its style, so no colour row may name one of them.
const std::array<Style, 9> kStyles{{
    {"InLine", &stepsManager::_HandleMatinline, 0},
    {"FLUSH", &stepsManager::_HandleMatFlush, 1},
    {"PULL", &stepsManager::_HandleMatPull, 2},
    {nullptr, nullptr, -1},
    {"PATIO", &stepsManager::_HandleMatPatio, 3},
    {"DLine", &stepsManager::_HandleMatDline, 4},
    {nullptr, nullptr, -1},
    {nullptr, nullptr, -1},
    {"OFFSET", &stepsManager::_HandleMat, -1},
}};

// One handle colour button: the style it belongs to, the two words written to the journey texts,
// and the material to use.
struct HandleColourRow {
    int style;
    const char* word;
    const char* colour;
    int colourIndex; // in `_colors`
};
// The position in this table is the row given to `handleColour`. Inline has two colours and the
// other five styles four each, which makes 22. `colourIndex` follows the order of `_colors`, not
// the order of the buttons: gold comes first in a style but is index 1, and chrome is index 0.
const std::array<HandleColourRow, 22> kHandleColours{{
    {stepsManager::inlineStyle, "Inline", "WHITE", 2},
    {stepsManager::inlineStyle, "Inline", "BLACK", 3},
    {stepsManager::flushStyle, "Flush", "GOLD", 1},
    {stepsManager::flushStyle, "Flush", "CHROME", 0},
    {stepsManager::flushStyle, "Flush", "WHITE", 2},
    {stepsManager::flushStyle, "Flush", "BLACK", 3},
    {stepsManager::pullStyle, "PULL", "GOLD", 1},
    {stepsManager::pullStyle, "PULL", "CHROME", 0},
    {stepsManager::pullStyle, "PULL", "WHITE", 2},
    {stepsManager::pullStyle, "PULL", "BLACK", 3},
    {stepsManager::patioStyle, "PATIO", "GOLD", 1},
    {stepsManager::patioStyle, "PATIO", "CHROME", 0},
    {stepsManager::patioStyle, "PATIO", "WHITE", 2},
    {stepsManager::patioStyle, "PATIO", "BLACK", 3},
    {stepsManager::dLineStyle, "DLine", "GOLD", 1},
    {stepsManager::dLineStyle, "Dline", "CHROME", 0},
    {stepsManager::dLineStyle, "Dline", "WHITE", 2},
    {stepsManager::dLineStyle, "Dline", "BLACK", 3},
    {stepsManager::offsetStyle, "Offset", "GOLD", 1},
    {stepsManager::offsetStyle, "Offset", "CHROME", 0},
    {stepsManager::offsetStyle, "Offset", "WHITE", 2},
    {stepsManager::offsetStyle, "Offset", "BLACK", 3},
}};

// The combination and sliding handle arrays with their handles per model.
struct StyleArray {
    stepsManager::Objects stepsManager::*list;
    int perModel;
};
// Each array holds one block of handles per style, in the order of `Style::group`, with `perModel`
// handles in a block. Five groups therefore need five blocks: `_HandleComb4`, with 4 per model,
// uses indexes 0 to 19.
const std::array<StyleArray, 8> kStyleArrays{{
    {&stepsManager::_HandleComb1, 3},
    {&stepsManager::_HandleComb2, 3},
    {&stepsManager::_HandleComb3, 3},
    {&stepsManager::_HandleComb4, 4},
    {&stepsManager::_HandleSliding1, 2},
    {&stepsManager::_HandleSliding2, 3},
    {&stepsManager::_HandleSliding3, 2},
    {&stepsManager::_HandleSliding4, 4},
}};

} // namespace

choices::Step stepsManager::trimStep() {
    return choices::trimStep(*this, {"Bullnose", "L-Trim", "Pencil", "Quadrant"}, 80);
}

// The options store addresses of the pointer fields, not the pointers themselves. The fields may
// therefore be filled after the step is built, as the scene does with `_normalMesh` and
// `_pulldownMesh`. Models with a single mesh object go under `single`, and those with a list name
// the indexes to use.
choices::Step stepsManager::meshStep() {
    choices::Kind normal{.tint = kMeshBarTint};
    normal.options.push_back(
        {.selected = "Normal",
         .dynamic = "Normal",
         .image = &_normalMesh,
         .shows = {.single = {&_normalMeshComb1, &_normalMeshComb3, &_normalMeshSliding3},
                   .elements = {{&_NormalmeshVilla1, {0}},
                                {&_NormalMeshVilla2, {0, 1}},
                                {&_NormalMeshVilla3, {0, 1}},
                                {&_NormalMeshVilla4, {0, 1}},
                                {&_normalMeshComb4, {0, 1}},
                                {&_normalMeshSliding4, {0, 1}}}}});
    choices::Kind pullDown{.noneDynamic = "NAME", .tint = kMeshBarTint};
    pullDown.options.push_back(
        {.selected = "PullDown",
         .dynamic = "PullDown",
         .image = &_pulldownMesh,
         .shows = {.single = {&_pulldownCasement1, &_pulldownCasement2, &_pulldownCasement3,
                              &_pulldownCasement4, &_pulldownCasement5, &_pulldownCasement6}}});
    // `mesh` addresses these kinds by number, so their order has to match `normalMeshKind` and
    // `pullDownMeshKind`. Being two kinds, they keep separate current choices.
    return {
        &_SelectedMeshJourneyText, &_DynamicMeshJourneyText, &_noMeshSelected, {normal, pullDown}};
}

choices::Step stepsManager::barStep() {
    // The grill and the Georgian bars hide each other, so they are one kind here.
    choices::Kind k{.tint = kMeshBarTint};
    k.options.push_back({.selected = "SingleBar",
                         .dynamic = "SingleBar",
                         .image = &SingleGeorgian,
                         .shows = {.lists = {&SingleGeorgianCasement}},
                         .pressed = &_AlreadySingleBarClicked});
    k.options.push_back({.selected = "DoubleBar",
                         .dynamic = "DoubleBar",
                         .image = &DoubleGeorgian,
                         .shows = {.lists = {&DoubleGeorgianCasement}},
                         .pressed = &_AlreadyDoubleBarClicked});
    // Besides showing its own objects, the grill hides `_messageMesh`, which the two bar options
    // leave out of their sets.
    k.options.push_back({.selected = "Grill",
                         .dynamic = "Grill",
                         .image = &grill,
                         .shows = {.single = {&_grillMesh, &_grillMeshVilla2_1, &_grillMeshVilla2_2,
                                              &_grillMeshVilla3_1, &_grillMeshVilla3_2,
                                              &_grillMeshVilla4_1, &_grillMeshVilla4_2}},
                         .hides = {.single = {&_messageMesh}},
                         .pressed = &_AlreadyGrillClicked});
    return {&_SelectedBarJourneyText, &_DynamicBarJourneyText, &_noBarSelected, {k}};
}

void stepsManager::mesh(int kind) {
    // Each mesh kind has one option, hence index 0. The count is worked out again from both kinds
    // after the press rather than stepped up or down, so it cannot drift: it is 0, 1 or 2, and 2
    // means that both kinds have a current option.
    meshOptions_.press(kind, 0);
    meshClickCount =
        (meshOptions_.current(normalMeshKind) >= 0) + (meshOptions_.current(pullDownMeshKind) >= 0);
}

// Applies one glass row to the texts, the button tints and the three pane lists, then decides what
// the bars step may offer. The result depends on the window family selected at this moment, so the
// family flags must be up to date before the call.
void stepsManager::glassChoice(int row) {
    _noGlassSelected = false;
    setText(_SelectedGlassJourneyText, kGlassTexts[size_t(row)]);
    setText(_DynamicGlassJourneyText, kGlassTexts[size_t(row)]);
    const std::array<platform::Image*, 4> images{
        _SingleGlass, _DoubleGlass,
        TripleGlass ? TripleGlass->getComponent<platform::Image>() : nullptr,
        FrostedGlass ? FrostedGlass->getComponent<platform::Image>() : nullptr};
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->color = int(i) == row ? kTrimGlassTint : Color::white();
    glassPanes(row, glass, models::windowGlassSets());
    glassPanes(row, villaGlass, models::villaGlassSets());
    glassPanes(row, slidingGlass, models::slidingGlassSets());

    // Which glass lets the bars step offer Georgian bars.
    const bool anyFamily = isSlidingWindowSelected || isCasementWindowSelected ||
                           isTiltTurnWindowSelected || isCombWindowSelected ||
                           isVillaWindowSelected;
    // Single glass allows Georgian bars once any family is selected. Double glass allows them for
    // casement, villa and tilt and turn, but not for sliding or combination. Triple and frosted
    // keep the initial false.
    bool bars = false;
    if (row == singleGlass)
        bars = anyFamily;
    else if (row == doubleGlass)
        bars = isCasementWindowSelected || isVillaWindowSelected || isTiltTurnWindowSelected;
    // The message is the opposite of the bar buttons: double glass in a sliding window shows it
    // and hides both buttons. Triple and frosted leave it as it stands while the grill is active.
    // A null `_Grill` counts as not active.
    if (row == singleGlass || row == doubleGlass || !(_Grill && _Grill->activeFlag()))
        setShown(_messageBar, !bars);
    setShown(_SingleGeorgian, bars);
    setShown(_DoubleGeorgian, bars);
}

// Only opens the colour choices of the style, after closing those of the style shown before. The
// window and the saved texts stay unchanged until `handleColour` runs.
void stepsManager::handleStyle(int style) {
    setAll(_HandleColorTypes, false);
    setShown(_HandleColorTypes, style, true);
    setShown(_HandleColorPanel, true);
}

void stepsManager::handleColour(int row) {
    const HandleColourRow& c = kHandleColours[size_t(row)];
    const Style& s = kStyles[size_t(c.style)];
    _noHandleSelected = false;
    // The type is saved with the colour that puts the style on the window.
    setText(_DynamicHandleJourneyText, s.type);
    setText(_SelectedHandleJourneyText, c.word);
    setText(_DynamicHandleColorJourneyText, c.colour);
    // A colour index beyond the scene's list is logged and the material is left alone, but the
    // method goes on, so the handles of the new style still appear.
    if (size_t(c.colourIndex) < _colors.size())
        choices::setOwnMaterial(this->*s.targets, _colors[size_t(c.colourIndex)], "handles");
    else
        platform::log::error("handles: the scene has no colour {}", c.colourIndex);

    const ObjectSet offset{.single = {&_Handle, &_case2Handle, &_case5Handle, &_case6Handle},
                           .elements = {{&_case3Handle, {0, 1}},
                                        {&_case4Handle, {0, 1}},
                                        {&_villa1Handle, {0, 1}},
                                        {&_villa2Handle, range(0, 4)},
                                        {&_villa3Handle, range(0, 4)},
                                        {&_villa4Handle, range(0, 4)}}};
    const ObjectSet tiltTurn{.single = {&HandleTT1, &HandleTT2}};
    // Group -1 marks offset, the style whose handles are separate objects instead of blocks in the
    // arrays.
    offset.setShown(s.group < 0);
    tiltTurn.setShown(c.style == inlineStyle);
    for (const StyleArray& a : kStyleArrays) {
        // Every array is cleared first, so no block of the previous style remains. Then the block
        // of this style is shown: patio is group 3, so an array with 3 per model shows 9 to 11 and
        // `_HandleComb4` shows 12 to 15. Offset skips this step, as a negative group would give
        // negative indexes, and leaves the arrays hidden.
        setAll(this->*a.list, false);
        if (s.group >= 0)
            ObjectSet{.elements = {{&(this->*a.list), range(s.group * a.perModel, a.perModel)}}}
                .setShown(true);
    }
}

} // namespace talvero
