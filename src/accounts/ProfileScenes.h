#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

void buildMyProfileScene(platform::Engine& engine);
// "MyProfile".
void registerProfileScenes(platform::SceneRegistry& registry);

} // namespace talvero
