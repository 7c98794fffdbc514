#pragma once

#include "customise/common/steps/StepTable.h"

#include <vector>

namespace talvero::steps {

// Rows of the steps a journey edit can reopen, from the model to the bars.
struct EditRows {
    int model, texture, handle, trims, glass, mesh, bars;
};

// The panels besides a step's own that the edits hide: the model families and model types of
// the model step and the handle colours of the handle step.
struct EditPanels {
    ObjectRef models;
    ObjectRef modelTypes;
    ObjectRef handleColours;
};

// The seven edits of a customiser that runs model, texture, handles (4 and 5 on the journey
// panel), trims (6), glass (7), mesh (8) and bars (9), in the order of `bottomChange`;
// `textureClose` rereads the finish flags when the texture edit closes.
std::vector<Edit> modelToBarsEdits(const EditRows& rows, const EditPanels& panels,
                                   Hook textureClose);

} // namespace talvero::steps
