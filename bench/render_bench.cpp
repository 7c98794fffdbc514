// A room-like phone frame: walls, floor and a few hundred boxes under one light, with a
// full-screen UI over it; the PNG encoding of that frame; and the 3D part of the frame side by
// side with Mesa's llvmpipe (through OSMesa) drawing the same triangles, on one core and on all.
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Builder.h"

#include <GL/gl.h>
#include <GL/osmesa.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace platform;

// The random seed is fixed, so each run gets the same boxes and timings can be compared. peerScene
// later reads the camera, light and Renderer objects made here back out of the engine.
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
    // Box centres stay between the side walls at x -3 and 3, in front of the back wall at z 3, and
    // well ahead of the camera at z -4.5.
    std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(0.1f, 2.6f), z(-1.f, 2.8f),
        s(0.05f, 0.4f), c(0.2f, 1.f), a(0.f, 360.f);
    auto tex = Texture::solid(Color::white(), "wood", 8, 8);
    for (int i = 0; i < 300; ++i) {
        auto& o = e.createObject("Box");
        o.transform().setLocalPosition({x(rng), y(rng), z(rng)});
        o.transform().setLocalScale({s(rng), s(rng), s(rng)});
        o.transform().setLocalEulerAngles({0, a(rng), 0});
        // Every third box shares the one texture, 100 of the 300, so both the textured and the
        // plain path are drawn. The texture is solid white, so it adds sampling work without
        // changing the colour.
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

// Owns an engine with the room built and stepped once. References taken from it, such as the
// screen renderer, must not outlive it.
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

// On 8 threads, and on one (where the calling thread's CPU time is the whole cost, which holds
// up on a loaded machine).
void BM_RenderRoom(benchmark::State& state) {
    World w(state.range(0) != 0);
    auto& r = screenRenderer(*w.engine);
    r.setThreads(int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
}
BENCHMARK(BM_RenderRoom)
    ->ArgsProduct({{0, 1}, {8, 1}})
    ->ArgNames({"ui", "threads"})
    ->Unit(benchmark::kMillisecond);

void BM_EncodeRoomFrame(benchmark::State& state) {
    World w(true);
    // Rendered once and kept, so the loop times the encoder alone.
    const render::RgbaImage frame = screenRenderer(*w.engine).renderNow();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = render::encodePng(frame, {.dropAlpha = true}).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeRoomFrame)->Unit(benchmark::kMillisecond);

// The room's triangles for the fixed-function pipeline: world space, a colour lit per face as
// ours are, and the texture where the material has one.
struct PeerScene {
    // One entry per Renderer. The arrays grow together: a triangle adds 9 floats to xyz, 6 to uv
    // and 9 to rgb. The texture is borrowed from the material, so the engine must outlive the
    // scene.
    struct Draw {
        std::vector<float> xyz, uv, rgb; // per vertex, three vertices a triangle
        const Texture* texture = nullptr;
    };
    Mat4 viewProjection;
    std::vector<Draw> draws;
    float clear[3] = {0, 0, 0};
};

// Flattens the engine's objects into plain arrays before any timing, so the peer pays nothing for
// transforms or lighting on the CPU. The engine must have a main camera.
PeerScene peerScene(Engine& e) {
    PeerScene s;
    Camera* cam = Camera::main(e);
    s.viewProjection = cam->viewProjection();
    s.clear[0] = cam->clearColour.r;
    s.clear[1] = cam->clearColour.g;
    s.clear[2] = cam->clearColour.b;
    // Straight up if there is no light; with several, the last one found wins.
    Vec3 towards{0, 1, 0};
    for (auto* light : e.findComponents<Light>())
        towards = light->direction() * -1.f;
    for (auto* r : e.findComponents<Renderer>()) {
        const Mesh& mesh = *r->mesh();
        const Mat4 model = r->transform().localToWorld();
        auto material = r->material();
        PeerScene::Draw d;
        d.texture = material ? material->mainTexture.get() : nullptr;
        const Color c = material ? material->colour : Color::white();
        for (const auto& sub : mesh.submeshes)
            for (size_t t = 0; t + 2 < sub.size(); t += 3) {
                Vec3 p[3];
                for (int k = 0; k < 3; ++k)
                    p[k] = model.transformPoint(mesh.vertices[sub[t + k]]);
                // Taken from world-space corners, so the uneven box scales are already in it and
                // no separate normal matrix is needed. Its sign follows the order of the corners.
                Vec3 n = Vec3::cross(p[1] - p[0], p[2] - p[0]);
                const float len = std::sqrt(Vec3::dot(n, n));
                // A face turned straight at the light gets 1.0, one edge-on or turned away gets
                // 0.3. A triangle without area divides 0 by 0; as 0.f is the first argument of
                // std::max, the NaN loses the comparison and the result is 0.3.
                const float lit = 0.3f + 0.7f * std::max(0.f, Vec3::dot(n, towards) / len);
                for (int k = 0; k < 3; ++k) {
                    d.xyz.insert(d.xyz.end(), {p[k].x, p[k].y, p[k].z});
                    const Vec2 uv = mesh.uvs.empty() ? Vec2{0, 0} : mesh.uvs[sub[t + k]];
                    d.uv.insert(d.uv.end(), {uv.x, uv.y});
                    d.rgb.insert(d.rgb.end(), {c.r * lit, c.g * lit, c.b * lit});
                }
            }
        s.draws.push_back(std::move(d));
    }
    return s;
}

// Share of the pixels drawn over the clear colour, so both sides show they drew the same.
double coveredShare(const uint8_t* rgba, const float clear[3]) {
    // A pixel counts once, at the first channel more than one level off the clear colour. The
    // margin absorbs rounding differences: a clear value of 0.5 becomes 128, so 127 to 129 still
    // pass as background.
    size_t n = 0;
    for (size_t i = 0; i < size_t(1080) * 1920; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(rgba[i * 4 + c]) - int(clear[c] * 255.f + 0.5f)) > 1) {
                ++n;
                break;
            }
    return double(n) / (1080.0 * 1920.0);
}

// Sent through a pipe as raw bytes, so it must stay free of pointers and owning members. At two
// doubles it is small enough for a pipe to take in one piece.
struct PeerResult {
    double ms = -1; // negative when OSMesa could not run
    double covered = 0;
};

// llvmpipe on `threads` threads, timed in a child process: llvmpipe reads its thread count
// once per process.
PeerResult llvmpipeFrame(const PeerScene& s, int threads, int frames) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    // The child works on its own copy of the scene, texture pixels included, so nothing has to be
    // sent to it; only the result travels back.
    if (child == 0) {
        close(fds[0]);
        // Must be set before the context is created, or the driver could start with another thread
        // count.
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
        std::vector<uint8_t> buffer(size_t(1080) * 1920 * 4);
        PeerResult result;
        OSMesaContext ctx = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
        // If either call fails, the untouched result with ms at -1 is still written, which tells
        // the parent there was no measurement.
        if (ctx && OSMesaMakeCurrent(ctx, buffer.data(), GL_UNSIGNED_BYTE, 1080, 1920)) {
            glViewport(0, 0, 1080, 1920);
            glMatrixMode(GL_PROJECTION);
            glLoadMatrixf(s.viewProjection.m);
            glMatrixMode(GL_MODELVIEW);
            // The vertices are already in world space, so the projection matrix holds the whole
            // camera transform and the model-view matrix stays identity.
            glLoadIdentity();
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CW); // our front faces wind clockwise
            // The three corners of a triangle carry the same colour, so flat shading loses
            // nothing.
            glShadeModel(GL_FLAT);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            // Name 0 marks a draw without a texture, as glGenTextures does not hand out 0.
            std::vector<GLuint> names(s.draws.size(), 0);
            for (size_t i = 0; i < s.draws.size(); ++i) {
                const Texture* t = s.draws[i].texture;
                if (!t)
                    continue;
                glGenTextures(1, &names[i]);
                glBindTexture(GL_TEXTURE_2D, names[i]);
                // The default minifying filter expects mipmaps. Only level 0 is uploaded, so
                // without this line the texture would be incomplete and not applied.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->width(), t->height(), 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, t->pixels().data());
            }
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            auto frame = [&] {
                glClearColor(s.clear[0], s.clear[1], s.clear[2], 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                for (size_t i = 0; i < s.draws.size(); ++i) {
                    const auto& d = s.draws[i];
                    if (names[i]) {
                        glEnable(GL_TEXTURE_2D);
                        glBindTexture(GL_TEXTURE_2D, names[i]);
                        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                        glTexCoordPointer(2, GL_FLOAT, 0, d.uv.data());
                    } else {
                        // GL state carries over between draws, so a plain box after a textured one
                        // has to switch texturing and its coordinate array off again.
                        glDisable(GL_TEXTURE_2D);
                        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
                    }
                    // These calls only record addresses in client memory; glDrawArrays reads them,
                    // so the vectors must stay unchanged until then. A draw of 12 triangles has
                    // 108 floats in xyz, which gives 36 vertices.
                    glVertexPointer(3, GL_FLOAT, 0, d.xyz.data());
                    glColorPointer(3, GL_FLOAT, 0, d.rgb.data());
                    glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.xyz.size() / 3));
                }
                // Waits until the pixels are finished; otherwise the clock could stop while work
                // is still queued.
                glFinish();
            };
            frame(); // shaders are compiled on first use
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i)
                frame();
            result.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count() /
                frames;
            // Reads the last frame from the buffer, after the clock has stopped.
            result.covered = coveredShare(buffer.data(), s.clear);
            OSMesaDestroyContext(ctx);
        }
        const ssize_t wrote = write(fds[1], &result, sizeof result);
        // Leaves without running exit handlers or flushing stdio buffers inherited from the
        // parent, which could otherwise print benchmark output twice.
        _exit(wrote == sizeof result ? 0 : 1);
    }
    // The parent must drop its write end, or a child that dies without writing would leave the
    // read below waiting forever instead of seeing end of file.
    close(fds[1]);
    PeerResult result;
    // A failed fork skips the read, and a short or empty read discards whatever arrived, so each
    // failure ends up as ms -1.
    if (child < 0 || read(fds[0], &result, sizeof result) != sizeof result)
        result = {};
    close(fds[0]);
    // Reaps the child so that no zombie is left. The check matters because waitpid with -1 would
    // wait for any child of the process.
    if (child > 0)
        waitpid(child, nullptr, 0);
    return result;
}

