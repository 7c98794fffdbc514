#pragma once

#include "legacy/BackFromDoorViz.h"

namespace talvero {

// The second door visualisation screen's back button; it does what the first one does.
class BackFromDoorViz1 : public BackFromDoorViz {};

} // namespace talvero
