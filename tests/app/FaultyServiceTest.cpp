// The app against a service that answers every request badly: the real scenes on the simulated
// clock, driven by a runner script over each screen that makes requests.
#include "app/ScriptRunner.h"
#include "peer/DemoService.h"
#include "peer/Faults.h"
#include "peer/LoopbackPeer.h"
#include "platform/io/Files.h"
#include "support/DemoApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

namespace {

namespace peer = talvero::peer;

const char* kUser =
    R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"1","user_name":"demo",)"
    R"("name":"Demo User","user_email":"demo@talvero.test"}})";

using PostCounts = std::map<std::string, int>;

PostCounts postsOf(const peer::LoopbackPeer& service) {
    PostCounts counts;
    for (const auto& r : service.requests())
        if (r.method == "POST")
            ++counts[r.path];
    return counts;
}

// Runs the walk of `scriptName` against `service`; returns the runner's exit code.
int walk(peer::LoopbackPeer& service, std::string& errors,
         const std::string& scriptName = "faulty_service.script") {
    testing_support::TestWorld world;
    testing_support::useDemoService(world, service.baseUrl());
    talvero::services::webServices().setFormTimeout(std::chrono::milliseconds(1500));
    world.prefs->setString("user_data", kUser);
    world.prefs->setInt("HasPlayed", 1);
    auto script = platform::files::readAll(
        std::string(TALVERO_SOURCE_DIR) + "/tests/app/" + scriptName, 1u << 20);
    if (!script || !world->loadSceneNow("Menu 1"))
        return -1;
    world.step();
    std::ostringstream out, err;
    const int code = talvero::app::runScriptText(*world, *script, out, err);
    errors = err.str();
    return code;
}

// The POSTs of the walk when the service answers well: a faulty answer must not add any.
const PostCounts& wellAnsweredPosts() {
    static const PostCounts counts = [] {
        peer::LoopbackPeer service;
        peer::DemoService demo{service};
        EXPECT_TRUE(service.start());
        demo.seedDemoAccount();
        std::string errors;
        EXPECT_EQ(walk(service, errors), 0) << errors;
        return postsOf(service);
    }();
    return counts;
}

class FaultyServiceTest : public ::testing::TestWithParam<peer::Fault> {};

TEST_P(FaultyServiceTest, EveryScreenStaysUsableAndNoPostIsSentTwice) {
    const PostCounts& expected = wellAnsweredPosts();
    peer::LoopbackPeer service;
    service.setKeepAlive(GetParam().keepAlive);
    const peer::Reply reply = GetParam().reply;
    service.setHandler([&](const peer::RecordedRequest&) { return reply; });
    ASSERT_TRUE(service.start());
    std::string errors;
    EXPECT_EQ(walk(service, errors), 0) << errors;
    std::set<std::string> paths;
    for (const auto& r : service.requests())
        paths.insert(r.path);
    // Every screen of the walk asked at least once, whatever came back (the profile only with
    // a user signed in, which a faulty login reply may not leave).
    for (const char* path :
         {"login", "get_page", "innovation", "awards_accreditions", "green", "service",
          "product_type", "trivia", "video", "state_city_block", "query"})
        EXPECT_TRUE(paths.contains(service.prefix() + "/services/" + path)) << path;
    for (const auto& [path, n] : postsOf(service)) {
        auto it = expected.find(path);
        int allowed = it == expected.end() ? 0 : it->second;
        // A login that succeeds opens the profile, which asks for it once more; whether that
        // happens before the script moves on depends on how fast the service answered.
        if (path.ends_with("/services/user_profile"))
            ++allowed;
        EXPECT_LE(n, allowed) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyServiceTest, ::testing::ValuesIn(peer::faultyReplies()),
                         [](const auto& info) { return info.param.label; });

// The locator's dealer and office queries need a good state list first, so only their paths
// answer badly here; the demo service answers the rest.
class FaultyLocatorTest : public ::testing::TestWithParam<peer::Fault> {};

TEST_P(FaultyLocatorTest, ChoicesEndTheirWaitsAndEachQueryGoesOutOnce) {
    peer::LoopbackPeer service;
    peer::DemoService demo{service};
    service.setKeepAlive(GetParam().keepAlive);
    for (const char* path : {"/services/dealer_block", "/services/get_office"})
        service.setFault(path, GetParam().reply);
    ASSERT_TRUE(service.start());
    std::string errors;
    EXPECT_EQ(walk(service, errors, "faulty_locator.script"), 0) << errors;
    // The whole category at the start, then one per choice: three of the cascade, two offices.
    const PostCounts posts = postsOf(service);
    const auto count = [&](const char* path) {
        auto it = posts.find(service.prefix() + "/services/" + path);
        return it == posts.end() ? 0 : it->second;
    };
    EXPECT_EQ(count("state_city_block"), 1);
    EXPECT_EQ(count("dealer_block"), 4);
    EXPECT_EQ(count("get_office"), 2);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyLocatorTest, ::testing::ValuesIn(peer::faultyReplies()),
                         [](const auto& info) { return info.param.label; });

} // namespace
