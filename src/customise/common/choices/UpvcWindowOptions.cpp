/*
 * Turns presses in the trims, glass, mesh, bars and handle steps into shown or hidden scene
 * objects, button tints and journey texts. Trims, mesh and bars are set out once as option tables,
 * which the constructor hands to `OptionGroup`s that take the later presses. Glass and handles are
 * worked out here from a row number, through the constant tables at the top. Everything acts on
 * one field struct and one controller, both held by reference, so they must outlive this object.
 */
#include "customise/common/choices/UpvcWindowOptions.h"

#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/choices/TrimStep.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/common/steps/StepController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace talvero::choices {

namespace {

using F = UpvcWindowOptionFields;
using O = UpvcWindowOptions;
using platform::Color;
using steps::StepController;

constexpr Color kTrimGlassTint = Color::rgba8(0, 124, 194);
constexpr Color kMeshBarTint = Color::rgba8(37, 121, 170);

// `count` indexes starting at `first`; the end handed on is first + count, so range(6, 3) passes
// the bounds 6 and 9.
std::vector<int> range(int first, int count) {
    return every(first, 1, first + count);
}

// Shows only `s` of a glass array, every pane but `s`, nothing, or leaves it alone.
enum class Panes { Only, AllBut, None, Keep };

// Puts the whole list into one state and then flips the listed panes, so what was shown before
// does not matter. With s = {0, 2}, Only hides everything and shows 0 and 2, while AllBut shows
// everything and hides 0 and 2.
void panes(const F::Objects& list, Panes how, const std::vector<int>& s) {
    if (how == Panes::Keep)
        return;
    // True for AllBut alone; Only and None both start from a hidden list.
    StepController::setAll(list, how == Panes::AllBut);
    if (how != Panes::None)
        for (int i : s)
            StepController::setShown(list, i, how == Panes::Only);
}

// Triple glass is stored as the panes to hide, the other rows as the panes to show. The default
// branch stands for frosted, because `glass` has already turned away rows outside 0 to 3.
void glassPanes(int row, const F::Objects& list, const models::GlassIndexSets& sets) {
    switch (row) {
    case O::singleGlass:
        return panes(list, Panes::Only, sets.single);
    case O::doubleGlass:
        return panes(list, Panes::Only, sets.doubled);
    case O::tripleGlass:
        return panes(list, Panes::AllBut, sets.tripleHidden);
    default:
        // Tested before `frostedHidesAll`, so it wins if both are set: the list stays as the
        // previous glass row left it.
        if (sets.frostedKeeps)
            return;
        return panes(list, sets.frostedHidesAll ? Panes::None : Panes::Only, sets.frosted);
    }
}

// Indexed by `GlassRow`. Its size is also the bound that `glass` checks, so a further row needs an
// entry here and in the image array there.
const std::array<const char*, 4> kGlassTexts{"Single", "Double", "Triple", "Frosted"};

// The member pointer lets one constant table serve whichever field struct a customiser passes in.
struct Style {
    F::Objects F::*targets; // null: the style has no handles
    int group;              // order in the combination and sliding arrays; -1 for offset
};
// Indexed by `HandleStyle`, so the rows must keep the enum's order. Groups skip the styles without
// handles: patio is style 4 but group 3, since scroll takes no group.
const std::array<Style, 9> kStyles{{
    {&F::_HandleMatinline, 0},
    {&F::_HandleMatFlush, 1},
    {&F::_HandleMatPull, 2},
    {nullptr, -1},
    {&F::_HandleMatPatio, 3},
    {&F::_HandleMatDline, 4},
    {nullptr, -1},
    {nullptr, -1},
    {&F::_HandleMat, -1},
}};

// `word` becomes the selected handle text and `colour` the colour text, spelled as in the table;
// the handle type comes from the rules instead.
struct HandleColourRow {
    int style;
    const char* word;
    const char* colour;
    int colourIndex; // in `_colors`
};
// Indexed by `HandleColour`, whose order it must follow: offset1 is 18 and finds the gold offset
// row. A style with null targets must not appear here, because `handleColour` applies that pointer
// to the fields.
const std::array<HandleColourRow, 22> kHandleColours{{
    {O::inlineStyle, "Inline", "WHITE", 2}, {O::inlineStyle, "Inline", "BLACK", 3},
    {O::flushStyle, "Flush", "GOLD", 1},    {O::flushStyle, "Flush", "CHROME", 0},
    {O::flushStyle, "Flush", "WHITE", 2},   {O::flushStyle, "Flush", "BLACK", 3},
    {O::pullStyle, "PULL", "GOLD", 1},      {O::pullStyle, "PULL", "CHROME", 0},
    {O::pullStyle, "PULL", "WHITE", 2},     {O::pullStyle, "PULL", "BLACK", 3},
    {O::patioStyle, "PATIO", "GOLD", 1},    {O::patioStyle, "PATIO", "CHROME", 0},
    {O::patioStyle, "PATIO", "WHITE", 2},   {O::patioStyle, "PATIO", "BLACK", 3},
    {O::dLineStyle, "DLine", "GOLD", 1},    {O::dLineStyle, "Dline", "CHROME", 0},
    {O::dLineStyle, "Dline", "WHITE", 2},   {O::dLineStyle, "Dline", "BLACK", 3},
    {O::offsetStyle, "Offset", "GOLD", 1},  {O::offsetStyle, "Offset", "CHROME", 0},
    {O::offsetStyle, "Offset", "WHITE", 2}, {O::offsetStyle, "Offset", "BLACK", 3},
}};

// The combination and sliding handle arrays with their handles per model.
struct StyleArray {
    // Holds the style groups one after another, each `perModel` elements long, in the order of
    // `Style::group`.
    F::Objects F::*list;
    int perModel;
    bool sliding;
};
// The per-model count is the stride between groups: group 2 starts at element 8 in `_HandleComb4`,
// which has 4 per model, but at element 4 in `_HandleSliding1`, which has 2.
const std::array<StyleArray, 8> kStyleArrays{{
    {&F::_HandleComb1, 3, false},
    {&F::_HandleComb2, 3, false},
    {&F::_HandleComb3, 3, false},
    {&F::_HandleComb4, 4, false},
    {&F::_HandleSliding1, 2, true},
    {&F::_HandleSliding2, 3, true},
    {&F::_HandleSliding3, 2, true},
    {&F::_HandleSliding4, 4, true},
}};

// Every element of the array hidden, then its group of the style order shown.
void showGroup(F& f, const StyleArray& a, int group) {
    // Hiding everything first means that the group shown before need not be remembered.
    StepController::setAll(f.*a.list, false);
    // Group -1, the offset style, leaves the array hidden. Group 2 with 3 handles per model starts
    // at element 6 and spans three.
    if (group >= 0)
        ObjectSet{.elements = {{&(f.*a.list), range(group * a.perModel, a.perModel)}}}.setShown(
            true);
}

} // namespace

