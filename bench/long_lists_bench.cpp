// Screens that hold a lot: the open dial-code list, a label holding a service message of
// megabytes, and the profile with thousands of saved designs, against the loopback service.
#include "app/Scenes.h"
#include "peer/LoopbackPeer.h"
#include "platform/core/Engine.h"
#include "platform/io/Settings.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UserActions.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

using namespace platform;
namespace peer = talvero::peer;

const std::string kUser =
    R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"1","user_name":"demo",)"
    R"("name":"Demo User","user_email":"demo@talvero.test"}})";

std::unique_ptr<Engine> appAt(const std::string& baseUrl) {
    EngineConfig cfg;
    cfg.screenWidth = 1080;
    cfg.screenHeight = 1920;
    cfg.clock = std::make_unique<SimClock>(1.0 / 60.0);
    cfg.preferences = std::make_shared<MemoryPreferences>();
    auto engine = std::make_unique<Engine>(std::move(cfg));
    io::Settings s;
    s.base_url = baseUrl;
    s.service_credentials = "demo:demo";
    talvero::services::ServiceSettings::set(s);
    talvero::services::installWebServices(*engine);
    talvero::app::registerAllScenes(engine->sceneRegistry());
    engine->preferences().setInt("HasPlayed", 1);
    return engine;
}

// A few frames for the screen to ask, then until its answers are in.
void settle(Engine& e, int frames = 600) {
    ui::stepFrame(e);
    ui::stepFrame(e);
    for (int i = 0; i < frames && e.outsideWorkPending(); ++i)
        ui::stepFrame(e);
    for (int i = 0; i < 3; ++i)
        ui::stepFrame(e);
}

// A tap and the frame that delivers its release.
bool tap(Engine& e, const std::string& name) {
    if (ui::tap(e, name, [&] { ui::stepFrame(e); }))
        return false;
    ui::stepFrame(e);
    return true;
}

// The sign-up form with its dial-code list open: one frame without drawing.
void BM_OpenDialCodeListFrame(benchmark::State& state) {
    peer::LoopbackPeer service;
    service.start();
    auto e = appAt(service.baseUrl());
    e->loadSceneNow("Login-SignUp4");
    settle(*e);
    tap(*e, "onSignupcanClicked");
    settle(*e);
    auto* picker = ui::findControl(*e, "SignUpCountryPicker/_countryDropdown");
    auto* dd = picker ? picker->getComponent<Dropdown>() : nullptr;
    if (!dd || (tap(*e, "SignUpCountryPicker/_countryDropdown"), ui::stepFrame(*e), false) ||
        !dd->isExpanded()) {
        state.SkipWithError("the dial-code list did not open");
        return;
    }
    state.counters["rows"] = double(dd->shownOptions().size());
    for (auto _ : state)
        e->step();
}
BENCHMARK(BM_OpenDialCodeListFrame)->Unit(benchmark::kMicrosecond);

// A refusal of state.range(0) bytes shown under the login form: one frame, drawn.
void BM_LongRefusalFrame(benchmark::State& state) {
    peer::LoopbackPeer service;
    const std::string message(size_t(state.range(0)), 'x');
    std::string words;
    for (size_t i = 0; i < message.size(); i += 8)
        words += "refused ";
    service.setHandler([&](const peer::RecordedRequest&) {
        return peer::Reply::json(fmt::format(R"({{"status":false,"message":"{}"}})", words));
    });
    service.start();
    auto e = appAt(service.baseUrl());
    e->loadSceneNow("Login-SignUp4");
    settle(*e);
    ui::type(*e, "loginEmail", "demo@talvero.test");
    ui::type(*e, "loginPassword", "demo1234");
    tap(*e, "onLoginClicked");
    settle(*e);
    auto& r = screenRenderer(*e);
    for (auto _ : state) {
        e->step();
        benchmark::DoNotOptimize(r.renderNow().pixels.data());
    }
}
BENCHMARK(BM_LongRefusalFrame)->Arg(1000)->Arg(5 << 20)->Unit(benchmark::kMillisecond);

// The profile listing n saved windows and as many doors, its answers in.
std::unique_ptr<Engine> profileWith(int n, peer::LoopbackPeer& service) {
    std::string designs;
    for (int i = 0; i < n; ++i)
        designs += fmt::format(
            R"({}{{"file_name":"Design {}","file_path":"","created_on":"2026-12-{:02}"}})",
            i ? "," : "", i, 1 + i % 28);
    const std::string profile = fmt::format(
        R"({{"status":true,"message":"ok","userdetail":{{"user_id":"1","user_name":"demo",)"
        R"("name":"Demo User","user_email":"demo@talvero.test","windows":[{}],"doors":[{}]}}}})",
        designs, designs);
    service.setHandler(
        [profile](const peer::RecordedRequest&) { return peer::Reply::json(profile); });
    service.start();
    auto e = appAt(service.baseUrl());
    e->preferences().setString("user_data", kUser);
    e->loadSceneNow("MyProfile");
    settle(*e);
    return e;
}

// The profile with state.range(0) saved windows and as many doors: a tap that opens the name
// popup and the tap that closes it again, each with the frame that handles it (four frames in
// all), each frame drawn (draw:1) or not.
void BM_ProfileTap(benchmark::State& state) {
    peer::LoopbackPeer service;
    auto e = profileWith(int(state.range(0)), service);
    auto& r = screenRenderer(*e);
    auto frame = [&] {
        ui::stepFrame(*e);
        if (state.range(1))
            benchmark::DoNotOptimize(r.renderNow().pixels.data());
    };
    for (auto _ : state) {
        for (const char* button : {"onEditProfileClicked", "onCloseFromChangeName"})
            if (auto failed = ui::tap(*e, button, frame)) {
                state.SkipWithError(failed.describe().c_str());
                return;
            } else {
                frame(); // delivers the release
            }
    }
}
BENCHMARK(BM_ProfileTap)
    ->ArgsProduct({{100, 2000}, {0, 1}})
    ->ArgNames({"", "draw"})
    ->Unit(benchmark::kMillisecond);

// The same profile standing still: one frame, drawn (draw:1) or not.
void BM_ProfileFrame(benchmark::State& state) {
    peer::LoopbackPeer service;
    auto e = profileWith(int(state.range(0)), service);
    auto& r = screenRenderer(*e);
    for (auto _ : state) {
        e->step();
        if (state.range(1))
            benchmark::DoNotOptimize(r.renderNow().pixels.data());
    }
}
BENCHMARK(BM_ProfileFrame)
    ->ArgsProduct({{100, 2000}, {0, 1}})
    ->ArgNames({"", "draw"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
