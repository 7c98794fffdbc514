// The aluminium room window customiser: building its scene to the first frame, one frame of the
// scene in the texture step, and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager_AL.h"

namespace {

std::unique_ptr<platform::Engine> openScene() {
    return customiser_bench::openScene(talvero::registerRoomWindowScenes,
                                       &talvero::Statics_NonDestructables::_BathroomSelected,
                                       "New_AllComplete Customise_AL");
}

// In the texture step with Sliding 2 on the wall.
std::unique_ptr<platform::Engine> textureStep() {
    auto engine = openScene();
    auto* m = engine->findComponent<talvero::stepsManager_AL>();
    m->onforwardFromColorClick();
    m->onSlidingWindowClicked();
    m->onsliding2Clicked();
    m->onforwardFromSelClick();
    for (int i = 0; i < 120; ++i)
        engine->step(); // past the fade
    return engine;
}

void BM_BuildToFirstFrame(benchmark::State& state) {
    customiser_bench::buildToFirstFrame(state, openScene);
}
BENCHMARK(BM_BuildToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_FrameUpdate(benchmark::State& state) {
    customiser_bench::frameUpdate(state, textureStep);
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state) {
    customiser_bench::render(state, textureStep);
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
