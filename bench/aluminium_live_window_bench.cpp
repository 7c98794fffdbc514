// The aluminium live window customiser in front of a camera double: building its scene to the
// first frame, one frame of the scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live_AL.h"

namespace {

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openLiveScene(talvero::registerLiveWindowScenes,
                                           "NewLiveViewSelection_AL", false);
}

// In the texture step with Casement 3 in front of the camera picture.
std::unique_ptr<platform::Engine> textureStep() {
    return customiser_bench::afterMoves<talvero::stepsManager_Live_AL>(openScene(), [](auto& m) {
        m.onCasementWindowClicked();
        m.oncasement3Clicked();
        m.onforwardFromSelClick();
    });
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
