// Every built screen as it opens, signed in to the demo service: no text runs out of its
// rectangle or over another text, and every text reads clearly against what is behind it.
#include "app/Placeholders.h"
#include "app/Scenes.h"
#include "peer/DemoService.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopDevices.h"
#include "platform/ui/Builder.h"
#include "support/DemoApp.h"
#include "support/ScreenChecks.h"
#include "support/TableRows.h"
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
        // The peer has to listen before its base URL is handed to the app, and the demo account is
        // seeded before any scene can ask for it.
        ASSERT_TRUE(peer.start());
        demo.seedDemoAccount();
        testing_support::useDemoService(world, peer.baseUrl(), folder.path());
        world.prefs->setString("user_data", kSignedIn);
        world.prefs->setInt("HasPlayed", 1); // no first-run overlay over the customisers
    }

    // The demo service is built on the peer and the world talks to both, so they are declared in
    // that order and destroyed in reverse.
    talvero::peer::LoopbackPeer peer;
    DemoService demo{peer};
    testing_support::TempFolder folder;
    // A portrait screen of 1080 by 1920; whether a text fits is judged at this size only.
    testing_support::TestWorld world{1080, 1920};
};

TEST_P(ScreenFits, TextsKeepToTheirPlaces) {
    ASSERT_TRUE(world->loadSceneNow(GetParam()));
    world.runFor(2.5); // replies handled, fades and slides done
    // Some scenes lead on to another by themselves. By now the world would show that other scene,
    // so the test is skipped instead of reporting its result under the wrong name.
    if (world->sceneName() != GetParam())
        GTEST_SKIP() << GetParam() << " moves on to " << world->sceneName();
    EXPECT_TRUE(testing_support::textsFit(*world));
}

TEST_P(ScreenFits, TextsStandOutFromWhatIsBehindThem) {
    ASSERT_TRUE(world->loadSceneNow(GetParam()));
    world.runFor(2.5);
    if (world->sceneName() != GetParam())
        GTEST_SKIP() << GetParam() << " moves on to " << world->sceneName();
    // Text colours the check is told to accept as given, each with its reason. The white label is
    // tied to one background colour, so white text elsewhere is still judged; the other entries
    // name no background.
    static const std::vector<testing_support::GivenColour> given{
        {platform::Color::rgba8(124, 124, 124), std::nullopt, "the bottom bar's idle tab labels"},
        {platform::Color::white(), platform::Color::rgba8(219, 68, 55),
         "the sign-in provider's own button colour"},
        {platform::Color::rgba8(147, 149, 149), std::nullopt, "a family button's idle label"},
        {platform::Color::rgba8(27, 138, 200), std::nullopt, "a family button's chosen label"},
    };
    EXPECT_TRUE(testing_support::textsContrast(*world, given));
}

using testing_support::PrintTo;

// The check itself, on a card of known colours: what it must catch and what it must let by.
struct ContrastCase {
    // A text colour over a white card with a veil between, and whether the check should find the
    // text readable. The label names the test.
    const char* label;
    platform::Color text;
    platform::Color veil; // a translucent layer between the card and the text
    bool readable;
};

class ContrastCheck : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastCheck, JudgesTheTextAgainstTheColoursBehindIt) {
    // Each element is the child of the one before, card, veil, caption, so the veil lies over the
    // card and under the text. The check has to take both layers into account to judge the colour
    // behind the caption.
    testing_support::TestWorld small{540, 960};
    auto& card =
        platform::ui::panel(platform::ui::canvas(*small), "Card", platform::Color::white());
    auto& veil = platform::ui::panel(card, "Veil", GetParam().veil);
    platform::ui::label(veil, "Caption", "Caption", platform::ui::Place::centre(400, 80)).color =
        GetParam().text;
    // The world runs one step before the check, so the screen is judged after a frame and not as
    // freshly built.
    small.step();
    // The result is turned into a bool so that a failed check can be the expected outcome; passed
    // to EXPECT_TRUE it would fail the cases meant to be unreadable.
    EXPECT_EQ(bool(testing_support::textsContrast(*small)), GetParam().readable);
}

// A veil with alpha 0 leaves the card white. The dim veil is black with alpha 153/255 = 0.6, so
// the white card is left at about 255 * 0.4 = 102, a mid grey. White text stands out from that and
// dark text doesn't, the reverse of what the bare card would give. A check that ignored the veil
// would get both of those cases wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastCheck,
    ::testing::Values(
        ContrastCase{"darkOnWhite", platform::Color::rgba8(40, 40, 40), {1, 1, 1, 0}, true},
        ContrastCase{"greyOnWhite", platform::Color::rgba8(150, 150, 150), {1, 1, 1, 0}, false},
        ContrastCase{"whiteOnWhiteUnderADimVeil", platform::Color::white(),
                     platform::Color::rgba8(0, 0, 0, 153), true},
        ContrastCase{"darkUnderADimVeil", platform::Color::rgba8(40, 40, 40),
                     platform::Color::rgba8(0, 0, 0, 153), false}),
    testing_support::byLabel);

// Each built scene runs through both tests of the fixture, the one for fit and the one for
// contrast.
INSTANTIATE_TEST_SUITE_P(Scenes, ScreenFits, ::testing::ValuesIn(builtScenes()),
                         [](const auto& info) {
                             // Scene names hold spaces and hyphens, which GoogleTest doesn't allow
                             // in test names, so Login-SignUp4 becomes Login_SignUp4.
                             std::string n;
                             for (char c : info.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

} // namespace
