// The live door customisers walked by runner scripts from their door menus, in front of the
// desktop camera reading FFmpeg's test pattern, to a photo, every step, a saved design and a
// share, against the loopback service.
#include "support/CaptureChecks.h"
#include "support/LiveScript.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::differingPixels;
using testing_support::fileLines;

// Runs two door customisers end to end and checks what each leaves behind: captures on disk, the
// uploaded design, the shared image and the analytics lines. The empty subclass gives these tests
// their own suite name while the base supplies the folder, the share recorder and the script
// runner. GoogleTest builds a new fixture for each test, so the expected counts of one cover a
// single walk. In both tests the script has to finish first, since the checks after it read only
// what it produced.
class LiveDoorScript : public testing_support::LiveScript {};

TEST_F(LiveDoorScript, TestPatternThenAPhotoBehindTheDoorThroughEveryStepToSaveAndShare) {
    // The member needs this-> because the new local of the same name already hides it inside its
    // own initialiser.
    const std::string photo = this->photo("garden.png", 40, 160, 90);
    const std::string camera = folder.file("camera.png"), picked = folder.file("photo.png");
    const std::string before = folder.file("before.png"), after = folder.file("after.png");
    // The placeholders fill strictly in order: two captures surround the picked photo, then one
    // capture follows each finish. Swapping arguments would make the script write a capture over
    // the photo or pick a file that does not exist yet. The pick line stands before the tap that
    // opens the picker, so the answer is given in advance.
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
    // A failed walk ends the test here, as the captures and records below may then be absent or
    // half made.
    ASSERT_EQ(run(script), 0);

    // The moving pattern and the photo differ behind the door; the finish is on the door.
    EXPECT_GT(differingPixels(camera, picked), 1000);
    // Both captures come after the photo has replaced the camera, so the moving pattern cannot
    // account for the difference; between them the script only taps a second finish and waits.
    EXPECT_GT(differingPixels(before, after), 1000);

    // The recorded texts are not the tapped names: onsliding2Clicked becomes L&SD2 and
    // onDoubleGeorgianClicked becomes DoubleBar. Light Oak was tapped first but only the last
    // finish, Mahagony, is kept, with that exact spelling.
    expectDesignUpload("1", "Patio door",
                       R"({"environment":"LIVE VIEW","window":"L&SD2","texture":"Mahagony",)"
                       R"("handle":"DSC","trims":"L-Trim","glass":"Double","mesh":"Pleated",)"
                       R"("bars":"DoubleBar"})");
    // The count is asserted before the first share is indexed, so an empty list stops the test
    // instead of being read out of range.
    ASSERT_EQ(share->shares.size(), 1u);
    EXPECT_EQ(share->shares[0].mimeType, "image/png");

    // Events follow the order of the panels, glass before trims, whereas the uploaded record puts
    // trims before glass.
    EXPECT_EQ(
        fileLines(folder.file("analytics.jsonl")),
        testing_support::eventLines("Customized_Door_Live View", {{"DoorType", "L&SD2"},
                                                                  {"TextureType", "Mahagony"},
                                                                  {"HandleType", "DSC"},
                                                                  {"GlassType", "Double"},
                                                                  {"TrimsType", "L-Trim"},
                                                                  {"MeshType", "Pleated"},
                                                                  {"GrillsType", "DoubleBar"}}));
}

// This walk has fewer panels than the one above: glass leads straight to mesh, and mesh to the
// final screen. The mesh panel is passed without a tap, which checks that the door's own mesh
// reaches the record.
TEST_F(LiveDoorScript, AluminiumTestPatternThenAPhotoBehindTheDoorThroughEveryStepToSaveAndShare) {
    const std::string photo = this->photo("yard.png", 200, 120, 30);
    const std::string camera = folder.file("camera.png"), picked = folder.file("photo.png");
    const std::string before = folder.file("before.png"), after = folder.file("after.png");
    // Control names differ in case from the other door script, for example OnSliding2Clicked and
    // _slidingDoor2 here against onsliding2Clicked and _liftAndSlideDoor2 there, so lines cannot
    // be copied between the two unchanged.
    const std::string script = fmt::format(R"script(load Live_MenuSelDoor_AL
wait 3
tap onLiveViewClicked
wait 4
expect scene NewLiveViewSelectionDoorPelvar_AL
expect text headerText Select Door
expect active webCameraPlane yes
tap SlidingDoorClicked
tap OnSliding2Clicked
expect active _slidingDoor2 yes
expect active _casementDoor1 no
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
tap OnWalnutClicked
wait 1
capture {}
tap OnChampagneGoldClicked
wait 1
capture {}
tap _forwardFromTextureSelPanel
expect text headerText Select Handles
expect active onPatioFlushHandleClicked yes
tap onDLineHandleClicked
tap DLine_BlackHandleClick
tap _forwardFromHandlePanel
expect text headerText Select Glass
tap onDoubleGlassClicked
tap _forwardFromGlassPanel
expect text headerText Select Mesh
expect active onNormalMeshClicked yes
tap _forwardFromMeshPanel
expect text headerText Customization Successful
wait 1
tap onSaveClicked
wait 1
expect active savePanelPopUp yes
type customisedDoorNameInput Yard door
tap onSavePanelPopupClicked
wait 2
expect active savePanelPopUp no
tap onShareClicked
wait 2
)script",
                                           camera, photo, picked, before, after);
    ASSERT_EQ(run(script), 0);

    // The moving pattern and the photo differ behind the door; the finish is on the door.
    EXPECT_GT(differingPixels(camera, picked), 1000);
    EXPECT_GT(differingPixels(before, after), 1000);
    // The second sliding door comes with its normal mesh; no trims and no bars are recorded.
    expectDesignUpload("1", "Yard door",
                       R"({"environment":"Live View","window":"Sliding2",)"
                       R"("texture":"Champagne Gold","handle":"D Line","trims":"",)"
                       R"("glass":"Double","mesh":"Normal","bars":""})");
    ASSERT_EQ(share->shares.size(), 1u);
    EXPECT_EQ(share->shares[0].mimeType, "image/png");

    // Five choices are expected here. The upload keeps trims and bars as empty texts, but the
    // analytics list has no entry for either.
    EXPECT_EQ(fileLines(folder.file("analytics.jsonl")),
              testing_support::eventLines("AL_Customized_LiveDoor_Live View",
                                          {{"DoorType", "Sliding2"},
                                           {"TextureType", "Champagne Gold"},
                                           {"HandleType", "D Line"},
                                           {"GlassType", "Double"},
                                           {"MeshType", "Normal"}}));
}

} // namespace
