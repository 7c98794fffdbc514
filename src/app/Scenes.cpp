#include "app/Scenes.h"

#include "customise/common/EnvironmentMenuScenes.h"
#include "accounts/AccountScenes.h"
#include "platform/core/Scene.h"

namespace talvero::app {

void registerAllScenes(platform::SceneRegistry& registry) {
    talvero::registerEnvironmentMenuScenes(registry);
    talvero::registerAccountScenes(registry);
}

} // namespace talvero::app
