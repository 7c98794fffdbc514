#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PictureView.h"

#include <functional>
#include <string>

namespace platform {
class Engine;
}

namespace talvero::content {

// Downloads the picture at `url` into `view` with `loader` shown, and hides the loader when
// the download ends. A failed download leaves the view empty rather than showing what it held
// before. When `stillWanted` says no at the end (the user moved on), nothing is touched. The
// view or loader may be gone by then (a removed card): those are left alone.
platform::Routine pictureInto(platform::Engine& engine, std::string url,
                              platform::Handle<platform::PictureView> view,
                              platform::Handle<platform::SceneObject> loader,
                              std::function<bool()> stillWanted = {});

} // namespace talvero::content
