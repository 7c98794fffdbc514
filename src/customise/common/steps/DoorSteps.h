#pragma once

#include "customise/common/steps/StepTable.h"

#include <utility>

namespace talvero::steps {

// The tick of the uPVC door customisers' finish steps.
template <class C> Tick doorFinishTick(C& c) {
    return {
        .segment = &c._progressStep2, .animation = "3rdTickprogress", .circle = &c.FourthCircle};
}

// The handle step of the uPVC door customisers (id 4): its nothing-chosen marker is
// `_isHandleSelected`, read the other way round, and `defaults` puts the family's handle on.
template <class C> Step doorHandleStep(C& c, Hook defaults) {
    return {.name = "handles",
            .id = 4,
            .header = "Select Handles",
            .panel = &c.HandlePanel,
            .back = &c._backFromHandlePanel,
            .forward = &c._forwardFromHandlePanel,
            .interactable = {4, 5},
            .onEnter = [&c] { c.UpdateJourneyToTex(); },
            .hide = {&c.texturePanel, &c.TrimsPanel, &c.glassPanel, &c.meshPanel, &c.barPanel},
            .nothingChosen = {.own = &c._isHandleSelected, .inverted = true},
            .defaultObjects = std::move(defaults),
            .tick = {.segment = &c._progressStep3, .circle = &c.FifthCircle},
            .eventKey = "HandleType",
            .eventValue = &c._DynamicHandleJourneyText,
            .eventTime = EventTime::Before,
            .reset = C::handlesReset};
}

// The internal door's own finish step (id 3, as the other finish step), which goes back to the
// door step.
template <class C> Step internalFinishStep(C& c) {
    return {.name = "internal finish",
            .id = 3,
            .header = "Select Texture",
            .panel = &c.internaldoortexturePanel,
            .back = &c._backFromInternalTextureSelPanel,
            .forward = &c._forwardFromInternalTextureSelPanel,
            .interactable = {3},
            .onEnter = [&c] { c.UpdateJourneyToWindow(); },
            .hide = {&c.windowTypeSelPanel, &c.windowSelectionPanel, &c.HandlePanel,
                     &c._HandleColorPanel, &c.TrimsPanel, &c.glassPanel, &c.texturePanel},
            .tick = doorFinishTick(c),
            .eventKey = "TextureType",
            .eventValue = &c._DynamicTextureJourneyText,
            .eventTime = EventTime::After,
            .reset = C::internalTexReset,
            .previous = C::doorRow};
}

} // namespace talvero::steps
