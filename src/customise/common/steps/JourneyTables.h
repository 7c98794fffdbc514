#pragma once

#include "customise/common/steps/StepTable.h"

#include <vector>

// The "last set flag wins" journey text tables that several customisers read alike.
namespace talvero::steps {

// The seven uPVC finishes.
const std::vector<FlagText>& upvcFinishJourney();
// The uPVC finishes, then the four finishes of the internal doors.
const std::vector<FlagText>& upvcAndInternalFinishJourney();
// The fifteen doors of the uPVC door catalogue (only their flags: one left by another
// customiser never names a door).
const std::vector<FlagText>& upvcDoorJourney();

} // namespace talvero::steps
