#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

class stepsManager;
class customiseCasement;

// "New_AllComplete Customise 1" (the four rooms), "New_AllComplete CustomiseBal" and the
// aluminium "New_AllComplete Customise_AL" (every room).
void registerRoomWindowScenes(platform::SceneRegistry& registry);
void buildRoomWindowAluminiumScene(platform::Engine& engine);
void buildRoomWindowScene(platform::Engine& engine);
void buildRoomWindowBalconyScene(platform::Engine& engine);

// The 3D part: rooms, cameras, light and the 20 windows with their parts, filling the
// controller's and the finish panel's fields.
void buildRoomWindowModels(platform::Engine& engine, stepsManager& manager,
                           customiseCasement& finishes, bool balcony);

} // namespace talvero
