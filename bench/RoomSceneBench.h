#pragma once

// What the room window benchmarks measure for each customiser's scene: building it to the
// first frame, one frame of the scene in its texture step, and one 1080x1920 picture of it.
#include "customise/room_window/RoomWindowScenes.h"
#include "platform/core/Engine.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace room_bench {

// The scene opened for the bedroom, one frame stepped.
inline std::unique_ptr<platform::Engine> openScene(const char* scene) {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    auto engine = std::make_unique<platform::Engine>(std::move(cfg));
    talvero::registerRoomWindowScenes(engine->sceneRegistry());
    engine->preferences().setInt(talvero::onBoarding::kHasPlayedKey, 1);
    engine->createObject("Statics_NonDestructables")
        .addComponent<talvero::Statics_NonDestructables>();
    talvero::Statics_NonDestructables::inst->_BedroomSelected = true;
    engine->loadSceneNow(scene);
    engine->step();
    return engine;
}

// The scene walked by `walk` to its texture step, past the fade.
template <class M>
std::unique_ptr<platform::Engine> textureStep(const char* scene,
                                              const std::function<void(M&)>& walk) {
    auto engine = openScene(scene);
    walk(*engine->findComponent<M>());
    for (int i = 0; i < 120; ++i)
        engine->step();
    return engine;
}

// Registers the three benchmarks for the scene and runs them.
template <class M> int run(int argc, char** argv, const char* scene, std::function<void(M&)> walk) {
    benchmark::RegisterBenchmark("BM_BuildToFirstFrame", [scene](benchmark::State& state) {
        for (auto _ : state) {
            auto engine = openScene(scene);
            benchmark::DoNotOptimize(engine.get());
            state.PauseTiming();
            engine.reset();
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FrameUpdate", [scene, walk](benchmark::State& state) {
        auto engine = textureStep<M>(scene, walk);
        for (auto _ : state)
            engine->step();
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Render", [scene, walk](benchmark::State& state) {
        auto engine = textureStep<M>(scene, walk);
        auto& r = platform::screenRenderer(*engine);
        for (auto _ : state)
            benchmark::DoNotOptimize(r.renderNow().pixels.data());
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace room_bench
