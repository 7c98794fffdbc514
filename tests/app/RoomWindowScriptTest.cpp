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
#include "support/CaptureChecks.h"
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

// The user id 42 comes back as the user_id header of the upload, which expectOneUpload checks.
constexpr const char* kSignedIn =
    R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";

using testing_support::differingPixels;
using testing_support::fileLines;

// The app against the loopback service, signed in, with the scenes registered.
struct ScriptWorld {
    // The order matters: the peer has to be listening before its address goes into the settings,
    // and the settings come before the web services that use them. The recording share sheet is
    // set after the desktop devices, so that it is the one in use when a script taps Share.
    ScriptWorld() {
        EXPECT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        talvero::services::installWebServices(*world);
        platform::installDesktopDevices(*world, folder.path());
        world->services().set<platform::ShareSheet>(share);
        talvero::app::registerAllScenes(world->sceneRegistry());
        world.prefs->setString(talvero::services::userDataKey, kSignedIn);
        // Marks the first-run tour as done, so its overlay doesn't come between the script and the
        // buttons.
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
    }
    // Runs the script and waits for the upload it leads to.
    bool run(const std::string& script) {
        // A failed script is reported here with its error text, and the result is returned too, so
        // that a caller can stop before reading files the script never wrote.
        std::ostringstream out, err;
        const int rc = talvero::app::runScriptText(*world, script, out, err);
        EXPECT_EQ(rc, 0) << err.str();
        // Waiting for the request alone would not be enough, as work outside the world may still
        // be pending when the peer has recorded it. The wait is bounded, so a script that leads to
        // no upload ends here and fails later in expectOneUpload.
        world.runUntil([&] { return !peer.requests().empty() && !world->outsideWorkPending(); },
                       1200);
        return rc == 0;
    }

    // The world is declared after the peer and the folder and is therefore destroyed before them,
    // while the address and the path it was set up with are still good.
    talvero::peer::LoopbackPeer peer;
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    std::shared_ptr<testing_support::RecordingShareSheet> share =
        std::make_shared<testing_support::RecordingShareSheet>();
};

// The one design upload the walk led to, with the record saved.
void expectOneUpload(const ScriptWorld& app, const std::string& record) {
    // The size is asserted before the first element is read. That ASSERT leaves only this helper,
    // so the caller goes on to its own checks. Exactly one request also means that sharing after
    // saving must not upload the design again.
    const auto requests = app.peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/apitalvero/services/user_file_submission");
    EXPECT_EQ(requests[0].header("user_id"), "42");
    EXPECT_EQ(requests[0].header("category_type"), "0");
    EXPECT_EQ(requests[0].header("file_name"), "My bedroom");
    // The record is compared as text, so the order of its keys counts as well as the values.
    EXPECT_EQ(requests[0].header("customised_data"), record);
    // The share sheet only records, so a single entry shows that the tap on Share reached it once.
    EXPECT_EQ(app.share->shares.size(), 1u);
}

// From the home menu to the bedroom's first step.
constexpr const char* kToTheBedroom = R"(load Menu 1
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
)";

// From the final screen: saved under a name, then shared.
constexpr const char* kSaveAndShare = R"(expect text headerText Customization Successful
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
)";

