// The aluminium balcony door customiser: building its scene to the first frame, one frame of the
// scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor_AL.h"

namespace {

using talvero::Statics_NonDestructables;

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openScene(talvero::registerBalconyDoorScenes,
                                       &Statics_NonDestructables::_BalconySelected,
                                       "New_AllComplete_CustomiseBalconyDoor_AL");
}

// In the texture step with the second lift-and-slide door on the balcony.
std::unique_ptr<platform::Engine> textureStep() {
    auto engine = openScene();
    auto* m = engine->findComponent<talvero::stepsManagerDoor_AL>();
    m->onforwardFromColorClick();
    m->OnLiftSlideDoorClicked();
    m->LiftAndSlide2();
    m->onforwardFromSelClick();
    for (int i = 0; i < 120; ++i)
        engine->step(); // past the fade
    return engine;
}

} // namespace

int main(int argc, char** argv) {
    return customiser_bench::runMeasures(argc, argv, openScene, textureStep);
}
