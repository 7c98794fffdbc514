/*
 * Builds the trim, mesh and bar steps as data and applies glass and handle choices straight to the
 * scene. The step builders return descriptions whose pointers refer to members of this object, so
 * the object must outlive the steps made from them. Glass and handle clicks instead write the
 * journey texts and show or hide objects themselves. Both halves depend on isCasementDoorSelected
 * and isInternalDoorSelected being current, because the bars, the message bar and the default
 * handles follow from them.
 */
#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/choices/TrimStep.h"
#include "customise/internal_door/stepsManagerInternal.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

// The option buttons of the handle, glass, trims, mesh and bars steps of the casement doors.
namespace talvero {

namespace {

using platform::Color;
using Self = stepsManagerInternal;

constexpr Color kTrimGlassTint = Color::rgba8(0, 124, 194);
constexpr Color kMeshBarTint = Color::rgba8(37, 121, 170);
// Each pane carries three sheets in `glass`: single shows the first, double the first two.
constexpr int kSheets = 3;

// Indexed by the row that glassChoice receives, so the order must match singleGlass, doubleGlass
// and tripleGlass, with frosted last.
const std::array<const char*, 4> kGlassTexts{"Single", "Double", "Triple", "Frosted"};

} // namespace

choices::Step stepsManagerInternal::trimStep() {
    return choices::trimStep(*this, {"Bullnose", "LTrim", "Pencil", "Quadrant"}, 16);
}

choices::Step stepsManagerInternal::meshStep() {
    // Only the pleated mesh is on the doors; choosing it marks the step, taking it off does not.
    choices::Kind pleated{.tint = kMeshBarTint};
    pleated.options.push_back({.selected = "Pleated",
                               .dynamic = "Pleated",
                               .image = &_pleatedMeshImg,
                               .shows = {.single = {&_pleatedCasement1, &_pleatedCasement2,
                                                    &_pleatedCasement3, &_pleatedCasement4}}});
    // The null entry stands where barStep passes _noBarSelected; the mesh step's own flag is
    // cleared in onPleatedMeshClicked.
    return {&_SelectedMeshJourneyText, &_DynamicMeshJourneyText, nullptr, {pleated}};
}

choices::Step stepsManagerInternal::barStep() {
    // The grill and the Georgian bars take each other's place.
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
    // Unlike the two bar options, the grill names no object lists to show.
    k.options.push_back({.selected = "Grill",
                         .dynamic = "Grill",
                         .image = &grill,
                         .pressed = &_AlreadyGrillClicked});
    return {&_SelectedBarJourneyText, &_DynamicBarJourneyText, &_noBarSelected, {k}};
}

void stepsManagerInternal::onPleatedMeshClicked() {
    _noMeshSelected = false;
    meshOptions_.press(0, 0);
    // Read after the press, because a second press can take the mesh off again: the count is 1
    // while an option is current and 0 otherwise.
    meshClickCount = meshOptions_.current(0) >= 0 ? 1 : 0;
}

// The row must be 0 to 3, since it indexes the texts before the switch looks at it.
void stepsManagerInternal::glassChoice(int row) {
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
    const int n = int(glass.size());
    switch (row) {
    case singleGlass:
        // Everything is hidden first, so sheets left over from a triple choice go too. With six
        // sheets in two panes, 0 and 3 are then shown.
        setAll(glass, false);
        for (int i : choices::every(0, kSheets, n))
            setShown(glass, i, true);
        break;
    case doubleGlass:
        // Starts from all sheets and takes away the third of each pane: with six sheets, 2 and 5
        // go, leaving 0, 1, 3 and 4.
        setAll(glass, true);
        for (int i : choices::every(kSheets - 1, kSheets, n))
            setShown(glass, i, false);
        break;
    case tripleGlass:
        setAll(glass, true);
        break;
    default:
        setAll(glass, false);
        break;
    }
    // Georgian bars sit in single or double glass of a casement door.
    const bool bars = (row == singleGlass || row == doubleGlass) && isCasementDoorSelected;
    setShown(_SingleGeorgian, bars);
    setShown(_DoubleGeorgian, bars);
    if (!hasMessageBar())
        return;
    // Single and double glass show the message only when the door is not a casement, the opposite
    // of the bars above. Frosted glass matches neither branch and leaves the message bar as it
    // was.
    if (row == singleGlass || row == doubleGlass)
        setShown(_messageBar, !isCasementDoorSelected);
    else if (row == tripleGlass)
        setShown(_messageBar, true);
}

void stepsManagerInternal::handleStyle(int style) {
    // Hiding all colour groups first leaves just the one for this style when the panel opens.
    setAll(_HandleColorTypes, false);
    setShown(_HandleColorTypes, style, true);
    setShown(_HandleColorPanel, true);
}

void stepsManagerInternal::scrollColour(int colour, const char* text) {
    _isHandleSelected = true;
    // The type is saved with the colour that puts the handles on the door.
    setText(_SelectedHandleJourneyText, "Scroll");
    setText(_DynamicHandleJourneyText, "Scroll");
    setText(_DynamicHandleColorJourneyText, text);
    // A colour index beyond the list is only logged: the texts are already written and the handles
    // still appear, with the material they had.
    if (size_t(colour) < _colors.size())
        choices::setOwnMaterial(scrollHandleMat, _colors[size_t(colour)], "handles");
    else
        platform::log::error("handles: the scene has no colour {}", colour);
    setAll(casementDoorHandle, true);
}

// An internal door gets texts only, and with neither door kind selected nothing changes.
// _isHandleSelected is left alone here, so a default does not count as a choice the way
// scrollColour does.
void stepsManagerInternal::defaultHandles() {
    auto texts = [this](const char* type, const char* colour) {
        setText(_SelectedHandleJourneyText, type);
        setText(_DynamicHandleJourneyText, type);
        setText(_DynamicHandleColorJourneyText, colour);
    };
    if (isCasementDoorSelected) {
        texts("Offset", "GOLD");
        // The handles the texts name: gold ones on the door.
        if (_colors.size() > 1)
            choices::setOwnMaterial(scrollHandleMat, _colors[1], "handles");
        setAll(casementDoorHandle, true);
    } else if (isInternalDoorSelected) {
        texts("InLine", "WHITE");
    }
}

} // namespace talvero
