// The door customisers of the house's rooms walked by runner scripts from the home menu, through
// the door menus, to saved and shared designs, against the loopback service.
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
#include "support/CaptureChecks.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The stored login that SetUp puts in the preferences. Its user_id, 42, must come back in the
// upload's header.
constexpr const char* kSignedIn =
    R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";
// SetUp passes the same seed to the web services. Seed and string have to change together, or the
// byte comparison in expectUpload fails.
const std::string kBoundary = "9i2ObQRkdoEBlAkb3LDs1UwNFWJmRUtq5NKIB9LO"; // seed 7

using testing_support::differingPixels;
using testing_support::fileLines;

// The app with every scene, signed in, on desktop devices in a fresh folder, talking to the peer.
class InternalDoorScript : public ::testing::Test {
protected:
    // The order counts: the peer starts first because the settings need its address, and the
    // settings are in place before the web services are installed.
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        talvero::services::installWebServices(*world);
        talvero::services::webServices().setBoundarySeed(7);
        platform::installDesktopDevices(*world, folder.path());
        // Set after the desktop devices so that the recording sheet is the one in use when the
        // script taps share.
        world->services().set<platform::ShareSheet>(share);
        talvero::app::registerAllScenes(world->sceneRegistry());
        world.prefs->setString(talvero::services::userDataKey, kSignedIn);
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
    }

    // Runs a script, then lets the world go on until the peer has a request and no outside work is
    // pending. A failed ASSERT leaves just this helper, so the test goes on to its own checks.
    void run(const std::string& script) {
        std::ostringstream out, err;
        ASSERT_EQ(talvero::app::runScriptText(*world, script, out, err), 0) << err.str();
        // Both conditions are needed: no work may be pending simply because the upload has not
        // begun, and a recorded request may still have its reply on the way. The 1200 bounds the
        // wait if no request comes.
        world.runUntil([&] { return !peer.requests().empty() && !world->outsideWorkPending(); },
                       1200);
    }

    // The one upload, checked by the byte: the multipart body carries the saved picture.
    void expectUpload(const std::string& name, const std::string& record) {
        // Exactly one request is required, which also proves that the walk through the menus sent
        // none and that saving did not upload twice.
        const auto requests = peer.requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& q = requests[0];
        EXPECT_EQ(q.path, "/apitalvero/services/user_file_submission");
        EXPECT_EQ(q.header("user_id"), "42");
        EXPECT_EQ(q.header("category_type"), "1");
        EXPECT_EQ(q.header("file_name"), name);
        EXPECT_EQ(q.header("customised_data"), record);
        EXPECT_EQ(q.header("Content-Type"), "multipart/form-data; boundary=\"" + kBoundary + "\"");
        ASSERT_EQ(q.parts.size(), 1u);
        // The part's file name is the path of the picture on disk, so the test can read the same
        // file back and build the expected body from it.
        const std::string path = q.parts[0].fileName;
        const auto png = platform::files::readAll(path);
        ASSERT_TRUE(png && !png->empty()) << path;
        // The expected body opens with a line break before the first boundary and closes with the
        // boundary followed by two dashes. Comparing it whole also catches a changed header order
        // or a picture cut short.
        EXPECT_EQ(q.body, "\r\n--" + kBoundary +
                              "\r\nContent-Disposition: form-data; name=\"userfile\"; filename=\"" +
                              path + "\"\r\nContent-Type: image/png\r\n\r\n" + *png + "\r\n--" +
                              kBoundary + "--\r\n");
    }

    // The peer is declared first and so destroyed last, after the world that sends requests to it.
    talvero::peer::LoopbackPeer peer;
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    // Shared with the world's services, so the test can still read the recorded shares after the
    // script has run.
    std::shared_ptr<testing_support::RecordingShareSheet> share =
        std::make_shared<testing_support::RecordingShareSheet>();
};

