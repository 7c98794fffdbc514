/*
 * Keeps one process-wide copy of the settings and passes its addresses on to Constants, where
 * WebServiceClient reads base_url for each request.
 */
#include "services/ServiceSettings.h"

#include "services/Constants.h"

namespace talvero::services {

namespace {
platform::io::Settings& current() {
    static platform::io::Settings settings;
    return settings;
}
} // namespace

void ServiceSettings::set(const platform::io::Settings& settings) {
    current() = settings;
    Constant::Constants::base_url = settings.base_url;
    // An empty address leaves the earlier value in place.
    if (!settings.video_url.empty())
        Constant::Constants::video_url = settings.video_url;
}

const platform::io::Settings& ServiceSettings::get() {
    return current();
}

} // namespace talvero::services
