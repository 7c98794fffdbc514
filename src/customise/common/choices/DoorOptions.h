#pragma once

#include "customise/common/choices/OptionGroup.h"
#include "customise/common/choices/OwnRenderers.h"
#include "customise/common/steps/StepController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

#include <array>
#include <string>
#include <vector>

// The glass, mesh, bars and handle choices of the uPVC door customisers, over the fields their
// controllers name alike (the glass sheets in threes, the eight handle lists, the screens).
namespace talvero::choices {

inline constexpr platform::Color kTrimGlassTint = platform::Color::rgba8(0, 124, 194);
inline constexpr platform::Color kMeshBarTint = platform::Color::rgba8(37, 121, 170);

enum DoorGlass { singleDoorGlass, doubleDoorGlass, tripleDoorGlass, frostedDoorGlass };

// Glass sheets come in threes: sheet p of pane group g is element 3g + p. Single glass shows the
// first sheet of groups 0-42, double the first two sheets up to element `lastDouble`, triple all
// three of groups 0-31; frosted swaps the first group's sheets for one frosted sheet.
// Georgian bars sit in single glass of casement, slide-and-fold and sliding doors and in double
// glass of casement, slide-and-fold and lift-and-slide doors.
template <class C> void doorGlass(C& c, int row, int lastDouble) {
    using Ctl = steps::StepController;
    static const std::array<const char*, 4> texts{"Single", "Double", "Triple", "Frosted"};
    const std::array<int, 3> last{126, lastDouble, 95};
    c._noGlassSelected = false;
    Ctl::setText(c._SelectedGlassJourneyText, texts[size_t(row)]);
    Ctl::setText(c._DynamicGlassJourneyText, texts[size_t(row)]);
    const std::array<platform::Image*, 4> images{
        c._SingleGlass, c._DoubleGlass,
        c.TripleGlass ? c.TripleGlass->template getComponent<platform::Image>() : nullptr,
        c.FrostedGlass ? c.FrostedGlass->template getComponent<platform::Image>() : nullptr};
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            images[i]->color = int(i) == row ? kTrimGlassTint : platform::Color::white();

    if (row == frostedDoorGlass) {
        for (int i : {0, 1, 2})
            Ctl::setShown(c.glass, i, false);
        Ctl::setShown(c.glass, 3, true);
    } else {
        Ctl::setAll(c.glass, false);
        for (int i = 0; i <= last[size_t(row)]; ++i) {
            const int sheet = i % 3;
            if (row == tripleDoorGlass || sheet == 0 || (row == doubleDoorGlass && sheet == 1))
                Ctl::setShown(c.glass, i, true);
        }
    }

    bool bars = false;
    if (row == singleDoorGlass)
        bars = c.isCasementWindowSelected || c.isCombWindowSelected || c.isVillaWindowSelected;
    else if (row == doubleDoorGlass)
        bars = c.isCasementWindowSelected || c.isCombWindowSelected || c.isSlidingWindowSelected;
    Ctl::setShown(c._SingleGeorgian, bars);
    Ctl::setShown(c._DoubleGeorgian, bars);
    Ctl::setShown(c.messageBar, !bars);
}

// Two kinds of screen: the normal screen, and the pull-down or the pleated screen (one at a
// time). `pullDown` is the text the pull-down writes.
template <class C> Step doorMeshStep(C& c, const char* pullDown) {
    Kind normal{.tint = kMeshBarTint};
    normal.options.push_back({.selected = "Normal",
                              .dynamic = "Normal",
                              .image = &c._NormalMeshImg,
                              .shows = {.single = {&c._meshSlidingDoor3, &c._meshSlidingDoor4,
                                                   &c._meshSlidingDoor4Clone}}});
    Kind pleated{.tint = kMeshBarTint};
    pleated.options.push_back({.selected = pullDown,
                               .dynamic = pullDown,
                               .image = &c._pulldownMesh,
                               .shows = {.single = {&c._pulldownCasement1}}});
    pleated.options.push_back({.selected = "Pleated",
                               .dynamic = "Pleated",
                               .image = &c._pleatedMeshImg,
                               .shows = {.lists = {&c.pleatedMeshes}}});
    return {&c._SelectedMeshJourneyText,
            &c._DynamicMeshJourneyText,
            &c._noMeshSelected,
            {normal, pleated}};
}

// A mesh button pressed; `meshClickCount` counts the kinds on the door.
template <class C> void pressDoorMesh(C& c, OptionGroup& group, int kind, int option) {
    group.press(kind, option);
    c.meshClickCount = (group.current(0) >= 0) + (group.current(1) >= 0);
}

// Single or double Georgian bars on the doors of every family (one kind).
template <class C>
Step georgianBarStep(C& c, std::vector<ObjectsRef> singles, std::vector<ObjectsRef> doubles) {
    Kind k{.tint = kMeshBarTint};
    k.options.push_back({.selected = "SingleBar",
                         .dynamic = "SingleBar",
                         .image = &c.SingleGeorgian,
                         .shows = {.lists = std::move(singles)},
                         .pressed = &c._AlreadySingleBarClicked});
    k.options.push_back({.selected = "DoubleBar",
                         .dynamic = "DoubleBar",
                         .image = &c.DoubleGeorgian,
                         .shows = {.lists = std::move(doubles)},
                         .pressed = &c._AlreadyDoubleBarClicked});
    return {&c._SelectedBarJourneyText, &c._DynamicBarJourneyText, &c._noBarSelected, {k}};
}

// Handle types of the door customisers, in the order of their type buttons' handlers.
enum DoorHandleType {
    inlineHandle,
    flushHandle,
    pullHandle,
    scrollHandle,
    patioHandle,
    dLineHandle,
    biFoldHandle,
    dscHandle
};
// Handle colour materials, in the order of `_colors`; bronze is the gold material.
enum DoorHandleColour { chromeHandle, goldHandle, whiteHandle, blackHandle };

struct DoorColourButton {
    int type;
    const char* word;
    int material;
};
// The 26 colour buttons in the order of their handlers (onInline1Clicked .. onDSC2Clicked), each
// putting on the material its word names; `white` and `bronze` are the bi-fold words.
inline std::array<DoorColourButton, 26> doorColourButtons(const char* white, const char* bronze) {
    return {{
        {inlineHandle, "BLACK", blackHandle},   {inlineHandle, "WHITE", whiteHandle},
        {flushHandle, "BLACK", blackHandle},    {flushHandle, "WHITE", whiteHandle},
        {flushHandle, "GOLD", goldHandle},      {flushHandle, "CHROME", chromeHandle},
        {pullHandle, "BLACK", blackHandle},     {pullHandle, "WHITE", whiteHandle},
        {pullHandle, "GOLD", goldHandle},       {pullHandle, "CHROME", chromeHandle},
        {scrollHandle, "GOLD", goldHandle},     {scrollHandle, "BLACK", blackHandle},
        {scrollHandle, "CHROME", chromeHandle}, {scrollHandle, "WHITE", whiteHandle},
        {patioHandle, "BLACK", blackHandle},    {patioHandle, "WHITE", whiteHandle},
        {patioHandle, "GOLD", goldHandle},      {patioHandle, "CHROME", chromeHandle},
        {dLineHandle, "BLACK", blackHandle},    {dLineHandle, "WHITE", whiteHandle},
        {dLineHandle, "GOLD", goldHandle},      {dLineHandle, "CHROME", chromeHandle},
        {biFoldHandle, white, whiteHandle},     {biFoldHandle, bronze, goldHandle},
        {dscHandle, "BRONZE", goldHandle},      {dscHandle, "WHITE", whiteHandle},
    }};
}

// What leaving the handle step puts on a door whose handle was not chosen, by family in the
// order lift-and-slide, casement, internal (none), slide-and-fold, sliding; `white` is the word
// of the white default.
inline std::array<DoorColourButton, 5> doorDefaultHandles(const char* white) {
    return {{{dscHandle, "GOLD", goldHandle},
             {scrollHandle, "GOLD", goldHandle},
             {-1, nullptr, 0},
             {biFoldHandle, white, whiteHandle},
             {inlineHandle, white, whiteHandle}}};
}

// The eight handle lists of the door families, in the order a colour shows or hides them.
template <class C>
const std::array<std::vector<platform::SceneObject*> C::*, 8>& doorHandleLists() {
    static const std::array<std::vector<platform::SceneObject*> C::*, 8> lists{
        &C::casementDoorHandle,       &C::liftAndSlideDoorHandle, &C::slideAndFoldDoorHandle,
        &C::slidingDoorInlineHandles, &C::slidingDoorPullHandles, &C::slidingDoorFlushHandles,
        &C::slidingDoorPatioHandles,  &C::slidingDoorDLineHandles};
    return lists;
}

// A handle type's colour row opened, the others closed.
template <class C> void openHandleColours(C& c, int row) {
    steps::StepController::setAll(c._HandleColorTypes, false);
    steps::StepController::setShown(c._HandleColorTypes, row, true);
    steps::StepController::setShown(c._HandleColorPanel, true);
}

// One handle type in one colour: its texts (the saved type written with the colour that puts it
// on), the colour material on its parts and its handles shown alone.
struct DoorHandle {
    const char* saved;    // the type saved and sent
    const char* selected; // shown in the journey panel
    const char* colour;   // the colour word
    int material;         // element of `_colors`
};

template <class C>
void putOnDoorHandle(C& c, const DoorHandle& h, const std::vector<platform::SceneObject*>& parts,
                     const std::vector<platform::SceneObject*> C::*handles) {
    using Ctl = steps::StepController;
    Ctl::setText(c._DynamicHandleJourneyText, h.saved);
    Ctl::setText(c._SelectedHandleJourneyText, h.selected);
    Ctl::setText(c._DynamicHandleColorJourneyText, h.colour);
    if (size_t(h.material) < c._colors.size())
        setOwnMaterial(parts, c._colors[size_t(h.material)], "door handles");
    else
        platform::log::error("door handles: the scene has no colour {}", h.material);
    for (auto list : doorHandleLists<C>())
        Ctl::setAll(c.*list, list == handles);
}

// The offset handle in one colour, next to whatever else is on the door; it counts as a handle
// chosen, so leaving the step keeps it.
template <class C> void putOnOffsetHandle(C& c, int material) {
    using Ctl = steps::StepController;
    c._isHandleSelected = true;
    Ctl::setText(c._SelectedHandleJourneyText, "Offset");
    Ctl::setText(c._DynamicHandleJourneyText, "Offset");
    if (size_t(material) < c._colors.size())
        setOwnMaterial(c._HandleMat, c._colors[size_t(material)], "door handles");
    else
        platform::log::error("door handles: the scene has no colour {}", material);
    Ctl::setShown(c._Handle, true);
}

} // namespace talvero::choices
