// The uPVC and the aluminium live window customisers walked by runner scripts from their menus,
// in front of the desktop camera reading FFmpeg's test pattern, to a photo, a saved design and a
// share; and the uPVC one through every option step to a saved design.
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/DesktopDevices.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/Files.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/Png.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "shell/onBoarding.h"
#include "support/DummySettings.h"
#include "support/LiveScript.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns the file's lines without their newlines, so a whole analytics log can be compared with a
// list in one check that covers content, order and count. A file that cannot be opened gives an
// empty list, which then fails the comparison.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// Distinct colours along a band across the capture between the window and the step panels,
// where only the background shows.
size_t backgroundColours(const std::string& file) {
    const auto d = platform::render::decodeImageFile(file);
    if (!d.ok())
        return 0;
    const auto& img = d.image;
    // The channel count is worked out from the buffer size, which assumes rows without padding:
    // 100 by 1300 pixels in 520000 bytes gives 4.
    const size_t channels = img.pixels.size() / (size_t(img.width) * size_t(img.height));
    std::set<uint32_t> colours;
    // Samples five rows, 1170, 1178, 1186, 1194 and 1202, at every fourth pixel. The rows are
    // fixed, so the capture must be at least 1203 pixels high, and a change to the screen layout
    // or capture size means choosing the band again.
    for (int y = 1170; y < 1210; y += 8)
        for (int x = 0; x < img.width; x += 4) {
            // Rows lie one after another, so with a width of 1000 and 4 channels the pixel at x 4,
            // y 1170 starts at byte (1170 * 1000 + 4) * 4 = 4680016.
            const uint8_t* p = &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * channels];
            // Packs the first three channels into one number so the set can drop repeats: 1, 2, 3
            // becomes 65536 + 512 + 3 = 66051. A fourth channel would be ignored, so pixels
            // differing only there count as one colour.
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return colours.size();
}

using testing_support::LiveScript;

// Starts at the outer menu and so also covers the route into the live view. Only a model and a
// finish are chosen; the other panels are passed with their forward taps to show what an untouched
// step records.
TEST_F(LiveScript, TestPatternBehindTheWindowThenAPhotoThenSaveAndShare) {

    const std::string photo = this->photo("garden.png", 40, 160, 90);

    const std::string camera = folder.file("camera.png"), picked = folder.file("photo.png");
    // The first capture must come before the picker is used and the second after the image plane
    // has taken over, because the colour counts below tell the two backgrounds apart.
    const std::string script = fmt::format(R"script(load Menu 1
wait 3
tap onCustomiseClicked
wait 1
tap onWindowCustomiseSelected
wait 1
tap onUPVCCustomiseSelected
wait 3
expect scene Live_MenuSel 1
tap onLiveViewClicked
wait 4
expect scene NewLiveViewSelection 1
expect text headerText Select Window
expect active webCameraPlane yes
tap onVillaClicked
tap onVilla2Clicked
expect active _villaWindow2 yes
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
tap onWalnutClicked
tap _forwardFromTextureSelPanel
tap _forwardFromHandlePanel
tap _forwardFromGlassPanel
tap _forwardFromTrimPanel
tap _forwardFromMeshPanel
tap _forwardFromBarPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
expect active savePanelPopUp yes
type customisedDoorNameInput Front room
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           camera, photo, picked);
    run(script);

    // The moving test pattern shows many colours behind the window; the photo one.
    EXPECT_GT(backgroundColours(camera), 5u);
    // The limit leaves room for one colour besides the photo's own.
    EXPECT_LE(backgroundColours(picked), 2u);

    const auto requests = peer.requests();
    // Exactly one request also shows that the share, which follows the save, sent nothing more to
    // the peer.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/apitalvero/services/user_file_submission");
    EXPECT_EQ(requests[0].header("user_id"), "42");
    EXPECT_EQ(requests[0].header("category_type"), "0");
    EXPECT_EQ(requests[0].header("file_name"), "Front room");
    // The text is compared whole, so key order and letter case matter. An untouched handle step
    // still records OFFSET, while untouched trims, glass, mesh and bars stay empty.
    EXPECT_EQ(requests[0].header("customised_data"),
              R"({"environment":"LIVE VIEW","window":"VILLA 2","texture":"Walnut",)"
              R"("handle":"OFFSET","trims":"","glass":"","mesh":"","bars":""})");
    ASSERT_EQ(share->shares.size(), 1u);

    // The fragment common to all the expected lines. This walk's event name contains LiveWindow
    // where the aluminium walk's has only Window, so the two are not interchangeable.
    const std::string n = R"("name":"AL_Customized_LiveWindow_Live View")";
    // The steps left empty still write their events, with an empty value, between the level start
    // and the level complete.
    EXPECT_EQ(lines(folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + n + R"(,"values":{}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"WindowType":"VILLA 2"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TextureType":"Walnut"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"HandleType":"OFFSET"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"GlassType":""}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TrimsType":""}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"MeshType":""}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"GrillsType":""}})",
                  R"({"kind":"level_complete",)" + n + R"(,"values":{}})",
              }));
}

