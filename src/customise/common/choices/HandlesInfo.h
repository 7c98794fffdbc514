#pragma once

#include "customise/common/choices/HandleProperties.h"

namespace talvero {

// The handle lists of one window or door family, one per handle kind.
struct HandlesInfo {
    HandleProperties inLineHandle;
    HandleProperties sliderWindowFlushHandle;
    HandleProperties flushHandle;
    HandleProperties pullHandle;
    HandleProperties patioHandle;
    HandleProperties offsetHandle;
    HandleProperties dLineHandle;
    HandleProperties casementHandle;
    HandleProperties slimLineHandle;
    HandleProperties straightHandle;
    HandleProperties liftSlideHandle;
};

} // namespace talvero
