// The uPVC room window customiser: building its scene to the first frame, one frame of the
// scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"

namespace {

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openScene(talvero::registerRoomWindowScenes,
                                       &talvero::Statics_NonDestructables::_BedroomSelected,
                                       "New_AllComplete Customise 1");
}

// In the texture step with Casement 2 on the wall.
std::unique_ptr<platform::Engine> textureStep() {
    auto engine = openScene();
    auto* m = engine->findComponent<talvero::stepsManager>();
    m->onforwardFromColorClick();
    m->onCasementWindowClicked();
    m->oncasement2Clicked();
    m->onforwardFromSelClick();
    for (int i = 0; i < 120; ++i)
        engine->step(); // past the fade
    return engine;
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
