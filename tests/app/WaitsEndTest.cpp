// Every built screen against a service that is down or refuses every request, signed in or not,
// or that answers but never sends a picture: once the requests are over no loader is left on
// screen.
#include "app/Placeholders.h"
#include "app/Scenes.h"
#include "peer/DemoService.h"
#include "peer/LoopbackPeer.h"
#include "support/DemoApp.h"
#include "support/ScreenChecks.h"
#include "support/ShortPictureTimeout.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace peer = talvero::peer;

// The adjacent raw literals join into one JSON object, which SetUp stores under user_data for the
// modes that are signed in.
constexpr const char* kSignedIn =
    R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"1",)"
    R"("user_name":"demo","name":"Demo User","user_email":"demo@talvero.test",)"
    R"("user_phone":"9800000001","file_path":"","windows":[],"doors":[]}})";

// Takes the names of all registered scenes minus the placeholders, so a newly built scene joins
// the test without an edit here. It uses a registry of its own because the list is needed before a
// fixture exists.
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

// The order matters: the values index the name tables in PrintTo and caseName, so a new one needs
// an entry in both and in the instantiation.
enum class Service { Down, Refusing, DownSignedOut, PicturesNeverSent };

void PrintTo(Service s, std::ostream* os) {
    static const char* const kNames[] = {"down", "refusing", "down, signed out",
                                         "pictures never sent"};
    *os << kNames[int(s)];
}

class WaitsEnd : public ::testing::TestWithParam<std::tuple<std::string, Service>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.start());
        service.setHandler([](const peer::RecordedRequest&) -> std::optional<peer::Reply> {
            return peer::Reply::httpError(503);
        });
        // The address is read while the peer still runs. The two down modes stop it afterwards, so
        // the app is pointed at a port where nothing answers any more.
        const std::string baseUrl = service.baseUrl();
        const Service mode = std::get<Service>(GetParam());
        if (mode == Service::PicturesNeverSent) {
            // The demo account's designs and the content screens all name pictures.
            demo.emplace(service);
            demo->seedDemoAccount();
            // Only paths with /pictures/ go unanswered; the demo service still replies to the
            // rest, so screens get their lists and then wait for pictures.
            service.setFault("/pictures/", peer::Reply::silent());
        } else if (mode != Service::Refusing) {
            service.stop();
        }
        testing_support::useDemoService(world, baseUrl, folder.path());
        if (mode != Service::DownSignedOut)
            world.prefs->setString("user_data", kSignedIn);
        world.prefs->setInt("HasPlayed", 1);
    }

    testing_support::ShortPictureTimeout pictureTimeout;
    // Made once the peer runs; outlives the peer, whose handler calls it.
    std::optional<peer::DemoService> demo;
    peer::LoopbackPeer service;
    testing_support::TempFolder folder;
    // Declared last, so it is destroyed first, while the peer and the folder it was pointed at
    // still exist.
    testing_support::TestWorld world{1080, 1920};
};

TEST_P(WaitsEnd, NoLoaderOutlivesItsRequests) {
    const std::string& scene = std::get<std::string>(GetParam());
    ASSERT_TRUE(world->loadSceneNow(scene));
    // Running time on both sides of settle leaves room for requests that start after a delay and
    // for screen changes that follow the last answer.
    world.runFor(2.5);
    testing_support::settle(world, 1200);
    world.runFor(1);
    // The label check would describe another scene here, so the case is skipped instead of counted
    // as passed.
    if (world->sceneName() != scene)
        GTEST_SKIP() << scene << " moves on to " << world->sceneName();
    // Comparing with an empty list makes a failure print the labels that are still showing.
    for (const char* wait : {"Loading...", "Please wait..."})
        EXPECT_EQ(testing_support::labelsShowing(*world, wait), std::vector<std::string>{}) << wait;
}

// GoogleTest names have to be unique and made of letters, digits and underscores, so "Menu 1" with
// Service::Down becomes "Menu_1_down". The cast is needed because isalnum is undefined for
// negative char values.
std::string caseName(const ::testing::TestParamInfo<WaitsEnd::ParamType>& info) {
    static const char* const kSuffix[] = {"_down", "_refusing", "_downSignedOut",
                                          "_picturesNeverSent"};
    std::string n;
    for (char c : std::get<std::string>(info.param))
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n + kSuffix[int(std::get<Service>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Scenes, WaitsEnd,
                         ::testing::Combine(::testing::ValuesIn(builtScenes()),
                                            ::testing::Values(Service::Down, Service::Refusing,
                                                              Service::DownSignedOut,
                                                              Service::PicturesNeverSent)),
                         caseName);

} // namespace
