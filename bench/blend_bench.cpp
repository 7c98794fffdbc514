// UI blending on a phone frame, one core, side by side with pixman's OVER on the same bytes: a
// see-through full-screen layer (the shade over the room), a nearly opaque panel and an opaque
// one. The ratio counter is our time over pixman's for the same layer.
#include "platform/render/Parallel.h"
#include "platform/render/Raster.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cstdint>

namespace {

using platform::render::Rgba;
using platform::render::RgbaImage;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

RgbaImage background() {
    RgbaImage img(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = uint8_t(x * 255 / kWidth);
            p[1] = uint8_t(y * 255 / kHeight);
            p[2] = uint8_t((x + y) & 255);
        }
    return img;
}

struct Layer {
    const char* name;
    Rgba colour;
};
const Layer kLayers[] = {
    {"shade", {0, 0, 0, 0.1f}}, {"panel", {1, 1, 1, 0.95f}}, {"opaque", {0.2f, 0.4f, 0.6f, 1.0f}}};

double oursSeconds(RgbaImage& img, const Layer& layer) {
    const auto t0 = std::chrono::steady_clock::now();
    // One thread: a pass asked to run on one keeps the fill inline.
    platform::render::parallelFor(1, 1, [&](size_t) {
        platform::render::fillRect(img, {0, 0, float(kWidth), float(kHeight)}, layer.colour);
    });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Pixman wants premultiplied 16-bit colour; the destination is the same RGBA bytes.
double pixmanSeconds(RgbaImage& img, const Layer& layer) {
    auto c16 = [&](float v) { return uint16_t(v * layer.colour.a * 65535.0f + 0.5f); };
    const pixman_color_t colour{c16(layer.colour.r), c16(layer.colour.g), c16(layer.colour.b),
                                uint16_t(layer.colour.a * 65535.0f + 0.5f)};
    pixman_image_t* src = pixman_image_create_solid_fill(&colour);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight,
                                 reinterpret_cast<uint32_t*>(img.pixels.data()), kWidth * 4);
    const auto t0 = std::chrono::steady_clock::now();
    pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    pixman_image_unref(dst);
    pixman_image_unref(src);
    return s;
}

// Both run in every iteration on fresh copies of one frame, so the ratio is of one run.
void BM_BlendLayer(benchmark::State& state) {
    const Layer& layer = kLayers[state.range(0)];
    state.SetLabel(layer.name);
    static const RgbaImage bg = background();
    RgbaImage ours = bg, peer = bg;
    double oursTotal = 0, peerTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ours.pixels = bg.pixels;
        peer.pixels = bg.pixels;
        state.ResumeTiming();
        // Turn about, so neither side always finds the other's copy warm in the cache.
        if (state.iterations() % 2 == 0) {
            oursTotal += oursSeconds(ours, layer);
            peerTotal += pixmanSeconds(peer, layer);
        } else {
            peerTotal += pixmanSeconds(peer, layer);
            oursTotal += oursSeconds(ours, layer);
        }
    }
    const double n = double(state.iterations());
    state.counters["ours_ns_px"] = oursTotal / n * 1e9 / (kWidth * kHeight);
    state.counters["pixman_ns_px"] = peerTotal / n * 1e9 / (kWidth * kHeight);
    state.counters["ratio"] = oursTotal / peerTotal;
}
BENCHMARK(BM_BlendLayer)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