// Besides the photo swap, this walk checks that a finish changes the picture, and that a flow
// without trim and bar panels still saves and shares.
TEST_F(LiveScript, AluminiumTestPatternThenAPhotoThroughEveryStepToSaveAndShare) {
    const std::string photo = this->photo("sky.png", 0, 0, 200);
    const std::string camera = folder.file("camera.png"), picked = folder.file("photo.png"),
                      white = folder.file("white.png"), gold = folder.file("gold.png");
    // The third capture is taken on the texture panel before a finish is tapped and the fourth
    // straight after the tap. Both have the still photo behind them, so camera motion plays no
    // part in comparing them.
    const std::string script = fmt::format(R"script(load Live_MenuSel_AL
wait 3
tap onLiveViewClicked
wait 4
expect scene NewLiveViewSelection_AL
expect text headerText Select Window
expect active webCameraPlane yes
tap onCasementWindowClicked
tap oncasement3Clicked
expect active _casementWindow3 yes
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
capture {}
tap OnChampagneGoldClicked
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
tap onOffsetClicked
tap Offset3Clicked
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
type customisedDoorNameInput Garden view
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           camera, photo, picked, white, gold);
    run(script);

    EXPECT_GT(backgroundColours(camera), 5u);
    EXPECT_LE(backgroundColours(picked), 2u);
    const auto whiteBytes = platform::files::readAll(white),
               goldBytes = platform::files::readAll(gold);
    // Both reads must have given a value before they are dereferenced on the next line.
    ASSERT_TRUE(whiteBytes && goldBytes);
    EXPECT_NE(*whiteBytes, *goldBytes) << "the finish shows on the window";

    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/apitalvero/services/user_file_submission");
    EXPECT_EQ(requests[0].header("category_type"), "0");
    EXPECT_EQ(requests[0].header("file_name"), "Garden view");
    // Spellings belong to each customiser: this one records ChampagneGold and OffSet, where the
    // aluminium door has "Champagne Gold" and the uPVC window Offset.
    EXPECT_EQ(requests[0].header("customised_data"),
              R"({"environment":"LIVE VIEW","window":"Casement3","texture":"ChampagneGold",)"
              R"("handle":"OffSet","trims":"","glass":"Double","mesh":"Pleated","bars":""})");
    ASSERT_EQ(share->shares.size(), 1u);
    // Ties the log to the recorded share: the logged address must carry the same path that was
    // handed over.
    EXPECT_TRUE(world.log.contains("url on save file://" + share->shares[0].path));

    const std::string n = R"("name":"AL_Customized_Window_Live View")";
    // Unlike the uPVC walk, no trims or grills event is expected, although the upload above still
    // has both keys with empty texts.
    EXPECT_EQ(lines(folder.file("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"kind":"level_start",)" + n + R"(,"values":{}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"WindowType":"Casement3"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"TextureType":"ChampagneGold"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"HandleType":"OffSet"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"GlassType":"Double"}})",
                  R"({"kind":"custom",)" + n + R"(,"values":{"MeshType":"Pleated"}})",
                  R"({"kind":"level_complete",)" + n + R"(,"values":{}})",
              }));
}

// One row of the parameterised test: what to tap and what must come out. Rows are filled by
// position, so moving a field means reordering every row; several neighbours share a type, and a
// mix-up would still compile.
struct OptionWalk {
    const char* name;
    std::vector<const char*> model, finish, handle, glass, trims, mesh, bars; // taps per step
    // These are complete script commands, not bare object names, and they run before the design is
    // saved.
    std::vector<const char*> expects;                                         // on the final screen
    const char* record;
    std::vector<std::pair<const char*, const char*>> events; // after the level start
};

// The uPVC live window from its menu over the camera, signed in, against the loopback peer.
class LiveWindowOptionsScript : public LiveScript,
                                public testing::WithParamInterface<OptionWalk> {};

