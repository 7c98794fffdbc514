#include "platform/Platform.h"

#include "platform/core/Engine.h"
#include "platform/render/SceneModule.h"

namespace platform {

void installPlatform(Engine& engine) {
    installSceneModule(engine);
}

} // namespace platform