TEST(RoomWindowScript, HomeMenuToASavedAndSharedCasementDesign) {
    ScriptWorld app;
    testing_support::TempFolder& folder = app.folder;
    // The two captures are taken on the same texture step with only the finish changed between
    // them, so a difference in pixels comes from the finish.
    const std::string before = folder.file("before.png"), after = folder.file("after.png");
    // The walk goes through all eight steps and ends with the save. From handles on, it taps only
    // the forward button, so the record must hold the values the customiser starts with. The four
    // placeholders take the way to the bedroom, the two capture paths and the save. The constants
    // end with a newline, so the command that follows starts on its own line.
    const std::string script = fmt::format(R"script({}expect text headerText Select Wall Color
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
{})script",
                                           kToTheBedroom, before, after, kSaveAndShare);
    // ASSERT, because the checks below read the captures and the analytics file that a failed
    // script may not have written.
    ASSERT_TRUE(app.run(script));

    // The finish is on the window: the two captures differ.
    EXPECT_GT(differingPixels(before, after), 1000);

    // Walnut was tapped after Dark Oak, so the last choice is the one saved. OFFSET, None, Single
    // and the two values Name belong to the steps passed without a choice.
    expectOneUpload(
        app, R"({"environment":"BEDROOM","window":"Casement2","texture":"Walnut",)"
             R"("handle":"OFFSET","trims":"None","glass":"Single","mesh":"Name","bars":"Name"})");

    // Every event carries the same name, so it is written once and joined into each line.
    const std::string n = R"("name":"Customized_Window_Bedroom")";
    // The whole file is compared, so an extra, missing or misplaced event fails the test. Two
    // finishes were tapped but only one TextureType line is expected, with the finish that was
    // kept. Steps passed without a choice still report their starting value, as HandleType does
    // with OFFSET.
    EXPECT_EQ(fileLines(folder.file("analytics.jsonl")),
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

// The aluminium customiser from its menu through all six steps in the bathroom, the only room
// that offers frosted glass; its record leaves trims and bars empty.
TEST(RoomWindowScript, AluminiumMenuToASavedAndSharedTiltAndTurnDesign) {
    ScriptWorld app;
    // The paths are made before the script, which has them written into its two capture commands.
    const std::string before = app.folder.file("before.png"), after = app.folder.file("after.png");
    // This walk starts at the aluminium menu instead of the home menu. It has no trim or bar step:
    // glass leads to mesh, and mesh leads to the final screen. On the mesh step a message is shown
    // instead of a choice, and the record then says None.
    const std::string script = fmt::format(R"script(load Live_MenuSel_AL
wait 3
tap onBathRoomClicked
wait 4
expect scene New_AllComplete Customise_AL
expect text headerText Select Wall Color
tap OnColor3Clicked
tap _forwardFromColorPanel
expect text headerText Select Window
tap onTiltTurnClicked
tap ontiltturn2Clicked
expect active _tiltTurnWindow2 yes
tap _forwardFromWindowSelPanel
expect text headerText Select Texture
tap OnChampagneGoldClicked
wait 1
capture {}
tap OnWalnutClicked
wait 1
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
tap StraightClicked
tap Straigh3Clicked
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap onFrostedClicked
tap _forwardFromGlassPanel
expect text headerText Select Mesh
expect active _messageMesh yes
tap _forwardFromMeshPanel
{})script",
                                           before, after, kSaveAndShare);
    ASSERT_TRUE(app.run(script));

    // Champagne Gold and Walnut must look different on the window; a choice that reached only the
    // record would leave the captures alike.
    EXPECT_GT(differingPixels(before, after), 1000);
    // The record names the model, Tilt 2, while the analytics below name the family, Tilt & Turn.
    expectOneUpload(app,
                    R"({"environment":"Bathroom","window":"Tilt 2","texture":"Walnut",)"
                    R"("handle":"Straight","trims":"","glass":"Frosted","mesh":"None","bars":""})");

    const std::string n = R"("name":"AL_Customized_Window_Bathroom")";
    // Builds one analytics line from a key and a value: GlassType and Frosted end as
    // "values":{"GlassType":"Frosted"}. The doubled braces print as single ones. The lambda holds
    // n by reference, which is fine because both live until the test ends.
    auto custom = [&n](const char* key, const char* value) {
        return fmt::format(R"({{"kind":"custom",{},"values":{{"{}":"{}"}}}})", n, key, value);
    };
    // WallColor is expected twice in a row for the one colour tapped, and the comparison is exact,
    // so a single line would fail as well. There is no TrimType or Grills line, in step with the
    // empty trims and bars of the record.
    EXPECT_EQ(fileLines(app.folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + n + R"(,"values":{}})",
                  custom("WallColor", "Light Pink"),
                  custom("WallColor", "Light Pink"),
                  custom("WindowType", "Tilt & Turn"),
                  custom("TextureType", "Walnut"),
                  custom("HandleType", "Straight"),
                  custom("GlassType", "Frosted"),
                  custom("MeshType", "None"),
                  R"({"kind":"level_complete",)" + n + R"(,"values":{}})",
              }));

    // What the upload sends is in the log, the credentials are not.
    EXPECT_TRUE(
        app.world.log.contains(" url " + app.peer.baseUrl() + "/services/user_file_submission"));
    // The text looked for stops after the first key of the record, so this checks the headers and
    // the start of the data only; the full record is checked on the request itself.
    EXPECT_TRUE(app.world.log.contains(" user_id 42 category_type 0 fileName My bedroom "
                                       "customized data {\"environment\":\"Bathroom\""));
    for (const char* secret :
         {testing_support::dummyAuthorization, testing_support::dummyCatalogueKey, "dummy-user"})
        EXPECT_FALSE(app.world.log.contains(secret)) << secret;
}

