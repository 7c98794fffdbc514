// The uPVC room window customiser: building its scene to the first frame, one frame of the
// scene in the texture step, and one 1080x1920 picture of it.
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "platform/core/Engine.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<platform::Engine> openScene() {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    auto engine = std::make_unique<platform::Engine>(std::move(cfg));
    talvero::registerRoomWindowScenes(engine->sceneRegistry());
    engine->preferences().setInt(talvero::onBoarding::kHasPlayedKey, 1);
    engine->createObject("Statics_NonDestructables")
        .addComponent<talvero::Statics_NonDestructables>();
    talvero::Statics_NonDestructables::inst->_BedroomSelected = true;
    engine->loadSceneNow("New_AllComplete Customise 1");
    engine->step();
    return engine;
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

void BM_BuildToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = openScene();
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_FrameUpdate(benchmark::State& state) {
    auto engine = textureStep();
    for (auto _ : state)
        engine->step();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state) {
    auto engine = textureStep();
    auto& r = platform::screenRenderer(*engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
