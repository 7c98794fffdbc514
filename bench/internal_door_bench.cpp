// The door customisers of the house's rooms: building the scene to its first frame for each
// product line, one frame of the kitchen in the finish step (the aluminium one chooses its
// camera every frame), and one 1080x1920 picture of it.
#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/internal_door/stepsManagerInternal.h"
#include "platform/core/Engine.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<platform::Engine> openScene(bool upvc) {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    auto engine = std::make_unique<platform::Engine>(std::move(cfg));
    talvero::registerInternalDoorScenes(engine->sceneRegistry());
    engine->preferences().setInt(talvero::onBoarding::kHasPlayedKey, 1);
    engine->createObject("Statics_NonDestructables")
        .addComponent<talvero::Statics_NonDestructables>();
    talvero::Statics_NonDestructables::inst->_KitchenSelectedDoor = true;
    talvero::Statics_NonDestructables::inst->_isUPVCCategory = upvc;
    engine->loadSceneNow("New_AllComplete Customise DoorsEnv");
    engine->step();
    return engine;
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
    for (auto _ : state) {
        auto engine = openScene(state.range(0) != 0);
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildToFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FrameUpdate(benchmark::State& state) {
    auto engine = finishStep(state.range(0) != 0);
    for (auto _ : state)
        engine->step();
}
BENCHMARK(BM_FrameUpdate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state) {
    auto engine = finishStep(true);
    auto& r = platform::screenRenderer(*engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