// A model walked through every option step; the record and the analytics carry what was chosen.
struct OptionWalk {
    // Becomes the last part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    // The button of the window family, tapped first; the model button is tapped straight after it.
    const char* family;
    const char* model;
    // Script commands pasted directly before the save commands, so the text has to end with a
    // newline.
    const char* steps; // from the handle step to the final screen
    const char* record;
    // Key and value of each custom event in the order they are logged.
    std::vector<std::pair<const char*, const char*>> events; // between start and complete
};

class RoomWindowOptionsScript : public testing::TestWithParam<OptionWalk> {};

TEST_P(RoomWindowOptionsScript, TheSavedRecordCarriesTheChosenOptions) {
    const OptionWalk& w = GetParam();
    ScriptWorld app;
    // The wall colour is passed without a tap and the finish is the same for each model. What
    // differs between cases is the family, the model and the steps from the handles on.
    const std::string script =
        fmt::format(R"script({}tap _forwardFromColorPanel
tap {}
tap {}
tap _forwardFromWindowSelPanel
tap onLightOakClicked
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
{}{})script",
                    kToTheBedroom, w.family, w.model, w.steps, kSaveAndShare);
    ASSERT_TRUE(app.run(script));

    expectOneUpload(app, w.record);

    const auto logged = fileLines(app.folder.file("analytics.jsonl"));
    ASSERT_EQ(logged.size(), 2 + w.events.size());
    for (size_t i = 0; i < w.events.size(); ++i)
        EXPECT_EQ(logged[1 + i],
                  fmt::format(R"({{"kind":"custom","name":"Customized_Window_Bedroom",)"
                              R"("values":{{"{}":"{}"}}}})",
                              w.events[i].first, w.events[i].second));
}

// The expected names differ from those of the buttons, and the record differs from the events:
// onsliding4Clicked is saved as SLIDING 4 but logged as SLIDING. The mesh value Name in the first
// case is that of a step where nothing could be chosen.
INSTANTIATE_TEST_SUITE_P(
    Models, RoomWindowOptionsScript,
    testing::Values(
        // A tilt-and-turn offers inline handles and no mesh; double glass keeps the bars.
        OptionWalk{"TiltAndTurn",
                   "onTiltTurnClicked",
                   "ontiltturn1Clicked",
                   R"(tap onInlineClicked
tap onInline2Clicked
tap _forwardFromHandlePanel
tap onDoubleGlassClicked
tap _forwardFromGlassPanel
tap onLTrimClicked
tap _forwardFromTrimPanel
expect active _messageMesh yes
tap _forwardFromMeshPanel
tap onDoubleGeorgianClicked
tap _forwardFromBarPanel
)",
                   R"({"environment":"BEDROOM","window":"TILT 1","texture":"LightOak",)"
                   R"("handle":"InLine","trims":"L-Trim","glass":"Double","mesh":"Name",)"
                   R"("bars":"DoubleBar"})",
                   {{"WindowType", "TILT & TURN"},
                    {"TextureType", "LightOak"},
                    {"HandleType", "InLine"},
                    {"GlassType", "Double"},
                    {"TrimType", "L-Trim"},
                    {"MeshType", "Name"},
                    {"Grills", "DoubleBar"}}},
        // Sliding 4 offers both meshes; single glass offers the bars.
        OptionWalk{"Sliding",
                   "onSlidingWindowClicked",
                   "onsliding4Clicked",
                   R"(tap onPatioFlushClicked
tap onPatioFlush2Clicked
tap _forwardFromHandlePanel
tap onSingleGlassClicked
tap _forwardFromGlassPanel
tap onQuadrantClicked
tap _forwardFromTrimPanel
tap onNormalMeshClicked
tap _forwardFromMeshPanel
tap onSingleGeorgianClicked
tap _forwardFromBarPanel
)",
                   R"({"environment":"BEDROOM","window":"SLIDING 4","texture":"LightOak",)"
                   R"("handle":"PATIO","trims":"Quadrant","glass":"Single","mesh":"Normal",)"
                   R"("bars":"SingleBar"})",
                   {{"WindowType", "SLIDING"},
                    {"TextureType", "LightOak"},
                    {"HandleType", "PATIO"},
                    {"GlassType", "Single"},
                    {"TrimType", "Quadrant"},
                    {"MeshType", "Normal"},
                    {"Grills", "SingleBar"}}}),
    [](const testing::TestParamInfo<OptionWalk>& i) { return std::string(i.param.name); });

} // namespace
