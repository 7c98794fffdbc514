/*
 * Gives an engine its HTTP client, then its scene, UI and render modules, in that order.
 */
#include "platform/Platform.h"

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SceneModule.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void installPlatform(Engine& engine) {
    auto http = std::make_shared<net::HttpClient>();
    engine.services().set<net::HttpClient>(http);
    // The hooks hold a plain pointer, so the client must stay registered in the services for as
    // long as they can run.
    net::HttpClient* raw = http.get();
    engine.addHook(FramePhase::Poll, [raw] { raw->poll(); });
    engine.addActivityProbe([raw] { return raw->hasInFlight(); },
                            [raw](int ms) { raw->waitForActivity(ms); });
    installSceneModule(engine);
    ui::install(engine);
    installRenderModule(engine);
}

} // namespace platform
