// The door customisers of the house's rooms: building the scene to its first frame for each
// product line, one frame of the kitchen in the finish step (the aluminium one chooses its
// camera every frame), and one 1080x1920 picture of it.
#include "CustomiserBench.h"
#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/internal_door/stepsManagerInternal.h"

namespace {

std::unique_ptr<platform::Engine> openScene(bool upvc) {
    return customiser_bench::openScene(talvero::registerInternalDoorScenes,
                                       &talvero::Statics_NonDestructables::_KitchenSelectedDoor,
                                       "New_AllComplete Customise DoorsEnv", upvc);
}

// In the finish step with the second casement door in the kitchen.
std::unique_ptr<platform::Engine> finishStep(bool upvc) {
    auto engine = openScene(upvc);
    auto* m = engine->findComponent<talvero::stepsManagerInternal>();
    m->onforwardFromColorClick();
    m->onCasementDoorClicked();
    m->oncasement2Clicked();
    m->onforwardFromSelClick();
    for (int i = 0; i < 120; ++i)
        engine->step(); // past the fade
    return engine;
}

void BM_BuildToFirstFrame(benchmark::State& state) {
    customiser_bench::buildToFirstFrame(state, [&] { return openScene(state.range(0) != 0); });
}
BENCHMARK(BM_BuildToFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FrameUpdate(benchmark::State& state) {
    customiser_bench::frameUpdate(state, [&] { return finishStep(state.range(0) != 0); });
}
BENCHMARK(BM_FrameUpdate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state) {
    customiser_bench::render(state, [] { return finishStep(true); });
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
