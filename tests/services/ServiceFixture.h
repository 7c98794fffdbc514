#pragma once

#include "peer/LoopbackPeer.h"
#include "platform/net/HttpClient.h"
#include "services/ServiceSettings.h"
#include "services/WebServiceClient.h"
#include "support/HttpPump.h"

#include <gtest/gtest.h>

namespace talvero::test {

// Dummy values only; real ones live in the user's settings file.
inline constexpr const char* dummyCredentials = "dummy-user:dummy-päss";
inline constexpr const char* dummyAuthorization = "Basic ZHVtbXktdXNlcjpkdW1teS1w5HNz";
inline constexpr const char* dummyContentKey = "c0ntentkey0c0ntentkey0c0ntentkey0c0ntent";
inline constexpr const char* dummyCatalogueKey = "cata1oguekeycata1oguekeycata1oguekeycata";

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        platform::io::Settings s;
        s.base_url = peer.baseUrl();
        s.service_credentials = dummyCredentials;
        s.content_api_key = dummyContentKey;
        s.catalogue_api_key = dummyCatalogueKey;
        services::ServiceSettings::set(s);
        service.setFormTimeout(std::chrono::milliseconds(2000));
    }
    template <class Call> void await(const Call& call) { ASSERT_TRUE(pumpUntilDone(http, *call)); }

    peer::LoopbackPeer peer;
    platform::net::HttpClient http;
    services::WebServiceClient service{http};
};

} // namespace talvero::test
