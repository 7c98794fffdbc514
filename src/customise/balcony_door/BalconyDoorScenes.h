#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

class stepsManagerDoor;
class stepsManagerDoor_AL;
class CustomiseWoodTexBalcony;
class CustomizeSelectTexture_AL;

// "New_AllComplete CustomisePelvarDoor": the uPVC balcony door customiser;
// "New_AllComplete_CustomiseBalconyDoor_AL": the aluminium one.
void registerBalconyDoorScenes(platform::SceneRegistry& registry);
void buildBalconyDoorScene(platform::Engine& engine);
void buildBalconyDoorAluminiumScene(platform::Engine& engine);

// The 3D part: the balcony with its two views and the fifteen doors with their parts, filling
// the controller's and the finish panel's fields.
void buildBalconyDoorModels(platform::Engine& engine, stepsManagerDoor& manager,
                            CustomiseWoodTexBalcony& finishes);
void buildBalconyDoorAluminiumModels(platform::Engine& engine, stepsManagerDoor_AL& manager,
                                     CustomizeSelectTexture_AL& finishes);

} // namespace talvero
