/*
 * Drives the screens that put a camera picture on a plane, and checks which captures they start,
 * when they ask for permission and when they let go. Recording services take the place of the
 * camera and the permission dialog, so the tests read both sides: what the screen shows and what
 * was asked of the device. The background tests walk through the window screen first, while the
 * others open their scene directly. The last test uses the desktop camera instead, with a
 * generated pattern, and looks at the pixels.
 */
#include "legacy/CustomiseBgPhoto.h"
#include "legacy/CustomiseWindow1.h"
#include "legacy/LegacyFixture.h"
#include "legacy/webCamScript.h"
#include "legacy/webtest.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/Permissions.h"
#include "platform/device/RecordingCameras.h"
#include "platform/render/Renderer.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Dropdown.h"

#include <chrono>
#include <set>
#include <thread>

namespace talvero::test {
namespace {

// The camera screens with a recording camera and recording permissions.
class CameraPlanesTest : public LegacyTest {
protected:
    // The base sets the engine up first. The recording services go in before a test opens a scene,
    // so a screen that starts its camera while it opens already finds them.
    void SetUp() override {
        LegacyTest::SetUp();
        engine().services().set<platform::CameraDevices>(cams);
        engine().services().set<platform::Permissions>(permissions);
    }
    // Reads the texture from the plane's material, so a test sees what is drawn and not what the
    // screen's script believes. The plane must have a renderer with a material.
    std::shared_ptr<platform::Texture> shownOn(platform::SceneObject* plane) {
        return plane->getComponent<platform::Renderer>()->material()->mainTexture;
    }
    // Counts only requests for the camera, so a request for another permission does not disturb
    // the numbers.
    int cameraRequests() {
        return int(std::count(permissions->requests.begin(), permissions->requests.end(),
                              std::string(platform::kCameraPermission)));
    }
    // Every capture made is stopped and let go.
    void expectAllStopped() {
        EXPECT_EQ(cams->playingNow(), 0);
        for (const auto& r : cams->made) {
            EXPECT_TRUE(r.stopped);
            EXPECT_TRUE(r.released);
        }
    }

