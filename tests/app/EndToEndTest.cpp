// The app as a user meets it: the real scenes on the simulated clock, driven by a runner script,
// talking to the demo service over loopback HTTP.
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "peer/DemoService.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopDevices.h"
#include "platform/io/Files.h"
#include "platform/render/ImageDecode.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "shell/Statics_NonDestructables.h"
#include "support/DemoApp.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using talvero::peer::DemoService;

class EndToEndTest : public ::testing::Test {
protected:
    // The peer has to be running before its base URL is handed to the app. The temp folder goes in
    // as the app's data folder, so tests do not share saved state.
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        demo.seedDemoAccount();
        testing_support::useDemoService(world, peer.baseUrl(), folder.path());
    }

    // Returns the runner's exit code, 0 when the script went through. Both streams belong to the
    // fixture, so a failed assertion can print what the script reported.
    int run(const std::string& script) {
        return talvero::app::runScriptText(*world, script, out, err);
    }

    // Collects the text of the log lines at Error level, so a test can require that a walk logged
    // none and show the first one if it did.
    std::vector<std::string> errorLines() const {
        std::vector<std::string> lines;
        for (const auto& l : world.log.lines())
            if (l.level == platform::log::Level::Error)
                lines.push_back(l.text);
        return lines;
    }

    // Declaration order matters: demo is built on peer, and members are destroyed in reverse, so
    // the world goes first and the peer it talks to goes last.
    talvero::peer::LoopbackPeer peer;
    DemoService demo{peer};
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    std::ostringstream out, err;
};

TEST_F(EndToEndTest, DemoAccountLogsInAndSeesItsSavedDesigns) {
    const std::string capture = folder.file("profile.png");
    // The five placeholders are filled in order: email and password to type, then the name and
    // email the profile must show, then the capture path. The waits after taps give the loopback
    // replies time to arrive and the next scene time to load.
    const std::string script = fmt::format(R"script(# the start-up path, then the login screen
expect scene Splash
wait 7
expect scene Login-SignUp4
wait 3
type loginEmail {}
type loginPassword {}
tap onLoginClicked
wait 2
expect scene Menu 1
tap onAccountClicked
wait 2
expect scene MyProfile
expect text userNameInput {}
expect text emailText {}
expect text myWindowText My Windows (2)
expect text myDoorText My Doors (1)
expect active nonCustomizedWindowPanel no
wait 1
# newest first, each with its picture in place of the loader
expect text "customizedWindowPanel 0/ProductText" Kitchen sliding
expect text "customizedWindowPanel 1/ProductText" Living room casement
expect text "customizedDoorPanel 0/ProductText" Balcony door
expect active "customizedWindowPanel 0/Loading Round Wait (7)" no
expect active "customizedWindowPanel 1/Loading Round Wait (7)" no
expect active "customizedDoorPanel 0/Loading Round Wait (7)" no
capture {}
)script",
                                           DemoService::demoEmail, DemoService::demoPassword,
                                           DemoService::demoName, DemoService::demoEmail, capture);
    // The scene is loaded and stepped once by hand because the script's first line already expects
    // Splash, before it waits for anything.
    ASSERT_TRUE(world->loadSceneNow("Splash"));
    world.step();
    ASSERT_EQ(run(script), 0) << err.str() << out.str();

    // Signed in for the next start, with the designs the service keeps.
    auto stored =
        talvero::services::userFromUserData(world.prefs->getString(talvero::services::userDataKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userdetail.user_email, DemoService::demoEmail);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errorLines().empty()) << errorLines().front();

    ASSERT_TRUE(std::filesystem::is_regular_file(capture));
    std::ifstream file(capture, std::ios::binary);
    // The buffer starts as eight zero bytes, so a file shorter than the signature leaves zeros
    // behind and fails the comparison.
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    const auto decoded = platform::render::decodeImageFile(capture);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.image.width, 1080);
    EXPECT_EQ(decoded.image.height, 1920);
}

TEST_F(EndToEndTest, WrongPasswordKeepsTheLoginScreenWithTheServiceMessage) {
    const std::string script = fmt::format(R"(load Login-SignUp4
type loginEmail {}
type loginPassword wrong-pass
tap onLoginClicked
wait 2
expect scene Login-SignUp4
expect active loginerrorPanel yes
expect text errormessage Invalid username or password
)",
                                           DemoService::demoEmail);
    ASSERT_EQ(run(script), 0) << err.str() << out.str();
    // The first test finds the signed-in user under this key; a refused login must leave it unset,
    // or the next start would count as signed in.
    EXPECT_FALSE(world.prefs->hasKey(talvero::services::userDataKey));
}

// The headless demo of scripts/run, its captures sent to a temp folder.
TEST_F(EndToEndTest, HeadlessDemoScriptRunsThrough) {
    auto text = platform::files::readAll(std::string(TALVERO_SOURCE_DIR) + "/scripts/demo.script",
                                         1u << 20);
    ASSERT_TRUE(text);
    std::string script = *text;
    const std::string from = "capture build/demo/", to = "capture " + folder.path() + "/";
    int captures = 0;
    // Each search resumes after the text just inserted, so a replacement is not scanned again and
    // the loop ends even if the new path contained the old one.
    for (auto at = script.find(from); at != std::string::npos; at = script.find(from, at)) {
        script.replace(at, from.size(), to);
        at += to.size();
        ++captures;
    }
    // Guards the rewrite itself: if the script named its captures differently, nothing would be
    // replaced and the counts below could agree at zero.
    ASSERT_GE(captures, 6);
    ASSERT_TRUE(world->loadSceneNow("Splash"));
    world.step();
    ASSERT_EQ(run(script), 0) << err.str() << out.str();
    int written = 0;
    // The app keeps its own files in this folder too, so just the .png entries are counted, each
    // adding 1. Two captures under one name would leave fewer files than captures and fail.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        written += entry.path().extension() == ".png";
    EXPECT_EQ(written, captures);
    EXPECT_EQ(world->sceneName(), "MyProfile");
}

} // namespace
