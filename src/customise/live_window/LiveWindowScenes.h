#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

// "NewLiveViewSelection 1" and "NewLiveViewSelection_AL": the uPVC and the aluminium window in
// front of the camera picture or a photo.
void registerLiveWindowScenes(platform::SceneRegistry& registry);
void buildLiveWindowScene(platform::Engine& engine);
void buildLiveWindowAluminiumScene(platform::Engine& engine);

} // namespace talvero
