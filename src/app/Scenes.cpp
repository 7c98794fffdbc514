#include "app/Scenes.h"

#include "platform/core/Scene.h"

namespace talvero::app {

void registerAllScenes(platform::SceneRegistry& registry) { (void)registry; }

} // namespace talvero::app
