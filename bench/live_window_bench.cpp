// The uPVC live window customiser in front of a camera double: building its scene to the first
// frame, one frame in the texture step, one 1080x1920 picture of it, and one desktop camera
// picture of FFmpeg's test pattern taken into a texture.
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live.h"
#include "platform/core/Engine.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/RecordingCameras.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/render/Texture.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// The order matters: the camera double, the scene list, the preference and the selection are all
// in place before the scene loads, and its first step then already sees them.
std::unique_ptr<platform::Engine> openScene() {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    auto engine = std::make_unique<platform::Engine>(std::move(cfg));
    engine->services().set<platform::CameraDevices>(std::make_shared<platform::RecordingCameras>());
    talvero::registerLiveWindowScenes(engine->sceneRegistry());
    engine->preferences().setInt(talvero::onBoarding::kHasPlayedKey, 1);
    engine->createObject("Statics_NonDestructables")
        .addComponent<talvero::Statics_NonDestructables>();
    // inst is dereferenced here, so the component has to be added first.
    talvero::Statics_NonDestructables::inst->_LiveviewSelected = true;
    engine->loadSceneNow("NewLiveViewSelection 1");
    engine->step();
    return engine;
}

// Makes the choices by calling the click handlers directly: the casement family, then its second
// window, then forward to the next step. The 120 frames are run here so that callers time a
// settled scene.
std::unique_ptr<platform::Engine> textureStep() {
    auto engine = openScene();
    auto* m = engine->findComponent<talvero::stepsManager_Live>();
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
        // Tearing the engine down happens with the clock paused, so only building and the first
        // frame are timed.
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

// The engine is not stepped between pictures, so each iteration draws the same state and the cost
// of a frame update stays out.
void BM_Render(benchmark::State& state) {
    auto engine = textureStep();
    auto& r = platform::screenRenderer(*engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

// Taking the newest camera picture into the texture, at screen size.
void BM_CameraPictureIntoTexture(benchmark::State& state) {
    platform::Engine engine{platform::EngineConfig{}};
    platform::DesktopCameras cams(engine, "lavfi:testsrc2=size=1080x1920:rate=60");
    auto capture = cams.openDefault();
    capture->requestSize(1080, 1920);
    capture->play();
    // Without a running capture the texture's version might never change, and the wait below would
    // not end.
    if (!capture->isPlaying()) {
        state.SkipWithError("the test pattern did not start");
        return;
    }
    auto texture = capture->texture();
    for (auto _ : state) {
        // A change of version marks a new picture, so each iteration lasts until one has arrived.
        // At 60 pictures a second they are about 16.7 ms apart, so the wall time can be mostly
        // waiting.
        const unsigned before = texture->version();
        while (texture->version() == before) {
            capture->update();
            // Looks again after the update so that no sleep is added once the picture is in.
            // Sleeping counts towards wall time but hardly towards CPU time.
            if (texture->version() == before)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
}
BENCHMARK(BM_CameraPictureIntoTexture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
