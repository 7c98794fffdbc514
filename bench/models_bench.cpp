// The model library: building the twenty uPVC windows with their rooms, and one phone-sized
// render of a furnished room with a window in it.
#include "customise/common/models/UpvcWindowCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/room/RoomTiles.h"
#include "platform/core/Engine.h"
#include "platform/render/ScreenRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using talvero::room::Room;

void BM_BuildUpvcCatalogueWithRooms(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so creating and destroying the engine is timed along with the two
        // builds, and no iteration sees objects left by the one before.
        platform::Engine engine;
        auto rooms = talvero::room::RoomSet::build(
            engine, nullptr, {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
        // The catalogue takes the finished rooms, so RoomSet::build has to come first.
        auto cat = talvero::models::UpvcWindowCatalogue::build(engine, nullptr, rooms);
        benchmark::DoNotOptimize(cat.glass.data());
    }
}
BENCHMARK(BM_BuildUpvcCatalogueWithRooms)->Unit(benchmark::kMillisecond);

void BM_RenderBedroomWithCatalogue(benchmark::State& state) {
    platform::EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    platform::Engine engine(std::move(cfg));
    auto rooms = talvero::room::RoomSet::build(engine, nullptr, {Room::Bedroom});
    auto cat = talvero::models::UpvcWindowCatalogue::build(engine, nullptr, rooms);
    // One step runs before the loop, so scene building and that first step stay out of the
    // measured time and only renderNow is counted.
    engine.step();
    auto& r = platform::screenRenderer(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}
BENCHMARK(BM_RenderBedroomWithCatalogue)->Unit(benchmark::kMillisecond);

void BM_DrawRoomTile(benchmark::State& state) {
    // One engine serves all iterations, unlike the catalogue build above, so only the drawing of
    // the tile is timed.
    platform::Engine engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(talvero::room::RoomTiles::draw(engine, Room::DrawingRoom));
}
BENCHMARK(BM_DrawRoomTile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
