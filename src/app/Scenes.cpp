#include "app/Scenes.h"

#include "accounts/AccountScenes.h"
#include "platform/core/Scene.h"

namespace talvero::app {

void registerAllScenes(platform::SceneRegistry& registry) {
    talvero::registerAccountScenes(registry);
}

} // namespace talvero::app
