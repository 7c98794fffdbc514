// Every built screen as it opens, signed in to the demo service: no text runs out of its
// rectangle or over another text.
#include "app/Placeholders.h"
#include "app/Scenes.h"
#include "peer/DemoService.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopDevices.h"
#include "support/DemoApp.h"
#include "support/ScreenChecks.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using talvero::peer::DemoService;

// The stored record of the demo account, signed in.
constexpr const char* kSignedIn =
    R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"1",)"
    R"("user_name":"demo","name":"Demo User","user_email":"demo@talvero.test",)"
    R"("user_phone":"9800000001","file_path":"","windows":[],"doors":[]}})";

std::vector<std::string> builtScenes() {
    platform::SceneRegistry r;
    talvero::app::registerAllScenes(r);
    const auto stand = talvero::app::placeholderSceneNames(r);
    std::vector<std::string> out;
    for (const auto& n : r.names())
        if (std::find(stand.begin(), stand.end(), n) == stand.end())
            out.push_back(n);
    return out;
}

class ScreenFits : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        demo.seedDemoAccount();
        testing_support::useDemoService(world, peer.baseUrl(), folder.path());
        world.prefs->setString("user_data", kSignedIn);
        world.prefs->setInt("HasPlayed", 1); // no first-run overlay over the customisers
    }

    talvero::peer::LoopbackPeer peer;
    DemoService demo{peer};
    testing_support::TempFolder folder;
    testing_support::TestWorld world{1080, 1920};
};

TEST_P(ScreenFits, TextsKeepToTheirPlaces) {
    ASSERT_TRUE(world->loadSceneNow(GetParam()));
    world.runFor(2.5); // replies handled, fades and slides done
    if (world->sceneName() != GetParam())
        GTEST_SKIP() << GetParam() << " moves on to " << world->sceneName();
    EXPECT_TRUE(testing_support::textsFit(*world));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenFits, ::testing::ValuesIn(builtScenes()),
                         [](const auto& info) {
                             std::string n;
                             for (char c : info.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

} // namespace
