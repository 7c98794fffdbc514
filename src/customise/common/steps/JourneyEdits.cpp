/*
 * Builds the table of seven journey edits, with which a user reopens an earlier step: model,
 * texture and handles written out, the four later ones made in a loop. `StepController` reads the
 * buttons to switch, the panels to hide and the last button to enable again on closing.
 */
#include "customise/common/steps/JourneyEdits.h"

namespace talvero::steps {

std::vector<Edit> modelToBarsEdits(const EditRows& rows, const EditPanels& p, Hook textureClose) {
    // Extras name step ids: the step on screen when the edit opens or closes.
    const Extra colourOnHandles{{4}, p.handleColours};
    const Extra typesOnModel{{2}, p.modelTypes};
    std::vector<Edit> edits{
        {.step = rows.model,
         .nonInteractable = {0},
         .interactable = {1, 2},
         .bar = 0,
         .openHide = {colourOnHandles},
         .closeUpTo = 2,
         .closeHide = {p.modelTypes}},
        {.step = rows.texture,
         .nonInteractable = {0, 1, 2, 4, 5, 6},
         .interactable = {3},
         .bar = 1,
         .openHide = {colourOnHandles},
         .closeUpTo = 3,
         .beforeClose = std::move(textureClose),
         .closeHide = {p.modelTypes},
         .closeHideFor = {{{4, 5, 6, 7, 8}, p.models}}},
        {.step = rows.handle,
         .nonInteractable = {0, 1, 2, 3, 6},
         .interactable = {4, 5},
         .bar = 2,
         .openHide = {typesOnModel, {{3}, p.models}, {{3}, p.modelTypes}, {{5, 6, 7, 8}, p.models}},
         .closeUpTo = 5,
         .closeHide = {p.handleColours}},
    };
    // Trims, glass, mesh and bars: journey buttons 6 to 9, bars 3 to 6.
    const int later[] = {rows.trims, rows.glass, rows.mesh, rows.bars};
    // Worked through for the mesh, k = 2: button 8 goes on, buttons 0 to 7 go off, bar 5 is shown,
    // and closing turns buttons 0 to 8 on again.
    for (int k = 0; k < 4; ++k) {
        Edit e{.step = later[k],
               .interactable = {6 + k},
               .bar = 3 + k,
               .openHide = {typesOnModel, colourOnHandles},
               .closeUpTo = 6 + k};
        for (int i = 0; i < 6 + k; ++i)
            e.nonInteractable.push_back(i);
        edits.push_back(std::move(e));
    }
    return edits;
}

} // namespace talvero::steps
