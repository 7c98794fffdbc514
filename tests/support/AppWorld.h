#pragma once

#include "app/Scenes.h"
#include "platform/io/Settings.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "support/TestWorld.h"

#include <chrono>
#include <string>

namespace testing_support {

// Settings the demo service accepts, with the service at baseUrl; in force once this returns.
inline void useDemoSettings(const std::string& baseUrl) {
    platform::io::Settings s;
    s.base_url = baseUrl;
    s.service_credentials = "demo:demo";
    s.content_api_key = "demo-content-key";
    s.catalogue_api_key = "demo-catalogue-key";
    talvero::services::ServiceSettings::set(s);
}

// The web services and every scene of the app on the world, as the program sets them up.
inline void installApp(TestWorld& world,
                       std::chrono::milliseconds formTimeout = std::chrono::milliseconds(3000)) {
    talvero::services::installWebServices(*world);
    talvero::services::webServices().setFormTimeout(formTimeout);
    talvero::app::registerAllScenes(world->sceneRegistry());
}

} // namespace testing_support