// Builds the script from the row, so a new combination needs only data. The fixed parts open the
// live view and save the design; the row supplies the taps between them and the expected results.
TEST_P(LiveWindowOptionsScript, EveryOptionStepToSaveWithTheChosenTexts) {
    const OptionWalk& o = GetParam();
    std::string script = R"(load Live_MenuSel 1
wait 3
tap onLiveViewClicked
wait 4
expect scene NewLiveViewSelection 1
)";
    // Pairs each tap list with the button that leaves its panel, in the order the panels appear.
    // Pointers avoid copying the lists, which stay alive in the row.
    const std::pair<const std::vector<const char*>*, const char*> steps[] = {
        {&o.model, "_forwardFromWindowSelPanel"}, {&o.finish, "_forwardFromTextureSelPanel"},
        {&o.handle, "_forwardFromHandlePanel"},   {&o.glass, "_forwardFromGlassPanel"},
        {&o.trims, "_forwardFromTrimPanel"},      {&o.mesh, "_forwardFromMeshPanel"},
        {&o.bars, "_forwardFromBarPanel"}};
    // The forward tap is added even when a list is empty, so a step can be skipped. Villa3's first
    // step becomes taps on onVillaClicked, onVilla3Clicked and then _forwardFromWindowSelPanel.
    for (const auto& [taps, forward] : steps) {
        for (const char* t : *taps)
            script += fmt::format("tap {}\n", t);
        script += fmt::format("tap {}\n", forward);
    }
    script += "expect text headerText Customization Successful\n";
    for (const char* e : o.expects)
        script += fmt::format("{}\n", e);
    script += R"(wait 1
tap onSaveClicked
wait 1
type customisedDoorNameInput Bay
tap onSavePanelPopupClicked
wait 2
)";
    run(script);
    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("customised_data"), o.record);

    const std::string n = R"("name":"AL_Customized_LiveWindow_Live View")";
    std::vector<std::string> expected{R"({"kind":"level_start",)" + n + R"(,"values":{}})"};
    // Doubled braces print as single ones in fmt, so the pair MeshType and Normal ends its line
    // with "values":{"MeshType":"Normal"}}. The row's order is the expected order in the log.
    for (const auto& [key, value] : o.events)
        expected.push_back(
            fmt::format(R"({{"kind":"custom",{},"values":{{"{}":"{}"}}}})", n, key, value));
    expected.push_back(R"({"kind":"level_complete",)" + n + R"(,"values":{}})");
    EXPECT_EQ(lines(folder.file("analytics.jsonl")), expected);
}

// The two rows take different options at each step except mesh, which is Normal in both. The name
// function turns each row's name into the test's suffix, so names must be unique and free of
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Models, LiveWindowOptionsScript,
    testing::Values(
        OptionWalk{"Villa3",
                   {"onVillaClicked", "onVilla3Clicked"},
                   {"onDarkOakClicked"},
                   {"onOffsetClicked", "onOffset2Clicked"},
                   {"onDoubleGlassClicked"},
                   {"onQuadrantClicked"},
                   {"onNormalMeshClicked"},
                   {"onGrillClicked"},
                   {"expect active _villaWindow3 yes", "expect active _grillMeshVilla3_1 yes"},
                   R"({"environment":"LIVE VIEW","window":"VILLA 3","texture":"DarkOak",)"
                   R"("handle":"Offset","trims":"Quadrant","glass":"Double","mesh":"Normal",)"
                   R"("bars":"Grill"})",
                   {{"WindowType", "VILLA 3"},
                    {"TextureType", "DarkOak"},
                    {"HandleType", "Offset"},
                    {"GlassType", "Double"},
                    {"TrimsType", "Quadrant"},
                    {"MeshType", "Normal"},
                    {"GrillsType", "Grill"}}},
        OptionWalk{"Comb4",
                   {"onCombinationClicked", "oncomb4Clicked"},
                   {"onSilverBrushClicked"},
                   {"onPatioFlushClicked", "onPatio1Clicked"},
                   {"onSingleGlassClicked"},
                   {"onLTrimClicked"},
                   {"onNormalMeshClicked"},
                   {"onSingleGeorgianClicked"},
                   {"expect active _comb4 yes"},
                   R"({"environment":"LIVE VIEW","window":"COMB 4","texture":"SilverBrush",)"
                   R"("handle":"Patio","trims":"L-Trim","glass":"Single","mesh":"Normal",)"
                   R"("bars":"SingleBar"})",
                   {{"WindowType", "COMB 4"},
                    {"TextureType", "SilverBrush"},
                    {"HandleType", "Patio"},
                    {"GlassType", "Single"},
                    {"TrimsType", "L-Trim"},
                    {"MeshType", "Normal"},
                    {"GrillsType", "SingleBar"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
