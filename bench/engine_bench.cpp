/*
 * Times one engine step under two loads. The first is 1000 behaviours that each turn their own
 * transform, the second 10000 routines on one behaviour that each wait for the next frame. Items
 * processed are steps times that count, so the rate reads per behaviour or per routine.
 */
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

struct Spinner : Behaviour {
    float angle = 0;
    void everyFrame() override {
        angle += 90.f * float(engine().deltaTime());
        transform().setLocalEulerAngles({0, angle, 0});
    }
};

struct Sleeper : Behaviour {
    // Never finishes, so the number of waiting routines stays the same in every timed step.
    Routine loop() {
        for (;;)
            co_await nextFrame();
    }
};

void FrameWithActiveBehaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i)
        engine.createObject("spinner").addComponent<Spinner>();
    engine.step();
    for (auto _ : state)
        engine.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithActiveBehaviours)->Arg(1000);

void ResumeRoutines(benchmark::State& state) {
    Engine engine;
    auto& s = engine.createObject("sleeper").addComponent<Sleeper>();
    engine.step();
    for (int i = 0; i < state.range(0); ++i)
        s.startRoutine(s.loop());
    for (auto _ : state)
        engine.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ResumeRoutines)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
