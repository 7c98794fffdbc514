// The uPVC live door customiser in front of a camera double: building its scene to the first
// frame, one frame of the scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor.h"
#include "platform/device/RecordingCameras.h"

namespace {

using talvero::Statics_NonDestructables;

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openScene(
        talvero::registerLiveDoorScenes, &Statics_NonDestructables::_LiveviewSelected,
        "NewLiveViewSelectionDoorPelvar", true, [](platform::Engine& engine) {
            engine.services().set<platform::CameraDevices>(
                std::make_shared<platform::RecordingCameras>());
        });
}

// In the texture step with the second lift-and-slide door over the camera picture.
std::unique_ptr<platform::Engine> textureStep() {
    auto engine = openScene();
    auto* m = engine->findComponent<talvero::stepsManager_LiveDoor>();
    m->onSlidingWindowClicked();
    m->onsliding2Clicked();
    m->onforwardFromSelClick();
    for (int i = 0; i < 120; ++i)
        engine->step(); // past the fade
    return engine;
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
