// The uPVC live door customiser in front of a camera double: building its scene to the first
// frame, one frame of the scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor.h"

namespace {

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openLiveScene(talvero::registerLiveDoorScenes,
                                           "NewLiveViewSelectionDoorPelvar", true);
}

// In the texture step with the second lift-and-slide door over the camera picture.
std::unique_ptr<platform::Engine> textureStep() {
    return customiser_bench::afterMoves<talvero::stepsManager_LiveDoor>(openScene(), [](auto& m) {
        m.onSlidingWindowClicked();
        m.onsliding2Clicked();
        m.onforwardFromSelClick();
    });
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
