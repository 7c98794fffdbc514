#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

class stepsManagerDoor;
class CustomiseWoodTexBalcony;

// "New_AllComplete CustomisePelvarDoor": the uPVC balcony door customiser.
void registerBalconyDoorScenes(platform::SceneRegistry& registry);
void buildBalconyDoorScene(platform::Engine& engine);

// The 3D part: the balcony with its two views and the fifteen doors with their parts, filling
// the controller's and the finish panel's fields.
void buildBalconyDoorModels(platform::Engine& engine, stepsManagerDoor& manager,
                            CustomiseWoodTexBalcony& finishes);

} // namespace talvero
