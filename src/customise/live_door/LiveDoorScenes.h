#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

class CustomiseWoodTexBalcony;
class stepsManager_LiveDoor;

namespace live {
class LiveBackground;
}

// "NewLiveViewSelectionDoorPelvar": the uPVC door in front of the camera picture or a photo.
void registerLiveDoorScenes(platform::SceneRegistry& registry);
void buildLiveDoorScene(platform::Engine& engine);
// "NewLiveViewSelectionDoorPelvar_AL": the aluminium door in front of the camera picture or a
// photo.
void buildLiveDoorAluminiumScene(platform::Engine& engine);
// The stage, the seventeen doors and their parts, into the controller's fields and the two
// finish panels.
void buildLiveDoorModels(platform::Engine& engine, stepsManager_LiveDoor& m,
                         live::LiveBackground& background, CustomiseWoodTexBalcony& finishes,
                         CustomiseWoodTexBalcony& internalFinishes);

} // namespace talvero
