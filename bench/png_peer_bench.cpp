// The screenshot encoder side by side with libpng (level 1 and the default level, Up filter)
// and libdeflate on one core: a frame the app draws (the room with its UI) and a photo-like
// frame. Process CPU time is what is counted, so threads cannot hide work; the ratio counters
// are our time over the peer's in the same run, the size counters ours over theirs.
#include "platform/core/Engine.h"
#include "platform/render/Png.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Builder.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

namespace {

using namespace platform;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

render::RgbaImage photoFrame() {
    render::RgbaImage img(kWidth, kHeight);
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &img.pixels[(size_t(y) * kWidth + x) * 4];
            const int base[3] = {x * 200 / kWidth + 20, y * 180 / kHeight + 30,
                                 (x + y) * 150 / (kWidth + kHeight) + 50};
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(std::clamp(base[c] + noise(rng), 0, 255));
        }
    return img;
}

// A customiser-like screen drawn by the app itself: panels, buttons and text over a colour.
render::RgbaImage uiFrame() {
    EngineConfig cfg;
    cfg.screenWidth = kWidth;
    cfg.screenHeight = kHeight;
    Engine e(std::move(cfg));
    auto& canvas = ui::canvas(e);
    ui::panel(canvas, "Back", Color(0.93f, 0.91f, 0.87f, 1), ui::Place::fill());
    ui::panel(canvas, "TopBar", Color(0.1f, 0.1f, 0.1f, 0.9f), ui::Place::top(200));
    ui::label(canvas, "Title", "Choose your window", ui::Place::top(200), 60);
    auto& bottom = ui::panel(canvas, "Panel", Color(1, 1, 1, 0.95f), ui::Place::bottom(600));
    for (int i = 0; i < 8; ++i)
        ui::button(
            bottom, "Option" + std::to_string(i), [] {},
            ui::Place::at(Align::BottomLeft, 40.f + float(i % 4) * 255, 40.f + float(i / 4) * 260,
                          230, 230),
            "Option " + std::to_string(i));
    e.step();
    return screenRenderer(e).renderNow();
}

const render::RgbaImage& frame(int which) {
    static const render::RgbaImage ui = uiFrame();
    static const render::RgbaImage photo = photoFrame();
    return which == 0 ? ui : photo;
}

// libpng from RGB rows (it takes no RGBA-as-RGB), filter Up, into memory.
std::vector<uint8_t> libpngEncode(const std::vector<uint8_t>& rgb, int level) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, rgb.data() + size_t(y) * kWidth * 3);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// libdeflate at level 1 over the Up-filtered rows: the compressor alone, no PNG framing.
std::vector<uint8_t> libdeflateEncode(const std::vector<uint8_t>& rgb) {
    const size_t row = size_t(kWidth) * 3;
    std::vector<uint8_t> filtered((row + 1) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        uint8_t* d = &filtered[size_t(y) * (row + 1)];
        const uint8_t* s = &rgb[size_t(y) * row];
        d[0] = y ? 2 : 0;
        for (size_t i = 0; i < row; ++i)
            d[i + 1] = uint8_t(s[i] - (y ? s[i - row] : 0));
    }
    libdeflate_compressor* c = libdeflate_alloc_compressor(1);
    std::vector<uint8_t> out(libdeflate_zlib_compress_bound(c, filtered.size()));
    out.resize(
        libdeflate_zlib_compress(c, filtered.data(), filtered.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

std::vector<uint8_t> rgbOf(const render::RgbaImage& img) {
    return render::readRectRgb(img, 0, 0, img.width, img.height).pixels;
}

// Argument 0: the frame (0 UI, 1 photo); 1: our threads (1 or all).
void BM_PngAgainstPeers(benchmark::State& state) {
    const render::RgbaImage& img = frame(int(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "ui frame" : "photo frame");
    const std::vector<uint8_t> rgb = rgbOf(img);
    render::PngOptions options;
    options.threads = int(state.range(1));
    double ours = 0, png1 = 0, png6 = 0, deflate = 0;
    size_t oursBytes = 0, png1Bytes = 0, png6Bytes = 0, deflateBytes = 0;
    for (auto _ : state) {
        double t = cpuSeconds();
        oursBytes = render::encodePng(img, options).size();
        ours += cpuSeconds() - t;
        t = cpuSeconds();
        png1Bytes = libpngEncode(rgb, 1).size();
        png1 += cpuSeconds() - t;
        t = cpuSeconds();
        png6Bytes = libpngEncode(rgb, 6).size();
        png6 += cpuSeconds() - t;
        t = cpuSeconds();
        deflateBytes = libdeflateEncode(rgb).size();
        deflate += cpuSeconds() - t;
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["libpng1_ms"] = png1 / n * 1e3;
    state.counters["libpng6_ms"] = png6 / n * 1e3;
    state.counters["libdeflate1_ms"] = deflate / n * 1e3;
    state.counters["ratio_libpng1"] = ours / png1;
    state.counters["size_vs_libpng1"] = double(oursBytes) / double(png1Bytes);
    state.counters["size_vs_libpng6"] = double(oursBytes) / double(png6Bytes);
    state.counters["size_vs_libdeflate1"] = double(oursBytes) / double(deflateBytes);
}
BENCHMARK(BM_PngAgainstPeers)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->ArgNames({"frame", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
