#include "app/Scenes.h"

#include "accounts/ProfileScenes.h"
#include "customise/common/EnvironmentMenuScenes.h"
#include "platform/core/Scene.h"

namespace talvero::app {

void registerAllScenes(platform::SceneRegistry& registry) {
    talvero::registerProfileScenes(registry);
    talvero::registerEnvironmentMenuScenes(registry);
}

} // namespace talvero::app
