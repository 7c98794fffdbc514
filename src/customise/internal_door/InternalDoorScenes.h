#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

class CustomiseWoodTexBalcony;
class stepsManagerInternal;

// "New_AllComplete Customise DoorsEnv": the four rooms with their doors. It runs the uPVC
// customiser while the uPVC range is chosen and the aluminium one otherwise.
void registerInternalDoorScenes(platform::SceneRegistry& registry);
void buildInternalDoorScene(platform::Engine& engine);

// The 3D part: rooms, cameras, light and the six doors with their parts, filling the
// controller's and the two finish panels' fields.
void buildInternalDoorModels(platform::Engine& engine, stepsManagerInternal& manager,
                             CustomiseWoodTexBalcony& casementFinishes,
                             CustomiseWoodTexBalcony& internalFinishes);

} // namespace talvero