// Argument: threads for both (1, or 8 as the renderer's all). Counters: our and llvmpipe's
// milliseconds a frame and nanoseconds a pixel, and ours over theirs.
void BM_RenderAgainstLlvmpipe(benchmark::State& state) {
    const int threads = int(state.range(0));
    // Built without the UI, since peerScene collects only Renderer meshes and the two sides should
    // draw the same content.
    World w(false);
    auto& r = screenRenderer(*w.engine);
    r.setThreads(threads);
    const PeerScene scene = peerScene(*w.engine);
    double ours = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
        // Summed by hand on the wall clock, the same clock the child uses, so the ratio compares
        // like with like at either thread count.
        ours += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
        ++frames;
    }
    ours /= std::max(frames, 1);
    // Runs after the timed loop, so it does not affect the benchmark's own figure. At least 10
    // frames are averaged: 3 iterations here still give 10 there.
    const PeerResult llvmpipe = llvmpipeFrame(scene, threads, std::max(frames, 10));
    const double peer = llvmpipe.ms;
    constexpr double kPixels = 1080.0 * 1920.0;
    // lastFrame relies on the loop having rendered. A clear gap between the two covered shares
    // means the sides did not draw the same picture and the ratio says little.
    state.counters["ours_covered"] = coveredShare(r.lastFrame().pixels.data(), scene.clear);
    state.counters["llvmpipe_covered"] = llvmpipe.covered;
    state.counters["ours_ms"] = ours;
    state.counters["llvmpipe_ms"] = peer;
    // For example, 20 ms a frame is 20e6 ns over 2,073,600 pixels, about 9.6 ns each.
    state.counters["ours_ns_px"] = ours * 1e6 / kPixels;
    state.counters["llvmpipe_ns_px"] = peer * 1e6 / kPixels;
    // Above 1 means ours is slower; 0 means the peer did not run, in which case its own counters
    // are negative.
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
}
BENCHMARK(BM_RenderAgainstLlvmpipe)
    ->Arg(1)
    ->Arg(8)
    ->ArgNames({"threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
