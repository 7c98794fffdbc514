// A room-like phone frame: walls, floor and a few hundred boxes under one light, with a
// full-screen UI over it; and the PNG encoding of that frame.
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Builder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace platform;

void buildRoom(Engine& e, bool withUi) {
    auto& cam = e.createObject("Camera");
    cam.setTag(Camera::kMainTag);
    cam.transform().setLocalPosition({0, 1.6f, -4.5f});
    cam.transform().lookAt({0, 1.2f, 0});
    cam.addComponent<Camera>().fieldOfView = 60;
    auto& light = e.createObject("Light");
    light.transform().setLocalEulerAngles({50, 30, 0});
    light.addComponent<Light>(Color::white(), 0.8f);

    auto wall = [&](Vec3 pos, Vec3 scale, Color c) {
        auto& o = e.createObject("Wall");
        o.transform().setLocalPosition(pos);
        o.transform().setLocalScale(scale);
        o.addComponent<Renderer>(MeshKind::Box, Material::make("wall", c));
    };
    wall({0, -0.05f, 0}, {8, 0.1f, 10}, Color(0.6f, 0.45f, 0.3f)); // floor
    wall({0, 1.5f, 3}, {8, 3, 0.1f}, Color(0.9f, 0.87f, 0.8f));    // back wall
    wall({-3, 1.5f, 0}, {0.1f, 3, 10}, Color(0.85f, 0.82f, 0.75f));
    wall({3, 1.5f, 0}, {0.1f, 3, 10}, Color(0.85f, 0.82f, 0.75f));
    wall({0, 3, 0}, {8, 0.1f, 10}, Color(1, 1, 1));

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(0.1f, 2.6f), z(-1.f, 2.8f),
        s(0.05f, 0.4f), c(0.2f, 1.f), a(0.f, 360.f);
    auto tex = Texture::solid(Color::white(), "wood", 8, 8);
    for (int i = 0; i < 300; ++i) {
        auto& o = e.createObject("Box");
        o.transform().setLocalPosition({x(rng), y(rng), z(rng)});
        o.transform().setLocalScale({s(rng), s(rng), s(rng)});
        o.transform().setLocalEulerAngles({0, a(rng), 0});
        auto m = Material::make("m", Color(c(rng), c(rng), c(rng)), i % 3 == 0 ? tex : nullptr);
        o.addComponent<Renderer>(MeshKind::Box, m);
    }
    if (!withUi)
        return;
    auto& canvas = ui::canvas(e);
    ui::panel(canvas, "TopBar", Color(0.1f, 0.1f, 0.1f, 0.9f), ui::Place::top(200));
    ui::label(canvas, "Title", "Choose your window", ui::Place::top(200), 60);
    auto& bottom = ui::panel(canvas, "Panel", Color(1, 1, 1, 0.95f), ui::Place::bottom(600));
    for (int i = 0; i < 8; ++i)
        ui::button(
            bottom, "Option" + std::to_string(i), [] {},
            ui::Place::at(Align::BottomLeft, 40.f + float(i % 4) * 255, 40.f + float(i / 4) * 260,
                          230, 230),
            "Option " + std::to_string(i));
    // A full-screen see-through layer, as the journey panels and fades over the room are.
    ui::image(canvas, "Shade", Color(0, 0, 0, 0.1f), ui::Place::fill());
}

struct World {
    explicit World(bool ui) {
        EngineConfig cfg;
        cfg.screenWidth = 1080;
        cfg.screenHeight = 1920;
        engine = std::make_unique<Engine>(std::move(cfg));
        buildRoom(*engine, ui);
        engine->step();
    }
    std::unique_ptr<Engine> engine;
};

void BM_RenderRoom(benchmark::State& state) {
    World w(state.range(0) != 0);
    auto& r = screenRenderer(*w.engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}
BENCHMARK(BM_RenderRoom)->Arg(0)->Arg(1)->ArgNames({"ui"})->Unit(benchmark::kMillisecond);

void BM_EncodeRoomFrame(benchmark::State& state) {
    World w(true);
    const auto rgb = render::readRectRgb(screenRenderer(*w.engine).renderNow(), 0, 0, 1080, 1920);
    size_t bytes = 0;
    for (auto _ : state)
        bytes = render::encodePng(rgb).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeRoomFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