// The step builders read `c_`, `f_` and `rules_`, so those must stay declared before the three
// groups: members are initialised in declaration order, whatever this list says. The tables keep
// addresses of the fields, so the field struct must not move afterwards.
UpvcWindowOptions::UpvcWindowOptions(steps::StepController& c, UpvcWindowOptionFields& f,
                                     UpvcWindowRules rules)
    : c_(c), f_(f), rules_(std::move(rules)), trims_(trimStep()), meshes_(meshStep()),
      bars_(barStep()) {}

Step UpvcWindowOptions::trimStep() {
    // The qualifier is needed: a plain `trimStep` would find this member function, which takes no
    // arguments, and not the shared builder.
    return choices::trimStep(c_, f_, {"Bullnose", "L-Trim", "Pencil", "Quadrant"}, 80,
                             rules_.noTrims);
}

Step UpvcWindowOptions::meshStep() {
    // Normal and pull-down mesh may be on together, so each is a kind of its own.
    Kind normal{.tint = kMeshBarTint};
    // Each mesh kind has a single option, which is why `mesh` passes option 0 for both.
    normal.options.push_back(
        {.selected = "Normal",
         .dynamic = "Normal",
         .image = &f_._normalMesh,
         .shows = {.single = {&f_._normalMeshComb1, &f_._normalMeshComb3, &f_._normalMeshSliding3},
                   .elements = {{&f_._NormalmeshVilla1, {0}},
                                {&f_._NormalMeshVilla2, {0, 1}},
                                {&f_._NormalMeshVilla3, {0, 1}},
                                {&f_._NormalMeshVilla4, {0, 1}},
                                {&f_._normalMeshComb4, {0, 1}},
                                {&f_._normalMeshSliding4, {0, 1}}}}});
    Kind pullDown{.noneDynamic = rules_.pullDownOff, .tint = kMeshBarTint};
    pullDown.options.push_back(
        {.selected = "PullDown",
         .dynamic = "PullDown",
         .image = &f_._pulldownMesh,
         .shows = {.single = {&f_._pulldownCasement1, &f_._pulldownCasement2,
                              &f_._pulldownCasement3, &f_._pulldownCasement4,
                              &f_._pulldownCasement5, &f_._pulldownCasement6}}});
    // The kinds must stand in the order of `MeshKind`, normal 0 and pull-down 1, as `mesh` hands
    // that value on as the kind.
    return {&c_._SelectedMeshJourneyText,
            &c_._DynamicMeshJourneyText,
            rules_.noMesh,
            {normal, pullDown}};
}

