#pragma once

// Shared by the customiser benchmarks: a 1080x1920 engine with one customiser scene open past
// its first-run overlay, and the three measures every customiser takes.
#include "platform/core/Engine.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace customiser_bench {

using Flag = bool talvero::Statics_NonDestructables::*;

inline std::unique_ptr<platform::Engine> openScene(void (*registerScenes)(platform::SceneRegistry&),
                                                   Flag room, const char* scene, bool upvc = true) {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    auto engine = std::make_unique<platform::Engine>(std::move(cfg));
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

} // namespace customiser_bench
