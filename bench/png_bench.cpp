// PNG encoding of full phone frames: a photo-like one (noise over gradients, the worst case for
// a capture of the camera view) and a flat room-like one (walls, boxes and UI panels).
#include "platform/render/Png.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

using platform::render::PngFilter;
using platform::render::RgbaImage;
using platform::render::RgbImage;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

RgbImage photoFrame() {
    RgbImage img(kWidth, kHeight);
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &img.pixels[(size_t(y) * kWidth + x) * 3];
            const int base[3] = {x * 200 / kWidth + 20, y * 180 / kHeight + 30,
                                 (x + y) * 150 / (kWidth + kHeight) + 50};
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(std::clamp(base[c] + noise(rng), 0, 255));
        }
    return img;
}

// Flat colours: a wall, a floor, a few hundred box faces and UI panels with a bar of text-like
// strokes, as a room customiser frame looks.
RgbaImage roomFrame() {
    RgbaImage img(kWidth, kHeight, 225, 218, 205, 255);
    auto rect = [&](int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        for (int y = std::max(y0, 0); y < std::min(y0 + h, kHeight); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, kWidth); ++x) {
                uint8_t* p = img.at(x, y);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = 255;
            }
    };
    rect(0, 0, kWidth, 600, 150, 120, 90); // floor
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> pos(0, kWidth), size(10, 120), col(40, 250);
    for (int i = 0; i < 300; ++i)
        rect(pos(rng), pos(rng) + 300, size(rng), size(rng), uint8_t(col(rng)), uint8_t(col(rng)),
             uint8_t(col(rng)));
    rect(0, 1700, kWidth, 220, 30, 30, 30); // top bar
    rect(0, 0, kWidth, 260, 250, 250, 250); // bottom panel
    for (int i = 0; i < 40; ++i)            // text-like strokes
        rect(60 + i * 24, 100 + (i % 3) * 30, 4 + i % 5, 40, 20, 20, 20);
    return img;
}

const RgbImage& photo() {
    static const RgbImage img = photoFrame();
    return img;
}
const RgbaImage& room() {
    static const RgbaImage img = roomFrame();
    return img;
}

void setCounters(benchmark::State& state, size_t bytes) {
    state.counters["bytes"] = double(bytes);
}

template <class Image> void encode(benchmark::State& state, const Image& img) {
    platform::render::PngOptions options;
    options.filter = PngFilter(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = platform::render::encodePng(img, options);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    setCounters(state, bytes);
}

void BM_PngPhotoRgb(benchmark::State& state) {
    encode(state, photo());
}
void BM_PngRoomRgba(benchmark::State& state) {
    encode(state, room());
}
void BM_PngRoomRgb(benchmark::State& state) {
    static const RgbImage rgb = [] {
        const RgbaImage& r = room();
        return platform::render::readRectRgb(r, 0, 0, r.width, r.height);
    }();
    encode(state, rgb);
}

// The default encoding of the photo-like frame on a given number of threads.
void BM_PngPhotoThreads(benchmark::State& state) {
    platform::render::PngOptions options;
    options.threads = int(state.range(0));
    size_t bytes = 0;
    for (auto _ : state)
        bytes = platform::render::encodePng(photo(), options).size();
    setCounters(state, bytes);
}

// Argument: 0 none, 1 sub, 2 up, 3 adaptive.
BENCHMARK(BM_PngPhotoRgb)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngRoomRgba)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngRoomRgb)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngPhotoThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->ArgNames({"threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
