#include "customise/balcony_door/stepsManagerDoor.h"
#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/choices/TrimStep.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

// The option buttons of the handle, glass, trims, mesh and bars steps.
namespace talvero {

namespace {

using platform::Color;
using Self = stepsManagerDoor;
using Objects = Self::Objects;

constexpr Color kTrimGlassTint = Color::rgba8(0, 124, 194);
constexpr Color kMeshBarTint = Color::rgba8(37, 121, 170);

// Glass sheets come in threes: sheet p of pane group g is element 3g + p.
constexpr int kLastSingle = 126, kLastDouble = 127, kLastTriple = 95;

struct TypeRow {
    const char* saved;    // the handle type saved and sent
    const char* selected; // shown in the journey panel
    int colourRow;        // element of `_HandleColorTypes`
    Objects Self::*parts; // the parts that take the colour
    Objects Self::*handles;
};
// By HandleType; the offset row has no handle array of its own.
const std::array<TypeRow, 9> kTypes{{
    {"InLine", "InLine", 1, &Self::inLineHandlesMat, &Self::slidingDoorInlineHandles},
    {"Flush", "Flush", 2, &Self::flushHandlesMat, &Self::slidingDoorFlushHandles},
    {"Pull", "Pull", 3, &Self::pullHandlesMat, &Self::slidingDoorPullHandles},
    {"Scroll", "Scroll", 4, &Self::scrollHandleMat, &Self::casementDoorHandle},
    {"Patio", "Patio", 5, &Self::patioHandleMat, &Self::slidingDoorPatioHandles},
    {"D Line", "DLine", 6, &Self::dLineHandlesMat, &Self::slidingDoorDLineHandles},
    {"BiFold", "BiFold", 7, &Self::biFoldHandleMat, &Self::slideAndFoldDoorHandle},
    {"DSC", "DSC", 8, &Self::dSCHandleMat, &Self::liftAndSlideDoorHandle},
    {"Offset", "Offset", 0, &Self::_HandleMat, nullptr},
}};

// Every handle array, in the order a colour shows or hides them.
const std::array<Objects Self::*, 8> kHandleArrays{
    &Self::casementDoorHandle,       &Self::liftAndSlideDoorHandle, &Self::slideAndFoldDoorHandle,
    &Self::slidingDoorInlineHandles, &Self::slidingDoorPullHandles, &Self::slidingDoorFlushHandles,
    &Self::slidingDoorPatioHandles,  &Self::slidingDoorDLineHandles};

// Colours: chrome 0, gold 1, white 2, black 3; bronze is the gold material.
enum Colour { chrome, gold, white, black };
struct ColourRow {
    int type;
    const char* word;
    int colour;
};
const std::array<ColourRow, 26> kColours{{
    {Self::inlineType, "BLACK", black},   {Self::inlineType, "WHITE", white},
    {Self::flushType, "BLACK", black},    {Self::flushType, "WHITE", white},
    {Self::flushType, "GOLD", gold},      {Self::flushType, "CHROME", chrome},
    {Self::pullType, "BLACK", black},     {Self::pullType, "WHITE", white},
    {Self::pullType, "GOLD", gold},       {Self::pullType, "CHROME", chrome},
    {Self::scrollType, "GOLD", gold},     {Self::scrollType, "BLACK", black},
    {Self::scrollType, "CHROME", chrome}, {Self::scrollType, "WHITE", white},
    {Self::patioType, "BLACK", black},    {Self::patioType, "WHITE", white},
    {Self::patioType, "GOLD", gold},      {Self::patioType, "CHROME", chrome},
    {Self::dLineType, "BLACK", black},    {Self::dLineType, "WHITE", white},
    {Self::dLineType, "GOLD", gold},      {Self::dLineType, "CHROME", chrome},
    {Self::biFoldType, "WHITE", white},   {Self::biFoldType, "BRONZE", gold},
    {Self::dscType, "BRONZE", gold},      {Self::dscType, "WHITE", white},
}};

// What forward puts on a door whose handle was not chosen, by family (Self::Family).
struct DefaultHandle {
    int type;
    const char* word;
    int colour;
};
const std::array<DefaultHandle, 5> kDefaultHandles{{
    {Self::dscType, "GOLD", gold},      // lift-and-slide
    {Self::scrollType, "GOLD", gold},   // casement
    {-1, nullptr, 0},                   // internal: none
    {Self::biFoldType, "WHITE", white}, // slide-and-fold
    {Self::inlineType, "WHITE", white}, // sliding
}};

} // namespace

choices::Step stepsManagerDoor::trimStep() {
    return choices::trimStep(*this, {"Bullnose", "LTrim", "Pencil", "Quadrant"}, 60);
}

choices::Step stepsManagerDoor::meshStep() {
    choices::Kind normal{.tint = kMeshBarTint};
    normal.options.push_back(
        {.selected = "Normal",
         .dynamic = "Normal",
         .image = &_NormalMeshImg,
         .shows = {.single = {&_meshSlidingDoor3, &_meshSlidingDoor4, &_meshSlidingDoor4Clone}}});
    // The pull-down screen is written as pleated: that is what saved designs hold.
    choices::Kind pleated{.tint = kMeshBarTint};
    pleated.options.push_back({.selected = "Pleated",
                               .dynamic = "Pleated",
                               .image = &_pulldownMesh,
                               .shows = {.single = {&_pulldownCasement1}}});
    pleated.options.push_back({.selected = "Pleated",
                               .dynamic = "Pleated",
                               .image = &_pleatedMeshImg,
                               .shows = {.lists = {&pleatedMeshes}}});
    return {
        &_SelectedMeshJourneyText, &_DynamicMeshJourneyText, &_noMeshSelected, {normal, pleated}};
}

choices::Step stepsManagerDoor::barStep() {
    choices::Kind k{.tint = kMeshBarTint};
    k.options.push_back({.selected = "SingleBar",
                         .dynamic = "SingleBar",
                         .image = &SingleGeorgian,
                         .shows = {.lists = {&SingleGeorgianCasement, &SingleGeorgianLiftAndSlide,
                                             &SingleGeorgianSlideFold, &SingleGeorgianSliding}},
                         .pressed = &_AlreadySingleBarClicked});
    k.options.push_back({.selected = "DoubleBar",
                         .dynamic = "DoubleBar",
                         .image = &DoubleGeorgian,
                         .shows = {.lists = {&DoubleGeorgianCasement, &DoubleGeorgianLiftAndSlide,
                                             &DoubleGeorgianSlideFold, &DoubleGeorgianSliding}},
                         .pressed = &_AlreadyDoubleBarClicked});
    return {&_SelectedBarJourneyText, &_DynamicBarJourneyText, &_noBarSelected, {k}};
}

void stepsManagerDoor::hideBars() {
    for (Objects* list :
         {&SingleGeorgianCasement, &DoubleGeorgianCasement, &SingleGeorgianLiftAndSlide,
          &DoubleGeorgianLiftAndSlide, &SingleGeorgianSlideFold, &DoubleGeorgianSlideFold,
          &SingleGeorgianSliding, &DoubleGeorgianSliding})
        setAll(*list, false);
}

void stepsManagerDoor::mesh(int kind, int option) {
    meshOptions_.press(kind, option);
    meshClickCount =
        (meshOptions_.current(normalMeshKind) >= 0) + (meshOptions_.current(pleatedMeshKind) >= 0);
}

void stepsManagerDoor::glassChoice(int row) {
    static const std::array<const char*, 4> texts{"Single", "Double", "Triple", "Frosted"};
    _noGlassSelected = false;
    setText(_SelectedGlassJourneyText, texts[size_t(row)]);
    setText(_DynamicGlassJourneyText, texts[size_t(row)]);
    const std::array<platform::Image*, 4> images{
        _SingleGlass, _DoubleGlass,
        TripleGlass ? TripleGlass->getComponent<platform::Image>() : nullptr,
        FrostedGlass ? FrostedGlass->getComponent<platform::Image>() : nullptr};
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->color = int(i) == row ? kTrimGlassTint : Color::white();

    if (row == frostedGlass) {
        for (int i : {0, 1, 2})
            setShown(glass, i, false);
        setShown(glass, 3, true);
    } else {
        setAll(glass, false);
        const int last = row == singleGlass   ? kLastSingle
                         : row == doubleGlass ? kLastDouble
                                              : kLastTriple;
        for (int i = 0; i <= last; ++i) {
            const int sheet = i % 3;
            if (row == tripleGlass || sheet == 0 || (row == doubleGlass && sheet == 1))
                setShown(glass, i, true);
        }
    }

    // Georgian bars sit in single glass of casement, slide-and-fold and sliding doors and in
    // double glass of casement, slide-and-fold and lift-and-slide doors.
    bool bars = false;
    if (row == singleGlass)
        bars = isCasementWindowSelected || isCombWindowSelected || isVillaWindowSelected;
    else if (row == doubleGlass)
        bars = isCasementWindowSelected || isCombWindowSelected || isSlidingWindowSelected;
    setShown(_SingleGeorgian, bars);
    setShown(_DoubleGeorgian, bars);
    setShown(messageBar, !bars);
}

void stepsManagerDoor::hideHandles() {
    for (Objects Self::*list : kHandleArrays)
        setAll(this->*list, false);
    setShown(_Handle, false);
    setShown(_HandleColorPanel, false);
}

void stepsManagerDoor::handleType(int type) {
    setAll(_HandleColorTypes, false);
    setShown(_HandleColorTypes, kTypes[size_t(type)].colourRow, true);
    setShown(_HandleColorPanel, true);
}

namespace {

// Puts colour `colour` on a type's parts and shows its handles alone.
void applyHandle(Self& m, const TypeRow& t, const char* word, int colour) {
    // The type is saved with the colour that puts it on the door.
    Self::setText(m._DynamicHandleJourneyText, t.saved);
    Self::setText(m._SelectedHandleJourneyText, t.selected);
    Self::setText(m._DynamicHandleColorJourneyText, word);
    if (size_t(colour) < m._colors.size())
        choices::setOwnMaterial(m.*t.parts, m._colors[size_t(colour)], "door handles");
    else
        platform::log::error("door handles: the scene has no colour {}", colour);
    for (Objects Self::*list : kHandleArrays)
        Self::setAll(m.*list, list == t.handles);
}

} // namespace

void stepsManagerDoor::handleColour(int row) {
    const ColourRow& c = kColours[size_t(row)];
    _isHandleSelected = true;
    applyHandle(*this, kTypes[size_t(c.type)], c.word, c.colour);
}

void stepsManagerDoor::offsetColour(int colour) {
    _isHandleSelected = true;
    const TypeRow& t = kTypes[offsetType];
    setText(_SelectedHandleJourneyText, t.selected);
    setText(_DynamicHandleJourneyText, t.saved);
    if (size_t(colour) < _colors.size())
        choices::setOwnMaterial(_HandleMat, _colors[size_t(colour)], "door handles");
    setShown(_Handle, true);
}

void stepsManagerDoor::defaultHandles() {
    const int f = familyIndex();
    if (f < 0 || kDefaultHandles[size_t(f)].type < 0)
        return;
    const DefaultHandle& d = kDefaultHandles[size_t(f)];
    applyHandle(*this, kTypes[size_t(d.type)], d.word, d.colour);
}

} // namespace talvero
