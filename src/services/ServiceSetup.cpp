/*
 * Registers one WebServiceClient among the engine's services and hands it to callers, installing
 * it on first use if needed.
 */
#include "services/ServiceSetup.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "services/WebServiceClient.h"

namespace talvero::services {

void installWebServices(platform::Engine& engine) {
    // The HttpClient must already be registered, since the new client is built on it.
    auto* http = engine.services().get<platform::net::HttpClient>();
    engine.services().set<WebServiceClient>(std::make_shared<WebServiceClient>(*http));
}

WebServiceClient& webServices() {
    auto& engine = platform::Engine::current();
    if (!engine.services().get<WebServiceClient>())
        installWebServices(engine);
    return *engine.services().get<WebServiceClient>();
}

} // namespace talvero::services
