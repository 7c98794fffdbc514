#pragma once

#include "platform/io/Settings.h"

namespace talvero::services {

// The settings the web-service client reads (keys and credentials), set once at start-up.
class ServiceSettings {
public:
    // Also sets Constant::Constants::base_url and, when given, Constants::video_url.
    static void set(const platform::io::Settings& settings);
    static const platform::io::Settings& get();
};

} // namespace talvero::services
