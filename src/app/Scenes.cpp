#include "app/Scenes.h"

#include "accounts/ProfileScenes.h"
#include "platform/core/Scene.h"

namespace talvero::app {

void registerAllScenes(platform::SceneRegistry& registry) {
    talvero::registerProfileScenes(registry);
}

} // namespace talvero::app
