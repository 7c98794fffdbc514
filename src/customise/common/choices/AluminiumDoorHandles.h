#pragma once

#include "customise/common/choices/HandlesInfo.h"
#include "customise/common/choices/OwnRenderers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Material;
}

// The handles of the aluminium door customisers: five families, six handle groups, one colour
// for all of them. A customiser names the fields these operations reach alike (the handle
// holders, the type buttons and colour rows, the colour materials, the family flags and the
// handle texts) and binds its buttons to them.
namespace talvero::choices {

enum class DoorHandleType : std::int32_t {
    None,
    Patio,
    DLine,
    Casement,
    LiftAndSlide,
    SlimLine,
    Straight
};
// Also the index of the colour's material.
enum class DoorHandleColor : std::int32_t { White, Black, Titanium };

// What a handle type writes and where its colour buttons are, by `DoorHandleType`.
struct DoorHandleTexts {
    const char* saved;    // the handle type saved and sent
    const char* selected; // shown in the journey panel by its colour buttons
    int colourRow;        // element of `_HandleColorTypes`
};
inline const DoorHandleTexts& doorHandleTexts(DoorHandleType t) {
    static const std::array<DoorHandleTexts, 7> texts{{
        {"", "", -1},
        {"Patio", "Patio", 5},
        {"D Line", "DLine", 3},
        {"Casement", "Casement", 0},
        {"L&SD", "L&S", 2},
        {"S&S", "S&S", 1},
        {"Straight", "S&F", 4},
    }};
    return texts[size_t(t)];
}

inline const char* doorHandleColourName(DoorHandleColor c) {
    static const std::array<const char*, 3> names{"White", "Black", "Titanium"};
    return names[size_t(c)];
}

inline void showEach(const std::vector<platform::SceneObject*>& list, bool shown) {
    for (auto* o : list)
        if (o)
            o->setActive(shown);
}

// The colour on every renderer under the list, except parts tagged "IgnoreHandleMat".
inline void assignHandleMaterial(const std::vector<platform::SceneObject*>& objects,
                                 const std::shared_ptr<platform::Material>& material) {
    platform::log::debug("length : {}", objects.size());
    setMaterialUnder(objects, material, "IgnoreHandleMat");
}

// Handle groups as the customiser starts: every group but the D-line one shown, no type button.
template <class C> void startDoorHandles(C& c) {
    showEach(c._casementHandles.casementHandle.handles, true);
    showEach(c._slidingHandles.patioHandle.handles, true);
    showEach(c._liftAndSlideHandles.liftSlideHandle.handles, true);
    showEach(c._slimSlideHandles.slimLineHandle.handles, true);
    showEach(c._slideAndFoldHandles.straightHandle.handles, true);
    showEach(c._slidingHandles.dLineHandle.handles, false);
    showEach(c._handlesType, false);
}

// Every family's group shown and coloured; of the sliding doors' two, the D-line handles only
// for the D-line type, so the handle shown is the one the texts name.
template <class C> void updateDoorHandles(C& c) {
    const bool dLine = c._handleSelectedType == DoorHandleType::DLine;
    showEach(c._casementHandles.casementHandle.handles, true);
    showEach(c._slidingHandles.patioHandle.handles, !dLine);
    showEach(c._slidingHandles.dLineHandle.handles, dLine);
    showEach(c._liftAndSlideHandles.liftSlideHandle.handles, true);
    showEach(c._slimSlideHandles.slimLineHandle.handles, true);
    showEach(c._slideAndFoldHandles.straightHandle.handles, true);
    const size_t colour = size_t(c._handleSelectedColor);
    if (colour >= c._colors.size()) {
        platform::log::error("door handles: the scene has no colour {}", colour);
        return;
    }
    for (const auto* list :
         {&c._casementHandles.casementHandle.handles,
          &c._liftAndSlideHandles.liftSlideHandle.handles, &c._slidingHandles.patioHandle.handles,
          &c._slimSlideHandles.slimLineHandle.handles, &c._slidingHandles.dLineHandle.handles,
          &c._slideAndFoldHandles.straightHandle.handles})
        assignHandleMaterial(*list, c._colors[colour]);
}

// The type buttons of the door's family; with no family nothing changes.
template <class C> void updateDoorHandleOffer(C& c) {
    struct Offer {
        bool C::*family;
        std::vector<int> buttons;
    };
    const std::array<Offer, 5> offers{{{&C::isSlidingWindowSelected, {0, 1}},
                                       {&C::isCasementWindowSelected, {2}},
                                       {&C::isLiftAndSlideSelected, {3}},
                                       {&C::isSlimSliderSelected, {4}},
                                       {&C::isSlideAndFoldSelected, {5}}}};
    for (const Offer& o : offers) {
        if (!(c.*o.family))
            continue;
        showEach(c._handlesType, false);
        for (int i : o.buttons)
            C::setShown(c._handlesType, i, true);
        return;
    }
}

// A type button: records the type and opens its colour row. The type is saved with the colour
// that puts its handles on the door.
template <class C> void chooseDoorHandleType(C& c, DoorHandleType type) {
    c._handleSelectedType = type;
    showEach(c._HandleColorTypes, false);
    C::setShown(c._HandleColorTypes, doorHandleTexts(type).colourRow, true);
    C::setShown(c._HandleColorPanel, true);
}

// A colour button of the row of `type`.
template <class C>
void chooseDoorHandleColour(C& c, DoorHandleType type, DoorHandleColor colour,
                            const char* colourText) {
    c._isHandleSelected = true;
    c._handleSelectedType = type;
    C::setText(c._SelectedHandleJourneyText, doorHandleTexts(type).selected);
    C::setText(c._DynamicHandleJourneyText, doorHandleTexts(type).saved);
    C::setText(c._DynamicHandleColorJourneyText, colourText);
    c._handleSelectedColor = colour;
    updateDoorHandles(c);
}

// The handle texts of the door's family (sliding and slim doors have no titanium), then the
// handles.
template <class C> void updateDoorHandleTexts(C& c) {
    platform::log::debug("update handle ");
    const char* word = nullptr;
    auto noTitanium = [&c] {
        if (c._handleSelectedColor == DoorHandleColor::Titanium)
            c._handleSelectedColor = DoorHandleColor::White;
    };
    if (c.isCasementWindowSelected) {
        word = "Casement";
    } else if (c.isSlidingWindowSelected) {
        noTitanium();
        word = c._handleSelectedType == DoorHandleType::DLine ? "DLine" : "Patio";
    } else if (c.isSlimSliderSelected) {
        noTitanium();
        word = "SlimLine";
    } else if (c.isSlideAndFoldSelected) {
        word = "Straight";
    } else if (c.isLiftAndSlideSelected) {
        word = "L&S";
    }
    if (word) {
        C::setText(c._SelectedHandleJourneyText, word);
        C::setText(c._DynamicHandleJourneyText, word);
        C::setText(c._DynamicHandleColorJourneyText, doorHandleColourName(c._handleSelectedColor));
    }
    updateDoorHandles(c);
}

} // namespace talvero::choices