Step UpvcWindowOptions::barStep() {
    // The grill and the Georgian bars hide each other, so they are one kind here.
    Kind k{.tint = kMeshBarTint};
    // The order of the three options is the number that `bar` takes: 0 single, 1 double, 2 grill.
    k.options.push_back({.selected = "SingleBar",
                         .dynamic = "SingleBar",
                         .image = &f_.SingleGeorgian,
                         .shows = {.lists = {&f_.SingleGeorgianCasement}},
                         .pressed = &f_._AlreadySingleBarClicked});
    k.options.push_back({.selected = "DoubleBar",
                         .dynamic = "DoubleBar",
                         .image = &f_.DoubleGeorgian,
                         .shows = {.lists = {&f_.DoubleGeorgianCasement}},
                         .pressed = &f_._AlreadyDoubleBarClicked});
    // The grill's parts are separate fields, not a list, so each is named; a new grill object has
    // to be added here to be switched with the others.
    k.options.push_back(
        {.selected = "Grill",
         .dynamic = "Grill",
         .image = &f_.grill,
         .shows = {.single = {&f_._grillMesh, &f_._grillMeshVilla2_1, &f_._grillMeshVilla2_2,
                              &f_._grillMeshVilla3_1, &f_._grillMeshVilla3_2,
                              &f_._grillMeshVilla4_1, &f_._grillMeshVilla4_2}},
         .hides = rules_.grillHides,
         .pressed = &f_._AlreadyGrillClicked});
    return {&c_._SelectedBarJourneyText, &c_._DynamicBarJourneyText, rules_.noBars, {k}};
}

void UpvcWindowOptions::mesh(int kind) {
    meshes_.press(kind, 0);
    // Recounted from the group after the press, so the count cannot drift from what is on. Each
    // comparison adds 0 or 1, and both meshes together give 2.
    f_.meshClickCount =
        (meshes_.current(normalMeshKind) >= 0) + (meshes_.current(pullDownMeshKind) >= 0);
}

// Remembers no earlier row, so pressing the same glass twice does not take it off.
void UpvcWindowOptions::glass(int row) {
    if (row < 0 || size_t(row) >= kGlassTexts.size())
        return;
    // A null marker means that this customiser keeps none.
    if (rules_.noGlass)
        *rules_.noGlass = false;
    StepController::setText(c_._SelectedGlassJourneyText, kGlassTexts[size_t(row)]);
    StepController::setText(c_._DynamicGlassJourneyText, kGlassTexts[size_t(row)]);
    // In `GlassRow` order. The first two fields are images already; the other two are scene
    // objects whose image must be looked up. A missing button stays null and is passed over.
    const std::array<platform::Image*, 4> images{
        f_._SingleGlass, f_._DoubleGlass,
        f_.TripleGlass ? f_.TripleGlass->getComponent<platform::Image>() : nullptr,
        f_.FrostedGlass ? f_.FrostedGlass->getComponent<platform::Image>() : nullptr};
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->color = int(i) == row ? kTrimGlassTint : Color::white();
    // All three lists follow the row whichever family is selected. Without sets of its own, a
    // customiser gets the common window sets.
    glassPanes(row, f_.glass, rules_.glassSets ? *rules_.glassSets : models::windowGlassSets());
    glassPanes(row, f_.villaGlass, models::villaGlassSets());
    glassPanes(row, f_.slidingGlass, models::slidingGlassSets());

    // Which glass lets the bars step offer Georgian bars.
    const bool anyFamily = f_.isSlidingWindowSelected || f_.isCasementWindowSelected ||
                           f_.isTiltTurnWindowSelected || f_.isCombWindowSelected ||
                           f_.isVillaWindowSelected;
    // A sliding window is offered bars with single glass but not with double, while a casement
    // gets them with both. Triple and frosted leave this false.
    bool bars = false;
    if (row == singleGlass)
        bars = anyFamily;
    else if (row == doubleGlass)
        bars =
            f_.isCasementWindowSelected || f_.isVillaWindowSelected || f_.isTiltTurnWindowSelected;
    const bool keepMessage = rules_.barsMessageKeptWithGrill && row != singleGlass &&
                             row != doubleGlass && f_._Grill && f_._Grill->activeFlag();
    // The message is the opposite of the offer. Skipping the call leaves it as it was, which is
    // not the same as hiding it.
    if (!keepMessage)
        StepController::setShown(f_._messageBar, !bars);
    // Only the option buttons change here; bars already on the window are left to the bars group.
    StepController::setShown(f_._SingleGeorgian, bars);
    StepController::setShown(f_._DoubleGeorgian, bars);
}

