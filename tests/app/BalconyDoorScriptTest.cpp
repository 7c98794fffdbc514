// The uPVC and aluminium balcony door customisers walked by a runner script from the door menu to a
// saved and shared design, against the loopback service.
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
#include "support/UploadChecks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Has the shape of a login reply and is stored as the saved user, so the app starts signed in
// without sending a login request.
constexpr const char* kSignedIn =
    R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";

using testing_support::differingPixels;
using testing_support::fileLines;

// The app against the loopback service, signed in, past the first-run overlay.
struct ScriptApp {
    // The order matters. The peer must be running before its address goes into the settings, and
    // the settings must be in place before the web services are installed. The recording share
    // sheet is set after the desktop devices so that it is the one in effect.
    ScriptApp() {
        EXPECT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        talvero::services::installWebServices(*world);
        platform::installDesktopDevices(*world, folder.path());
        world->services().set<platform::ShareSheet>(share);
        talvero::app::registerAllScenes(world->sceneRegistry());
        world.prefs->setString(talvero::services::userDataKey, kSignedIn);
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
    }
    // Runs the script to its end, then keeps the world going until the upload is over. The
    // assertion leaves only this function, so after a failed script the caller's checks still run
    // and may fail too; the script's error text is the one to read first.
    void run(const std::string& script) {
        std::ostringstream out, err;
        ASSERT_EQ(talvero::app::runScriptText(*world, script, out, err), 0) << err.str();
        // Both conditions are needed: before the upload starts no work may be pending yet, and
        // once the request has arrived its answer may still be on the way.
        world.runUntil([&] { return !peer.requests().empty() && !world->outsideWorkPending(); },
                       1200);
    }

    // Members are destroyed in reverse order, so the world goes before the folder and the peer it
    // works with. Keep the world declared after them.
    talvero::peer::LoopbackPeer peer;
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    // Shared with the world's services, so the test can read what was recorded after the run.
    std::shared_ptr<testing_support::RecordingShareSheet> share =
        std::make_shared<testing_support::RecordingShareSheet>();
};

// One upload of a door design: the six headers in their order, category "1", the record, and
// the body byte for byte with the saved picture; then one share of a PNG.
void checkUploadAndShare(const ScriptApp& app, const std::string& name, const std::string& record) {
    testing_support::expectDesignUpload(app.peer.requests(), "1", name, record);
    // Stops here if nothing was shared, since the next line reads the first entry.
    ASSERT_EQ(app.share->shares.size(), 1u);
    EXPECT_EQ(app.share->shares[0].mimeType, "image/png");
}

using testing_support::eventLines;

// Each panel is left by its own forward tap, and the header expected next proves that the
// following panel is open before anything in it is tapped.
TEST(BalconyDoorScript, DoorMenuToASavedAndSharedSlideAndFoldDesign) {
    ScriptApp app;
    // These fill the two capture placeholders in order: before.png shows light oak and after.png
    // shows mahogany, with nothing else tapped in between.
    const std::string before = app.folder.file("before.png"), after = app.folder.file("after.png");
    // The text passes through fmt, so the only braces allowed in it are the two placeholders; a
    // literal brace would have to be doubled.
    const std::string script = fmt::format(R"script(load Live_MenuSelDoor
wait 3
tap onBalconyClicked
wait 4
expect scene New_AllComplete CustomisePelvarDoor
expect text headerText Select Wall Color
tap OnColor3Clicked
tap _forwardFromColorPanel
expect text headerText Select Door
tap onCombinationClicked
tap oncomb2Clicked
expect active _SlideFoldDoor2 yes
expect active _casementDoor1 no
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
tap onBiFoldClicked
tap onBiFold1Clicked
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap onDoubleGlassClicked
tap _forwardFromGlassPanel
expect text headerText Select Trims
tap onQuadrantClicked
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
type customisedDoorNameInput Balcony doors
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           before, after);
    app.run(script);

    // The finish is on the door: the two captures differ.
    EXPECT_GT(differingPixels(before, after), 1000);
    // The record keeps the last choice of each step, so the texture is Mahagony although light oak
    // was tapped first. Other taps map to short codes: oncomb2Clicked gives S&FD2 and
    // onSingleGeorgianClicked gives SingleBar. The strings are compared exactly, so their spelling
    // and case are part of the format.
    checkUploadAndShare(app, "Balcony doors",
                        R"({"environment":"BALCONY","window":"S&FD2","texture":"Mahagony",)"
                        R"("handle":"BiFold","trims":"Quadrant","glass":"Double","mesh":"Pleated",)"
                        R"("bars":"SingleBar"})");
    // The whole file is compared, so an additional event would fail the test. The event repeats
    // the record's codes under its own keys: handle becomes HandleType and bars becomes
    // GrillsType.
    EXPECT_EQ(fileLines(app.folder.file("analytics.jsonl")),
              eventLines("Customized_Door_Balcony", {{"WallColor", ""},
                                                     {"DoorType", "S&FD2"},
                                                     {"TextureType", "Mahagony"},
                                                     {"HandleType", "BiFold"},
                                                     {"GlassType", "Double"},
                                                     {"TrimsType", "Quadrant"},
                                                     {"MeshType", "Pleated"},
                                                     {"GrillsType", "SingleBar"}}));
}