TEST_F(InternalDoorScript, UpvcKitchenCasementDoorThroughEveryStepToASavedAndSharedDesign) {
    // Two pictures of the same view, one with the dark oak finish and one with white pristine, so
    // that a difference between them comes from the texture.
    const std::string before = folder.file("before.png"), after = folder.file("after.png");
    run(fmt::format(R"script(load Menu 1
wait 3
tap onCustomiseClicked
wait 1
tap onDoorCustomiseSelected
wait 1
tap onUPVCCustomiseSelected
wait 3
expect scene Live_MenuSelDoor
tap onKitchenDoorClicked
wait 4
expect scene New_AllComplete Customise DoorsEnv
expect text headerText Select Wall Color
tap OnColor3Clicked
tap _forwardFromColorPanel
expect text headerText Select Door
tap onCasementDoorClicked
tap oncasement2Clicked
expect active _CasementDoor2 yes
tap _forwardFromWindowSelPanel
expect text headerText Select Texture
tap onDarkOakClicked
wait 1
capture {}
tap onWhitePristineClicked
wait 1
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
tap onScrollClicked
tap onScroll3Clicked
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap onDoubleGlassClicked
tap _forwardFromGlassPanel
expect text headerText Select Trims
tap onPencilTrimClidked
tap _forwardFromTrimPanel
expect text headerText Select Mesh
tap onPleatedMeshClicked
tap _forwardFromMeshPanel
expect text headerText Select Grills/Bars
tap onSingleGeorgianClicked
tap _forwardFromBarPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
expect active savePanelPopUp yes
type customisedDoorNameInput Kitchen door
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                    before, after));
    // The finish is on the door: the two captures differ.
    EXPECT_GT(differingPixels(before, after), 1000);
    // The record keeps the last choice of each step: Casement2 and WhitePristine, with no trace of
    // the dark oak tried before. The wall colour is not part of it and shows up in the analytics
    // alone.
    expectUpload("Kitchen door",
                 R"({"environment":"KITCHEN","window":"Casement2","texture":"WhitePristine",)"
                 R"("handle":"Scroll","trims":"Pencil","glass":"Double","mesh":"Pleated",)"
                 R"("bars":"SingleBar"})");
    EXPECT_EQ(share->shares.size(), 1u);

    const std::string n = R"("name":"Customized_Door_Kitchen")";
    // Doubled braces come out of fmt as single ones. For WallColor and Pink the line is
    // {"kind":"custom","name":"Customized_Door_Kitchen","values":{"WallColor":"Pink"}}.
    auto custom = [&](const char* key, const char* value) {
        return fmt::format(R"({{"kind":"custom",{},"values":{{"{}":"{}"}}}})", n, key, value);
    };
    // The whole list is compared, so order and repeats count. Each step gives one event with its
    // final choice: dark oak was tapped too, but just WhitePristine is logged.
    EXPECT_EQ(fileLines(folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + n + R"(,"values":{}})",
                  custom("WallColor", "Pink"),
                  custom("DoorType", "Casement2"),
                  custom("TextureType", "WhitePristine"),
                  custom("HandleType", "Scroll"),
                  custom("GlassType", "Double"),
                  custom("TrimsType", "Pencil"),
                  custom("MeshType", "Pleated"),
                  custom("GrillType", "SingleBar"),
                  R"({"kind":"level_complete",)" + n + R"(,"values":{}})",
              }));
}

// An internal door takes a shorter route: after the texture the customiser goes straight to the
// success panel, with no handle, glass, trim, mesh or grill step.
TEST_F(InternalDoorScript, AluminiumBedroomInternalDoorToASavedDesign) {
    run(R"script(load Menu 1
wait 3
tap onCustomiseClicked
wait 1
tap onDoorCustomiseSelected
wait 1
tap onAluminumCustomiseSelected
wait 3
expect scene Live_MenuSelDoor_AL
tap onBedRoomDoorClicked
wait 4
expect scene New_AllComplete Customise DoorsEnv
expect active stepsManagerInternal_AL yes
tap _forwardFromColorPanel
expect text headerText Select Door
tap onInternalClicked
tap oninternal2Clicked
expect active _InternalKitchenDoor2 yes
tap _forwardFromWindowSelPanel
expect text headerText Select Texture
tap onWhiteOakClicked
tap _forwardFromInternalTextureSelPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
type customisedDoorNameInput Bedroom door
tap onSavePanelPopupClicked
wait 2
)script");
    // The steps this route leaves out stay in the record as empty strings; the keys themselves are
    // still sent.
    expectUpload("Bedroom door",
                 R"({"environment":"BEDROOM","window":"Internal 2","texture":"WhiteOak",)"
                 R"("handle":"","trims":"","glass":"","mesh":"","bars":""})");
    const std::string room = R"("name":"Customized_Door_Bedroom")";
    const std::string door = R"("name":"Customized_Door_Internal2")";
    // The event name changes on the way: the room's name serves up to the wall colour, the door's
    // name from the door choice on. No colour was tapped, so the default White is logged. Unlike
    // the kitchen walk, level_complete comes before the texture event here.
    EXPECT_EQ(fileLines(folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + room + R"(,"values":{}})",
                  R"({"kind":"custom",)" + room + R"(,"values":{"WallColor":"White"}})",
                  R"({"kind":"custom",)" + door + R"(,"values":{"DoorType":"Internal 2"}})",
                  R"({"kind":"level_complete",)" + door + R"(,"values":{}})",
                  R"({"kind":"custom",)" + door + R"(,"values":{"TextureType":"WhiteOak"}})",
              }));
}

} // namespace
