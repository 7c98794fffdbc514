// The uPVC live door customiser walked by a runner script from the door menu, in front of the
// desktop camera reading FFmpeg's test pattern, to a photo, every step, a saved design and a
// share, against the loopback service.
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/DesktopDevices.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/Files.h"
#include "platform/render/Png.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "shell/onBoarding.h"
#include "support/CaptureChecks.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSignedIn =
    R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";

using testing_support::differingPixels;
using testing_support::fileLines;

TEST(LiveDoorScript, TestPatternThenAPhotoBehindTheDoorThroughEveryStepToSaveAndShare) {
    talvero::peer::LoopbackPeer peer;
    ASSERT_TRUE(peer.start());
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    testing_support::useDummySettings(peer.baseUrl());
    talvero::services::installWebServices(*world);
    platform::installDesktopDevices(*world, folder.path());
    world->services().set<platform::CameraDevices>(std::make_shared<platform::DesktopCameras>(
        *world, "lavfi:testsrc2=size=1080x1920:rate=30"));
    auto share = std::make_shared<testing_support::RecordingShareSheet>();
    world->services().set<platform::ShareSheet>(share);
    talvero::app::registerAllScenes(world->sceneRegistry());
    world.prefs->setString(talvero::services::userDataKey, kSignedIn);
    world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);

    // A photo of one flat colour.
    std::vector<uint8_t> px(64 * 64 * 3, 0);
    for (size_t i = 0; i < px.size(); i += 3) {
        px[i] = 40;
        px[i + 1] = 160;
        px[i + 2] = 90;
    }
    const auto png = platform::render::encodePng(px.data(), 64, 64, 3);
    const std::string photo = folder.file("garden.png");
    ASSERT_TRUE(platform::files::writeAll(photo, std::string(png.begin(), png.end())));

    const std::string camera = folder.file("camera.png"), picked = folder.file("photo.png");
    const std::string before = folder.file("before.png"), after = folder.file("after.png");
    const std::string script = fmt::format(R"script(load Live_MenuSelDoor
wait 3
tap onLiveViewClicked
wait 4
expect scene NewLiveViewSelectionDoorPelvar
expect text headerText Select Door
expect active webCameraPlane yes
tap onSlidingWindowClicked
tap onsliding2Clicked
expect active _liftAndSlideDoor2 yes
expect active _CasementDoor1 no
wait 1
capture {}
pick {}
tap OnPressShowPicker
wait 1
expect active webCameraPlane no
expect active imgPlane yes
capture {}
tap _forwardFromWindowSelPanel
expect text headerText Select Texture
tap onLightOakClicked
wait 1
capture {}
tap onMahagonyClicked
wait 1
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
tap onDSCClicked
tap onDSC2Clicked
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap onDoubleGlassClicked
tap _forwardFromGlassPanel
expect text headerText Select Trims
tap onLTrimClicked
tap _forwardFromTrimPanel
expect text headerText Select Mesh
tap onPleatedMeshClicked
tap _forwardFromMeshPanel
expect text headerText Select Grills/Bars
tap onDoubleGeorgianClicked
tap _forwardFromBarPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
expect active savePanelPopUp yes
type customisedDoorNameInput Patio door
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           camera, photo, picked, before, after);
    std::ostringstream out, err;
    ASSERT_EQ(talvero::app::runScriptText(*world, script, out, err), 0) << err.str();
    world.runUntil([&] { return !peer.requests().empty() && !world->outsideWorkPending(); }, 1200);

    // The moving pattern and the photo differ behind the door; the finish is on the door.
    EXPECT_GT(differingPixels(camera, picked), 1000);
    EXPECT_GT(differingPixels(before, after), 1000);

    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& q = requests[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.path, "/apitalvero/services/user_file_submission");
    const auto names = q.headerNames();
    size_t at = 0;
    for (const char* h : {"Authorization", "X-API-KEY", "user_id", "category_type", "file_name",
                          "customised_data"}) {
        auto it = std::find(names.begin() + long(at), names.end(), h);
        ASSERT_NE(it, names.end()) << h;
        at = size_t(it - names.begin());
    }
    EXPECT_EQ(q.header("user_id"), "42");
    EXPECT_EQ(q.header("category_type"), "1");
    EXPECT_EQ(q.header("file_name"), "Patio door");
    EXPECT_EQ(q.header("customised_data"),
              R"({"environment":"LIVE VIEW","window":"L&SD2","texture":"Mahagony",)"
              R"("handle":"DSC","trims":"L-Trim","glass":"Double","mesh":"Pleated",)"
              R"("bars":"DoubleBar"})");
    ASSERT_EQ(q.parts.size(), 1u);
    const std::string file = q.parts[0].fileName;
    const auto saved = platform::files::readAll(file);
    ASSERT_TRUE(saved.has_value()) << file;
    const std::string type = q.header("Content-Type");
    const std::string marker = "boundary=\"";
    const size_t from = type.find(marker);
    ASSERT_NE(from, std::string::npos) << type;
    const std::string boundary =
        type.substr(from + marker.size(), type.size() - from - marker.size() - 1);
    EXPECT_EQ(q.body, "\r\n--" + boundary +
                          "\r\nContent-Disposition: form-data; name=\"userfile\"; filename=\"" +
                          file + "\"\r\nContent-Type: image/png\r\n\r\n" + *saved + "\r\n--" +
                          boundary + "--\r\n");
    ASSERT_EQ(share->shares.size(), 1u);
    EXPECT_EQ(share->shares[0].mimeType, "image/png");

    const std::string n = R"("name":"Customized_Door_Live View")";
    EXPECT_EQ(fileLines(folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + n + R"(,"values":{}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"DoorType":"L&SD2"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TextureType":"Mahagony"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"HandleType":"DSC"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"GlassType":"Double"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TrimsType":"L-Trim"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"MeshType":"Pleated"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"GrillsType":"DoubleBar"}})",
                  R"({"kind":"level_complete",)" + n + R"(,"values":{}})",
              }));
}

} // namespace
