#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace platform {
class Engine;
}

namespace talvero {

// What a failed background load does with the loader.
enum class LoaderOnFailure { Keep, Hide };

// Loads `scene` in the background with `loader` shown (it may be missing), letting the new
// scene in once the load holds at its waiting value. A failed load is already logged and ends
// the routine.
platform::Routine loadBehindLoader(platform::Engine& engine, std::string scene,
                                   platform::SceneObject* loader, LoaderOnFailure onFailure);

} // namespace talvero
