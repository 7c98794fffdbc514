#pragma once

#include "app/Scenes.h"
#include "platform/device/DesktopDevices.h"
#include "platform/io/Settings.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "support/TestWorld.h"

#include <chrono>
#include <string>

namespace testing_support {

// The whole app on the simulated clock talking to the demo service at baseUrl: the demo's
// settings, the web services and every scene; with a folder, the desktop's devices keeping
// their files there.
inline void useDemoService(TestWorld& world, const std::string& baseUrl,
                           const std::string& devicesFolder = {}) {
    platform::io::Settings s;
    s.base_url = baseUrl;
    s.service_credentials = "demo:demo";
    s.content_api_key = "demo-content-key";
    s.catalogue_api_key = "demo-catalogue-key";
    talvero::services::ServiceSettings::set(s);
    talvero::services::installWebServices(*world);
    talvero::services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
    talvero::app::registerAllScenes(world->sceneRegistry());
    if (!devicesFolder.empty())
        platform::installDesktopDevices(*world, devicesFolder);
}

} // namespace testing_support