// The aluminium customiser from its menu through its six steps; its record leaves trims and
// bars empty.
TEST(BalconyDoorScript, AluminiumDoorMenuToASavedAndSharedLiftAndSlideDesign) {
    ScriptApp app;
    const std::string before = app.folder.file("before.png"), after = app.folder.file("after.png");
    // Object names differ from the uPVC scene even for the same choice, such as OnLightOakClicked
    // here and onLightOakClicked there, so lines cannot be copied between the scripts unchanged.
    // Mesh is the last step here, and its forward tap leads straight to the success header.
    const std::string script = fmt::format(R"script(load Live_MenuSelDoor_AL
wait 3
tap onBalconyClicked
wait 4
expect scene New_AllComplete_CustomiseBalconyDoor_AL
expect text headerText Select Wall Color
tap OnColor6Clicked
tap _forwardFromColorPanel
expect text headerText Select Door
tap OnLiftSlideDoorClicked
tap LiftAndSlide2
expect active _liftSlideDoor2 yes
expect active _casementDoor1 no
tap _forwardFromWindowSelPanel
expect text headerText Select Texture
tap OnLightOakClicked
wait 1
capture {}
tap OnDiamondGreyClicked
wait 1
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
tap LiftAndSlideHandleClicked
tap LS_TitaniumHandleClick
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap onDoubleGlassClicked
tap _forwardFromGlassPanel
expect text headerText Select Mesh
tap onPleatedMeshClicked
tap _forwardFromMeshPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
expect active savePanelPopUp yes
type customisedDoorNameInput Patio doors
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           before, after);
    app.run(script);

    // The texture is the only choice changed between the captures. Requiring more than 1000
    // differing pixels keeps a few stray ones from passing as a new finish.
    EXPECT_GT(differingPixels(before, after), 1000);
    // The door code carries the variant number and the handle code does not: LiftAndSlide2 gives
    // L&SD2, while the handle is plain L&SD. The environment is written "Balcony" here but
    // "BALCONY" in the uPVC record, so the two expectations cannot share one string.
    checkUploadAndShare(app, "Patio doors",
                        R"({"environment":"Balcony","window":"L&SD2","texture":"DiamondGrey",)"
                        R"("handle":"L&SD","trims":"","glass":"Double","mesh":"Pleated",)"
                        R"("bars":""})");
    // Unlike the record, which keeps empty trims and bars, the event leaves out TrimsType and
    // GrillsType altogether. The AL_ prefix separates it from the uPVC event.
    EXPECT_EQ(fileLines(app.folder.file("analytics.jsonl")),
              eventLines("AL_Customized_Door_Balcony", {{"WallColor", ""},
                                                        {"DoorType", "L&SD2"},
                                                        {"TextureType", "DiamondGrey"},
                                                        {"HandleType", "L&SD"},
                                                        {"GlassType", "Double"},
                                                        {"MeshType", "Pleated"}}));
}

} // namespace
