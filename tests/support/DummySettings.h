#pragma once

#include "platform/io/Settings.h"
#include "services/ServiceSettings.h"

#include <string>

namespace testing_support {

// Dummy values only; real ones live in the user's settings file. The credentials hold a
// non-ASCII letter so the Latin-1 encoding of the Authorization header is exercised.
inline constexpr const char* dummyCredentials = "dummy-user:dummy-päss";
inline constexpr const char* dummyAuthorization = "Basic ZHVtbXktdXNlcjpkdW1teS1w5HNz";
inline constexpr const char* dummyContentKey = "c0ntentkey0c0ntentkey0c0ntentkey0c0ntent";
inline constexpr const char* dummyCatalogueKey = "cata1oguekeycata1oguekeycata1oguekeycata";
inline constexpr const char* dummyGoogleClientId = "dummy-client.apps.example";

// The settings of a test run whose service is at baseUrl (the loopback peer).
inline platform::io::Settings dummySettings(const std::string& baseUrl) {
    platform::io::Settings s;
    s.base_url = baseUrl;
    s.service_credentials = dummyCredentials;
    s.content_api_key = dummyContentKey;
    s.catalogue_api_key = dummyCatalogueKey;
    s.google_web_client_id = dummyGoogleClientId;
    return s;
}

inline void useDummySettings(const std::string& baseUrl) {
    talvero::services::ServiceSettings::set(dummySettings(baseUrl));
}

} // namespace testing_support
