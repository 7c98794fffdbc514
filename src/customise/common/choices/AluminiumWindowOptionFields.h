#pragma once

#include "customise/common/choices/GlassesInfo.h"
#include "customise/common/choices/HandlesInfo.h"
#include "customise/common/choices/WindowOptionFields.h"

namespace talvero::choices {

// The fields of the handle, glass and mesh steps that the aluminium window customisers (room
// and live) name alike, besides those of every window customiser: handles, panes and meshes
// taken list by list. The scene fills them.
struct AluminiumWindowOptionFields : WindowOptionFields {
    HandlesInfo _casementHandles, _slidingHandles, _tiltTurnHandles;
    GlassesInfo _glasses;
    Objects _normalMeshes, _pullDownMeshes, _pleatedMeshes;
    platform::Image* _normalMeshImg = nullptr;
    platform::Image* _pulldownMeshImg = nullptr;
    platform::Image* _pleatedlMeshImg = nullptr;
};

} // namespace talvero::choices
