#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

// "NewLiveViewSelection 1": the uPVC window in front of the camera picture or a photo.
void registerLiveWindowScenes(platform::SceneRegistry& registry);
void buildLiveWindowScene(platform::Engine& engine);

} // namespace talvero
