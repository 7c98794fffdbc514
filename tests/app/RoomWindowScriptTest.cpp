// The uPVC room window customiser walked by a runner script from the home menu to a saved and
// shared design, against the loopback service.
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopDevices.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/Files.h"
#include "platform/render/ImageDecode.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "shell/onBoarding.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSignedIn =
    R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";

std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// Pixels that differ between two captures of the same size.
long differingPixels(const std::string& a, const std::string& b) {
    const auto x = platform::render::decodeImageFile(a);
    const auto y = platform::render::decodeImageFile(b);
    if (!x.ok() || !y.ok() || x.image.width != y.image.width || x.image.height != y.image.height)
        return -1;
    long n = 0;
    const size_t px = size_t(x.image.width) * size_t(x.image.height);
    const size_t channels = x.image.pixels.size() / px;
    for (size_t i = 0; i < px; ++i)
        for (size_t c = 0; c < std::min<size_t>(channels, 3); ++c)
            if (x.image.pixels[i * channels + c] != y.image.pixels[i * channels + c]) {
                ++n;
                break;
            }
    return n;
}

TEST(RoomWindowScript, HomeMenuToASavedAndSharedCasementDesign) {
    talvero::peer::LoopbackPeer peer;
    ASSERT_TRUE(peer.start());
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    testing_support::useDummySettings(peer.baseUrl());
    talvero::services::installWebServices(*world);
    platform::installDesktopDevices(*world, folder.path());
    auto share = std::make_shared<testing_support::RecordingShareSheet>();
    world->services().set<platform::ShareSheet>(share);
    talvero::app::registerAllScenes(world->sceneRegistry());
    world.prefs->setString(talvero::services::userDataKey, kSignedIn);
    world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);

    const std::string before = folder.file("before.png"), after = folder.file("after.png");
    const std::string script = fmt::format(R"script(load Menu 1
wait 3
tap onCustomiseClicked
wait 1
tap onWindowCustomiseSelected
wait 1
tap onUPVCCustomiseSelected
wait 3
expect scene Live_MenuSel 1
tap onBedRoomClicked
wait 4
expect scene New_AllComplete Customise 1
expect text headerText Select Wall Color
tap OnColor2Clicked
tap _forwardFromColorPanel
expect text headerText Select Window
tap onCasementWindowClicked
tap oncasement2Clicked
expect active _CasementWindow2 yes
tap _forwardFromWindowSelPanel
expect text headerText Select Texture
tap onDarkOakClicked
wait 1
capture {}
tap onWalnutClicked
wait 1
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap _forwardFromGlassPanel
expect text headerText Select Trims
tap _forwardFromTrimPanel
expect text headerText Select Mesh
tap _forwardFromMeshPanel
expect text headerText Select Grills/Bars
tap _forwardFromBarPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
expect active savePanelPopUp yes
type customisedWindowNameInput My bedroom
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           before, after);
    std::ostringstream out, err;
    ASSERT_EQ(talvero::app::runScriptText(*world, script, out, err), 0) << err.str();
    world.runUntil([&] { return !peer.requests().empty() && !world->outsideWorkPending(); }, 1200);

    // The finish is on the window: the two captures differ.
    EXPECT_GT(differingPixels(before, after), 1000);

    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/apitalvero/services/user_file_submission");
    EXPECT_EQ(requests[0].header("user_id"), "42");
    EXPECT_EQ(requests[0].header("category_type"), "0");
    EXPECT_EQ(requests[0].header("file_name"), "My bedroom");
    EXPECT_EQ(requests[0].header("customised_data"),
              R"({"environment":"BEDROOM","window":"Casement2","texture":"Walnut",)"
              R"("handle":"OFFSET","trims":"None","glass":"Single","mesh":"Name","bars":"Name"})");
    ASSERT_EQ(share->shares.size(), 1u);

    const std::string n = R"("name":"Customized_Window_Bedroom")";
    EXPECT_EQ(lines(folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + n + R"(,"values":{}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"WallColor":"Light Green"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"WindowType":"CASEMENT"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TextureType":"Walnut"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"HandleType":"OFFSET"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"GlassType":"Single"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TrimType":"None"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"MeshType":"Name"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"Grills":"Name"}})",
                  R"({"kind":"level_complete",)" + n + R"(,"values":{}})",
              }));
}

} // namespace
