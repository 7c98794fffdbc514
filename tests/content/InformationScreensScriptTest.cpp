// The information screens as a user meets them: the real scenes, driven by a runner script from
// the home menu's side menu, talking to the demo service over loopback HTTP.
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "peer/DemoService.h"
#include "peer/LoopbackPeer.h"
#include "platform/io/Files.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "support/DemoApp.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace {

using talvero::peer::DemoService;

const char* kDemoUser =
    R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"1","user_name":"demo",)"
    R"("name":"Demo User","user_email":"demo@talvero.test"}})";

TEST(InformationScreensScript, OpensEveryScreenFromTheSideMenu) {
    talvero::peer::LoopbackPeer peer;
    DemoService demo{peer};
    ASSERT_TRUE(peer.start());
    demo.seedDemoAccount();
    testing_support::TestWorld world;
    testing_support::useDemoService(world, peer.baseUrl());
    world.prefs->setString("user_data", kDemoUser);
    world.prefs->setInt("HasPlayed", 1);

    auto script = platform::files::readAll(
        std::string(TALVERO_SOURCE_DIR) + "/tests/content/information_screens.script", 1u << 20);
    ASSERT_TRUE(script);
    ASSERT_TRUE(world->loadSceneNow("Menu 1"));
    world.step();
    std::ostringstream out, err;
    EXPECT_EQ(talvero::app::runScriptText(*world, *script, out, err), 0) << err.str();
}

} // namespace
