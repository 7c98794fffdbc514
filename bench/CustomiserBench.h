#pragma once

// Shared by the customiser benchmarks: a 1080x1920 engine with one customiser scene open past
// its first-run overlay, and the three measures every customiser takes.
#include "platform/core/Engine.h"
#include "platform/device/RecordingCameras.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace customiser_bench {

using Flag = bool talvero::Statics_NonDestructables::*;

// `setUp` puts the scene's device doubles in before the scene opens.
inline std::unique_ptr<platform::Engine>
openScene(void (*registerScenes)(platform::SceneRegistry&), Flag room, const char* scene,
          bool upvc = true, const std::function<void(platform::Engine&)>& setUp = {}) {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    auto engine = std::make_unique<platform::Engine>(std::move(cfg));
    if (setUp)
        setUp(*engine);
    registerScenes(engine->sceneRegistry());
    engine->preferences().setInt(talvero::onBoarding::kHasPlayedKey, 1);
    engine->createObject("Statics_NonDestructables")
        .addComponent<talvero::Statics_NonDestructables>();
    talvero::Statics_NonDestructables::inst.get()->*room = true;
    talvero::Statics_NonDestructables::inst->_isUPVCCategory = upvc;
    engine->loadSceneNow(scene);
    engine->step();
    return engine;
}

// A live customiser's scene over a camera double.
inline std::unique_ptr<platform::Engine>
openLiveScene(void (*registerScenes)(platform::SceneRegistry&), const char* scene, bool upvc) {
    return openScene(registerScenes, &talvero::Statics_NonDestructables::_LiveviewSelected, scene,
                     upvc, [](platform::Engine& engine) {
                         engine.services().set<platform::CameraDevices>(
                             std::make_shared<platform::RecordingCameras>());
                     });
}

// The scene after `moves` on its customiser `M`, past the fade.
template <class M, class Moves>
std::unique_ptr<platform::Engine> afterMoves(std::unique_ptr<platform::Engine> engine,
                                             Moves moves) {
    moves(*engine->findComponent<M>());
    for (int i = 0; i < 120; ++i)
        engine->step();
    return engine;
}

// Building the scene to its first frame.
inline void buildToFirstFrame(benchmark::State& state,
                              const std::function<std::unique_ptr<platform::Engine>()>& open) {
    for (auto _ : state) {
        auto engine = open();
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

// One frame of the scene, and one picture of it, in the state `reach` leaves it.
inline void frameUpdate(benchmark::State& state,
                        const std::function<std::unique_ptr<platform::Engine>()>& reach) {
    auto engine = reach();
    for (auto _ : state)
        engine->step();
}

inline void render(benchmark::State& state,
                   const std::function<std::unique_ptr<platform::Engine>()>& reach) {
    auto engine = reach();
    auto& r = platform::screenRenderer(*engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}

// The three measures under their usual names: `open` builds the scene, `reach` leaves it in the
// step that is measured.
inline void registerMeasures(std::function<std::unique_ptr<platform::Engine>()> open,
                             std::function<std::unique_ptr<platform::Engine>()> reach) {
    benchmark::RegisterBenchmark("BM_BuildToFirstFrame", [open](benchmark::State& s) {
        buildToFirstFrame(s, open);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FrameUpdate", [reach](benchmark::State& s) {
        frameUpdate(s, reach);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Render", [reach](benchmark::State& s) {
        render(s, reach);
    })->Unit(benchmark::kMillisecond);
}

// A benchmark program's whole main: the three measures, then the command line's run.
inline int runMeasures(int argc, char** argv,
                       std::function<std::unique_ptr<platform::Engine>()> open,
                       std::function<std::unique_ptr<platform::Engine>()> reach) {
    registerMeasures(std::move(open), std::move(reach));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace customiser_bench
