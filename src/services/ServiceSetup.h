#pragma once

namespace platform {
class Engine;
}

namespace talvero::services {

class WebServiceClient;

// Puts the web-service client on the engine's HTTP client; screens reach it through here.
void installWebServices(platform::Engine& engine);
WebServiceClient& webServices();

} // namespace talvero::services
