#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

void buildMyProfileScene(platform::Engine& engine);
// The name and picture edit, and the saved designs, each on its own with the profile's controller.
void buildEditProfileScene(platform::Engine& engine);
void buildSavedDesignsScene(platform::Engine& engine);
// "MyProfile", "EditProfile" and "SavedDesigns".
void registerProfileScenes(platform::SceneRegistry& registry);

} // namespace talvero
