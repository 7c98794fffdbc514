// The aluminium live door customiser in front of a camera double: building its scene to the
// first frame, one frame of the scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor_AL.h"

namespace {

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openLiveScene(talvero::registerLiveDoorScenes,
                                           "NewLiveViewSelectionDoorPelvar_AL", false);
}

// In the texture step with the widest slim slider over the camera picture.
std::unique_ptr<platform::Engine> textureStep() {
    return customiser_bench::afterMoves<talvero::stepsManager_LiveDoor_AL>(
        openScene(), [](auto& m) {
            m.OnSlimSliderDoorClicked();
            m.OnSlimSlide3Clicked();
            m.onforwardFromSelClick();
        });
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
