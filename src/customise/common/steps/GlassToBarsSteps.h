#pragma once

#include "customise/common/steps/StepController.h"
#include "customise/common/steps/StepTable.h"

#include <array>

namespace talvero::steps {

// How a customiser names the later steps' events and its nothing-chosen texts.
struct GlassToBarsWords {
    const char* trimsKey;
    const char* meshKey;
    const char* meshNone; // the saved text while no mesh is chosen
    const char* barsKey;
    const char* barsNone;
};

// Reset members of the four steps, in the customiser's own numbering.
struct GlassToBarsResets {
    int glass, trims, mesh, bars;
};

// The glass, trims, mesh and bars rows (ids 6, 5, 7, 8) over the fields every customiser names
// alike: each step's panel, back and forward and its texts. No step writes a default: a step
// left untouched sends and saves its texts as they are (the live customisers).
template <class C>
std::array<Step, 4> plainGlassToBarsSteps(C& c, const GlassToBarsWords& w,
                                          const GlassToBarsResets& r) {
    return {{
        Step{.name = "glass",
             .id = 6,
             .header = "Select Glass",
             .panel = &c.glassPanel,
             .back = &c._backFromGlassPanel,
             .forward = &c._forwardFromGlassPanel,
             .interactable = {7},
             .hide = {&c.texturePanel, &c.HandlePanel, &c._HandleColorPanel, &c.TrimsPanel,
                      &c.meshPanel, &c.barPanel},
             .tick = {.segment = &c._progressStep4, .circle = &c.SixthCircle},
             .eventKey = "GlassType",
             .eventValue = &c._DynamicGlassJourneyText,
             .eventTime = EventTime::Before,
             .reset = r.glass},
        Step{.name = "trims",
             .id = 5,
             .header = "Select Trims",
             .panel = &c.TrimsPanel,
             .back = &c._backFromTrimPanel,
             .forward = &c._forwardFromTrimPanel,
             .interactable = {6},
             .hide = {&c.glassPanel, &c.texturePanel, &c.HandlePanel, &c._HandleColorPanel,
                      &c.meshPanel, &c.barPanel},
             .tick = {.segment = &c._progressStep5, .circle = &c.SeventhCircle},
             .eventKey = w.trimsKey,
             .eventValue = &c._DynamicTrimsJourneyText,
             .eventTime = EventTime::Before,
             .reset = r.trims},
        Step{.name = "mesh",
             .id = 7,
             .header = "Select Mesh",
             .panel = &c.meshPanel,
             .back = &c._backFromMeshPanel,
             .forward = &c._forwardFromMeshPanel,
             .interactable = {8},
             .hide = {&c.texturePanel, &c.HandlePanel, &c.TrimsPanel, &c.glassPanel, &c.barPanel},
             .tick = {.segment = &c._progressStep6, .circle = &c.EighthCircle},
             .eventKey = w.meshKey,
             .eventValue = &c._DynamicMeshJourneyText,
             .eventTime = EventTime::Before,
             .reset = r.mesh},
        Step{.name = "grills or bars",
             .id = 8,
             .header = "Select Grills/Bars",
             .panel = &c.barPanel,
             .back = &c._backFromBarPanel,
             .forward = &c._forwardFromBarPanel,
             .interactable = {9},
             .hide = {&c._HandleColorPanel, &c.texturePanel, &c.HandlePanel, &c.TrimsPanel,
                      &c.glassPanel, &c.meshPanel},
             .tick = {.segment = &c._progressStep7},
             .eventKey = w.barsKey,
             .eventValue = &c._DynamicBarJourneyText,
             .eventTime = EventTime::Before,
             .reset = r.bars},
    }};
}

// The same rows of a room customiser: the glass and trims steps also hide the wall colours, and
// each step has its nothing-chosen marker with the defaults that leaving it untouched writes.
template <class C>
std::array<Step, 4> glassToBarsSteps(C& c, const GlassToBarsWords& w, const GlassToBarsResets& r) {
    std::array<Step, 4> rows = plainGlassToBarsSteps(c, w, r);
    Step& glass = rows[0];
    glass.hide.insert(glass.hide.begin(), &c._ColorPanel);
    glass.nothingChosen = {.own = &c._noGlassSelected};
    glass.defaults = {{&c._SelectedGlassJourneyText, "Single"},
                      {&c._DynamicGlassJourneyText, "Single"}};
    glass.defaultObjects = [&c] { StepController::setShown(c.glass, 0, true); };
    Step& trims = rows[1];
    trims.hide.insert(trims.hide.begin(), &c._ColorPanel);
    trims.nothingChosen = {.own = &c._noTrimsSelected};
    trims.defaults = {{&c._SelectedTrimJourneyText, "None"}, {&c._DynamicTrimsJourneyText, "None"}};
    Step& mesh = rows[2];
    mesh.nothingChosen = {.own = &c._noMeshSelected};
    mesh.defaults = {{&c._SelectedMeshJourneyText, "None"},
                     {&c._DynamicMeshJourneyText, w.meshNone}};
    Step& bars = rows[3];
    bars.nothingChosen = {.own = &c._noBarSelected};
    bars.defaults = {{&c._SelectedBarJourneyText, "None"}, {&c._DynamicBarJourneyText, w.barsNone}};
    return rows;
}

} // namespace talvero::steps
