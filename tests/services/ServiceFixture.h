#pragma once

#include "peer/LoopbackPeer.h"
#include "platform/net/HttpClient.h"
#include "services/ServiceSettings.h"
#include "services/WebServiceClient.h"
#include "support/DummySettings.h"
#include "support/HttpPump.h"

#include <gtest/gtest.h>

namespace talvero::test {

using testing_support::dummyAuthorization;
using testing_support::dummyCatalogueKey;
using testing_support::dummyContentKey;
using testing_support::dummyCredentials;

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        service.setFormTimeout(std::chrono::milliseconds(2000));
    }
    template <class Call> void await(const Call& call) { ASSERT_TRUE(pumpUntilDone(http, *call)); }

    peer::LoopbackPeer peer;
    platform::net::HttpClient http;
    services::WebServiceClient service{http};
};

} // namespace talvero::test
