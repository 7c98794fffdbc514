#pragma once

#include "platform/input/Input.h"

namespace talvero {

// One finger in one frame, as the input system reports it (or as the mouse simulation makes
// it). Phases: Began 0, Moved 1, Stationary 2, Ended 3, Canceled 4.
using TouchRecord = platform::Touch;
using TouchPhase = platform::TouchPhase;

} // namespace talvero