// Closes every colour row before opening one, so at most one is open. No text or handle changes
// yet.
void UpvcWindowOptions::handleStyle(int style) {
    StepController::setAll(f_._HandleColorTypes, false);
    StepController::setShown(f_._HandleColorTypes, style, true);
    StepController::setShown(f_._HandleColorPanel, true);
}

// The row fixes both style and colour, so the last `handleStyle` press is not consulted. Row 7 is
// PULL in CHROME: `_HandleMatPull` gets `_colors[0]`, and group 2 of each array is shown.
void UpvcWindowOptions::handleColour(int row) {
    if (row < 0 || size_t(row) >= kHandleColours.size())
        return;
    const HandleColourRow& c = kHandleColours[size_t(row)];
    const Style& s = kStyles[size_t(c.style)];
    if (rules_.noHandle)
        *rules_.noHandle = false;
    // The type is saved with the colour that puts the style on the window.
    StepController::setText(c_._DynamicHandleJourneyText, rules_.handleTypes[size_t(c.style)]);
    StepController::setText(c_._SelectedHandleJourneyText, c.word);
    StepController::setText(c_._DynamicHandleColorJourneyText, c.colour);
    // The scene may hold fewer colours than the table names. The handles are then still switched
    // below, in the material they had.
    if (size_t(c.colourIndex) < f_._colors.size())
        setOwnMaterial(f_.*s.targets, f_._colors[size_t(c.colourIndex)], "handles");
    else
        platform::log::error("handles: the scene has no colour {}", c.colourIndex);

    // Among the styles in the colour table only offset has a negative group, so this shows the
    // offset handles for that style and hides them for the rest.
    rules_.offsetHandles.setShown(s.group < 0);
    rules_.tiltTurnHandles.setShown(c.style == inlineStyle);
    for (const StyleArray& a : kStyleArrays)
        showGroup(f_, a, s.group);
}

// Paints nothing and leaves the `noHandle` marker alone. The casement and tilt & turn branches
// hide no other handles, so they rely on no colour having been picked before. With no family set
// nothing happens.
void UpvcWindowOptions::defaultHandles() {
    auto texts = [this](const char* shown, const char* saved, const char* colour) {
        StepController::setText(c_._SelectedHandleJourneyText, shown);
        StepController::setText(c_._DynamicHandleJourneyText, saved);
        StepController::setText(c_._DynamicHandleColorJourneyText, colour);
    };
    // The first family set, in the order casement or villa, tilt & turn, combination, sliding.
    if (f_.isCasementWindowSelected || f_.isVillaWindowSelected) {
        rules_.offsetHandles.setShown(true);
        texts("Offset", "OFFSET", "GOLD");
    } else if (f_.isTiltTurnWindowSelected) {
        rules_.tiltTurnHandles.setShown(true);
        texts("InLine", "InLine", "WHITE");
    } else if (f_.isCombWindowSelected || f_.isSlidingWindowSelected) {
        // The inline handles: group 0 of the family's arrays.
        const bool sliding = !f_.isCombWindowSelected;
        // Touches the four arrays of one family and leaves the other four as they are. Combination
        // wins if both flags are set.
        for (const StyleArray& a : kStyleArrays)
            if (a.sliding == sliding)
                showGroup(f_, a, 0);
        if (!sliding || rules_.slidingDefaultTexts)
            texts("InLine", "InLine", "WHITE");
    }
}

// Built on the first call and shared afterwards, so the reference stays valid. The numbers are
// `HandleStyle` values; 3, 6 and 7 are in no row, matching the styles without targets.
const std::array<HandleStyleOffer, 5>& upvcHandleOffers() {
    using F = UpvcWindowOptionFields;
    static const std::array<HandleStyleOffer, 5> offers{{
        {&F::isSlidingWindowSelected, {0, 1, 2, 4, 5}},
        {&F::isCasementWindowSelected, {8}},
        {&F::isTiltTurnWindowSelected, {0}},
        {&F::isCombWindowSelected, {0, 1, 2, 4, 5}},
        {&F::isVillaWindowSelected, {8}},
    }};
    return offers;
}

} // namespace talvero::choices
