#pragma once

#include "customise/common/steps/StepTable.h"

#include <vector>

namespace talvero::choices {

// The window journey texts of the twenty uPVC window model flags, in the order they are read
// (the last set wins).
const std::vector<steps::FlagText>& upvcWindowModelJourney();
// The finish journey texts of the seven uPVC finish flags, in the order they are read.
const std::vector<steps::FlagText>& upvcFinishJourney();

} // namespace talvero::choices
