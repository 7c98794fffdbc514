// The aluminium live window customiser in front of a camera double: building its scene to the
// first frame, one frame of the scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live_AL.h"
#include "platform/device/RecordingCameras.h"

namespace {

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openScene(
        talvero::registerLiveWindowScenes, &talvero::Statics_NonDestructables::_LiveviewSelected,
        "NewLiveViewSelection_AL", false, [](platform::Engine& engine) {
            engine.services().set<platform::CameraDevices>(
                std::make_shared<platform::RecordingCameras>());
        });
}

// In the texture step with Casement 3 in front of the camera picture.
std::unique_ptr<platform::Engine> textureStep() {
    auto engine = openScene();
    auto* m = engine->findComponent<talvero::stepsManager_Live_AL>();
    m->onCasementWindowClicked();
    m->oncasement3Clicked();
    m->onforwardFromSelClick();
    for (int i = 0; i < 120; ++i)
        engine->step(); // past the fade
    return engine;
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