    // Both recorders are made with the fixture, before SetUp registers them, and the tests read
    // their lists through these pointers.
    std::shared_ptr<platform::RecordingCameras> cams =
        std::make_shared<platform::RecordingCameras>();
    std::shared_ptr<platform::RecordingPermissions> permissions =
        std::make_shared<platform::RecordingPermissions>();
};

class BackgroundPhotoTest : public CameraPlanesTest {
protected:
    void SetUp() override {
        CameraPlanesTest::SetUp();
        open("Visualise");
        // The order matters: the upload button is reached from the casement window's view.
        tap("onCasementWindowClicked");
        tap("onUploadBackgroundClicked");
        world->step(); // the screen's object starts
    }
    // The chooser controls repeat the 3D view's names.
    static std::string at(const std::string& name) { return "BackgroundPanel/" + name; }
    // Looks the script up anew at each call. The result is dereferenced, so the scene has to be
    // open.
    CustomiseBgPhoto& bg() { return *component<CustomiseBgPhoto>("pivotbgscript"); }
};

TEST_F(BackgroundPhotoTest, OpensOverTheWindowWithEverythingClosed) {
    EXPECT_TRUE(canvasOn("casementBgCanvas"));
    EXPECT_FALSE(canvasOn("_VisualisationCanvas"));
    EXPECT_TRUE(active("pivotbg"));
    EXPECT_FALSE(active("CasementWindow"));
    EXPECT_FALSE(active(at("uploadchild")));
    EXPECT_FALSE(active(at("handletyp")));
    for (const char* b :
         {"onHandlesClicked", "onTexturesClicked", "onuploadMainClicked", "handletyp/onDSCClicked"})
        EXPECT_TRUE(interactable(at(b))) << b;
    // Of the handle buttons checked here, this one is locked while the casement window is chosen.
    EXPECT_FALSE(interactable(at("handletyp/onBiFoldClicked")));
    EXPECT_TRUE(active("onInterior"));
    EXPECT_FALSE(active("onExteriorClicked"));
    // Opening the screen makes no capture; that waits for a source button.
    EXPECT_TRUE(cams->made.empty());
}

// The upload button stays locked for as long as its panel is open. The handles tab changes
// neither, and the finish tab closes the panel and frees the button.
TEST_F(BackgroundPhotoTest, TheUploadPanelStaysBesideTheHandlesUntilTheFinishTab) {
    tap(at("onuploadMainClicked"));
    EXPECT_TRUE(active(at("uploadchild")));
    EXPECT_FALSE(interactable(at("onuploadMainClicked")));
    tap(at("onHandlesClicked"));
    EXPECT_TRUE(active(at("uploadchild")));
    EXPECT_TRUE(active(at("handletyp")));
    EXPECT_FALSE(interactable(at("onuploadMainClicked")));
    tap(at("onTexturesClicked"));
    EXPECT_FALSE(active(at("uploadchild")));
    EXPECT_TRUE(interactable(at("onuploadMainClicked")));
    EXPECT_TRUE(active(at("texturetyp")));
    EXPECT_FALSE(active(at("handletyp")));
}

TEST_F(BackgroundPhotoTest, TheSourceButtonsMarkTheChosenSource) {
    tap(at("onuploadMainClicked"));
    tap("openGallery");
    EXPECT_FALSE(interactable("openGallery"));
    EXPECT_TRUE(interactable("openCamera"));
    EXPECT_TRUE(cams->made.empty()); // the gallery is only marked
    tap("openCamera");
    EXPECT_TRUE(interactable("openGallery"));
    EXPECT_FALSE(interactable("openCamera"));
}

TEST_F(BackgroundPhotoTest, TheCameraPlaysOnTheBackgroundPlaneAndStopsWithTheScene) {
    tap(at("onuploadMainClicked"));
    tap("openCamera");
    // An assertion, since the next line reads the first entry.
    ASSERT_EQ(cams->made.size(), 1u);
    EXPECT_TRUE(cams->made[0].playing);
    EXPECT_EQ(cameraRequests(), 1);
    EXPECT_EQ(shownOn(bg().planeBg)->name(), "camera");
    tap("onLiveViewClicked");
    // The live view makes a second capture and asks again, so both counts go from 1 to 2, and the
    // first capture must have been stopped by then.
    ASSERT_EQ(cams->made.size(), 2u);
    EXPECT_TRUE(cams->made[0].stopped); // nothing shows it any more
    EXPECT_TRUE(cams->made[1].playing);
    EXPECT_EQ(cameraRequests(), 2);
    // The back button leaves the picture running; the end of the scene stops it.
    tap("onBackFrombgCanClicked");
    EXPECT_TRUE(cams->made[1].playing);
    tap("onBackFromSelectionClicked");
    // The scene changes in the frames after the tap, so the release of the captures can be checked
    // only after them.
    world->step(2);
    EXPECT_EQ(scene(), "MainMenu");
    expectAllStopped();
}

TEST_F(BackgroundPhotoTest, BackShowsTheWindowAndTheSelectionTogether) {
    tap("onBackFrombgCanClicked");
    EXPECT_FALSE(canvasOn("casementBgCanvas"));
    EXPECT_FALSE(active("pivotbg"));
    EXPECT_FALSE(active("pivotbgscript"));
    EXPECT_TRUE(canvasOn("_SelectionCanvas"));
    EXPECT_TRUE(active("Scriptsel"));
    EXPECT_TRUE(active("CasementWindow"));
    EXPECT_FALSE(canvasOn("_VisualisationCanvas"));
}

TEST_F(BackgroundPhotoTest, InteriorAndExteriorSwapAndReturn) {
    tap("onInterior");
    EXPECT_TRUE(active("onExteriorClicked"));
    EXPECT_FALSE(active("onInterior"));
    tap("onExteriorClicked");
    EXPECT_TRUE(active("onInterior"));
    EXPECT_FALSE(active("onExteriorClicked"));
    EXPECT_TRUE(cams->made.empty());
}

TEST_F(BackgroundPhotoTest, ItsHandleDropdownShowsThePair) {
    tap(at("onHandlesClicked"));
    // Each choice stands for a pair of handles: choice 30 shows 2 * 30 = 60 and 61, and the loop
    // checks that every other handle is off.
    ASSERT_TRUE(testing_support::choose(*world, "m_DropdownBg", 30));
    for (size_t i = 0; i < bg()._Handles.size(); ++i)
        EXPECT_EQ(bg()._Handles[i]->activeFlag(), i == 60 || i == 61) << i;
}

TEST_F(CameraPlanesTest, TheLiveViewAsksFullHdAndTakesItsRatioFromTheCaptureBeforeItStarts) {
    open("Visualise 1");
    auto& live = *component<CustomiseWindow1>("CustomiseWindow1");
    EXPECT_TRUE(canvasOn("LiveView3DCan"));
    EXPECT_TRUE(active("planeBg"));
    EXPECT_FALSE(active("imgPlane"));
    tap("onLiveViewClicked");
    ASSERT_EQ(cams->made.size(), 1u);
    EXPECT_EQ(cams->made[0].width, 1920);
    EXPECT_EQ(cams->made[0].height, 1080);
    EXPECT_TRUE(cams->made[0].playing);
    EXPECT_EQ(cameraRequests(), 1);
    auto t = shownOn(live.planeBg);
    // The expected ratio comes from the texture's own size, not from the size asked for. The casts
    // matter: in whole numbers 1920 / 1080 would be 1.
    EXPECT_FLOAT_EQ(live.imageFitter->aspectRatio, float(t->width()) / float(t->height()));
    tap("onbackfromLiveClicked");
    EXPECT_FALSE(canvasOn("LiveView3DCan"));
    // Leaving the live canvas does not stop the capture; leaving the scene does.
    EXPECT_TRUE(cams->made[0].playing);
    tap("onLeft1Clicked");
    world->step(2);
    EXPECT_EQ(scene(), "Visualise");
    expectAllStopped();
}

TEST_F(CameraPlanesTest, TheAugmentedViewStartsItsCameraWithTheSceneWithoutAsking) {
    open("ARW");
    auto& cam = *component<webCamScript>("webCamScript");
    ASSERT_EQ(cams->made.size(), 1u);
    EXPECT_TRUE(cams->made[0].playing);
    // The capture already runs here, yet no request was made; only the live-view button below
    // brings the count to 1.
    EXPECT_EQ(cameraRequests(), 0);
    EXPECT_NE(cam.webCameraTexture, nullptr);
    EXPECT_EQ(shownOn(cam.webCameraPlane), cam.webCameraTexture->texture());
    EXPECT_TRUE(world->log.contains("NoGyro present!!! Customization wouldn't be the same"));
    EXPECT_FALSE(engine().input().gyroEnabled);
    // Its live-view button starts a capture of its own, asking first.
    tap("onLiveViewClicked");
    ASSERT_EQ(cams->made.size(), 2u);
    EXPECT_EQ(cameraRequests(), 1);
    tap("onBackButtonClicked");
    world->step(2);
    EXPECT_EQ(scene(), "Menu");
    // Covers both captures, the one the scene began with and the one from the button.
    expectAllStopped();
}

TEST_F(CameraPlanesTest, AGyroscopeIsSwitchedOnWhereThereIsOne) {
    // Set before the scene opens, because the screen looks for the gyroscope as it starts.
    engine().input().gyroSupported = true;
    open("ARW");
    EXPECT_TRUE(engine().input().gyroEnabled);
    EXPECT_FALSE(world->log.contains("NoGyro"));
    EXPECT_EQ(cams->made.size(), 1u);
}

TEST_F(CameraPlanesTest, WithoutACameraThePlaneShowsWhatTheCaptureGivesAndNothingBreaks) {
    // The capture is still made and listed but does not play. The frames that follow and the
    // tappable button show that the screen carries on.
    cams->failures = 5;
    open("ARW");
    ASSERT_EQ(cams->made.size(), 1u);
    EXPECT_FALSE(cams->made[0].playing);
    world->step(3);
    EXPECT_EQ(scene(), "ARW");
    EXPECT_TRUE(tappable("onTexturesClicked"));
}

// A test pattern through the desktop camera reaches the plane a person sees.
TEST_F(LegacyTest, TheDesktopTestPatternFillsTheAugmentedViewsPlane) {
    // This test is on the plain fixture, so no recording camera is registered. The source gives
    // pictures 180 wide and 320 high, 30 a second.
    engine().services().set<platform::CameraDevices>(std::make_shared<platform::DesktopCameras>(
        engine(), "lavfi:testsrc2=size=180x320:rate=30"));
    open("ARW");
    auto& cam = *component<webCamScript>("webCamScript");
    ASSERT_NE(cam.webCameraTexture, nullptr);
    const bool pictures = world->runUntil(
        [&] {
            // The pictures come in real time while the world's frames can run much faster, so each
            // look waits a little. A width of 180 tells that the texture has taken the size of the
            // pattern.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return cam.webCameraTexture->isPlaying() &&
                   cam.webCameraTexture->texture()->width() == 180;
        },
        1200);
    ASSERT_TRUE(pictures);
    auto t = cam.webCameraPlane->getComponent<platform::Renderer>()->material()->mainTexture;
    std::set<uint32_t> colours;
    const auto& px = t->pixels();
    // Packs red, green and blue into one number, so 60, 90, 130 becomes 3955330. Alpha is left
    // out, so pixels that differ only in it count as one colour. The bound on i + 3 keeps the
    // reads inside the buffer.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
    // A plain or nearly plain picture would stay below this count.
    EXPECT_GT(colours.size(), 20u);
}

} // namespace
} // namespace talvero::test
