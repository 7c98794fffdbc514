// The live background over a camera double and no camera at all: when the camera picture shows,
// how its start gives up, the photo path of both product lines, and every stop.
#include "customise/common/live/LiveBackground.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/device/CameraCapture.h"
#include "platform/device/RecordingCameras.h"
#include "platform/io/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using talvero::live::LiveBackground;
using Variant = LiveBackground::Variant;

// Fixture for a LiveBackground in a small scene with two planes, one for the camera picture and
// one for the photo. A test calls build() once, which also runs the first frame, then drives the
// component through its public methods and steps the world. Results are read from the planes'
// active flags and textures, the world's log, and the records that the camera double keeps of each
// capture.
class LiveBackgroundTest : public ::testing::Test {
protected:
    // The double must be configured before this call, because the step at the end already runs the
    // first start attempt. With withCamera false no CameraDevices service is registered, which is
    // the "no camera at all" case.
    void build(Variant variant = Variant::StopOnPicker, bool withCamera = true) {
        if (withCamera)
            world->services().set<platform::CameraDevices>(cams);
        auto& root = world->createObject("live");
        auto plane = [&](const char* name) {
            auto& o = world->createObject(name);
            o.addComponent<platform::Renderer>(platform::MeshKind::Plane,
                                               platform::Material::make(name));
            return &o;
        };
        // The variant, planes and picker are filled in after the component is added but before the
        // first step, so its first frame finds them all set.
        bg = &root.addComponent<LiveBackground>();
        bg->variant = variant;
        bg->webCameraPlane = plane("webCameraPlane");
        bg->imgPlane = plane("imgPlane");
        bg->imagectr = &world->createObject("imagectr").addComponent<talvero::ImagePickAndSave>();
        world.step();
    }
    // Returns shared ownership, so a test can hold a texture and later check by pointer whether
    // the plane still shows that same one.
    std::shared_ptr<platform::Texture> shownOn(platform::SceneObject* plane) {
        return plane->getComponent<platform::Renderer>()->material()->mainTexture;
    }
    // Writes a 4x4 RGBA picture of 64 bytes, all 255 except every fourth byte from 0, which takes
    // red. With red 200 each pixel is 200, 255, 255, 255, so pixels()[0] tells which photo is
    // shown.
    std::string photo(const char* name, uint8_t red) {
        std::vector<uint8_t> px(4 * 4 * 4, 255);
        for (size_t i = 0; i < px.size(); i += 4)
            px[i] = red;
        auto png = platform::render::encodePng(px.data(), 4, 4, 4);
        const std::string path = platform::files::join(folder.path(), name);
        platform::files::writeAll(path, std::string(png.begin(), png.end()));
        return path;
    }
    // Stands in for the picker's answer, then gives the load two frames to finish. Tests that look
    // at the state during the load must call OnPickComplete themselves.
    void pick(const std::string& path) {
        bg->imagectr->OnPickComplete(path);
        world.step(2);
    }
    bool cameraShown() const { return bg->webCameraPlane->activeFlag(); }
    bool photoShown() const { return bg->imgPlane->activeFlag(); }

    // Shared with the world's services, so the records stay readable after the background has been
    // destroyed. Being declared before world, cams and folder are also destroyed after it.
    std::shared_ptr<platform::RecordingCameras> cams =
        std::make_shared<platform::RecordingCameras>();
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    LiveBackground* bg = nullptr;
};

TEST_F(LiveBackgroundTest, CameraPictureShowsOnTheCameraPlaneAtScreenSize) {
    build();
    ASSERT_EQ(cams->made.size(), 1u);
    // The fixture gives TestWorld no size, so these two numbers follow its default screen.
    EXPECT_EQ(cams->made[0].width, 1080);
    EXPECT_EQ(cams->made[0].height, 1920);
    EXPECT_TRUE(cameraShown());
    EXPECT_FALSE(photoShown());
    EXPECT_EQ(shownOn(bg->webCameraPlane), bg->webCameraTexture->texture());
    EXPECT_TRUE(bg->webCameraTexture->texture()->bilinear);
}

TEST_F(LiveBackgroundTest, WithoutACameraTheStartGivesUpAndThePhotoButtonStillWorks) {
    build(Variant::StopOnPicker, false);
    world.step(3 * LiveBackground::kFramesPerAttempt);
    EXPECT_EQ(bg->startAttempts(), LiveBackground::kStartAttempts);
    EXPECT_FALSE(bg->cameraStarting());
    EXPECT_FALSE(cameraShown());
    EXPECT_FALSE(photoShown());
    EXPECT_TRUE(world.log.contains("no camera picture after 3 tries"));

    // The photo plane shows as soon as the picker opens, before a photo has been chosen.
    bg->OnPressShowPicker();
    EXPECT_TRUE(photoShown());
    const auto path = photo("a.png", 200);
    pick(path);
    auto shown = shownOn(bg->imgPlane);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 4);
    EXPECT_EQ(shown->pixels()[0], 200);
}

TEST_F(LiveBackgroundTest, FailedStartsAreTriedAgainWithANewCaptureEachAfterTheLastIsLetGo) {
    // Two failures and then a success give three captures: 0 and 1 fail, 2 plays.
    cams->failures = 2;
    build();
    world.step(3);
    ASSERT_EQ(cams->made.size(), 3u);
    // A count of 0 means that no earlier capture was still held when this one was made.
    for (const auto& r : cams->made)
        EXPECT_EQ(r.aliveWhenMade, 0);
    EXPECT_TRUE(cams->made[0].released);
    EXPECT_TRUE(cams->made[2].playing);
    EXPECT_TRUE(cameraShown());
}

TEST_F(LiveBackgroundTest, ACameraThatNeverAnswersIsGivenUpAfterItsBound) {
    cams->hang = true;
    build();
    // build() has already run one frame, so this brings the total to kFramesPerAttempt - 1, one
    // short of the limit for a try.
    world.step(LiveBackground::kFramesPerAttempt - 2);
    EXPECT_EQ(cams->made.size(), 1u) << "a try has its frames before the next";
    // More than enough frames for the remaining tries, so the count also shows that no further
    // capture is made after the last one.
    world.step(3 * LiveBackground::kFramesPerAttempt);
    EXPECT_EQ(cams->made.size(), size_t(LiveBackground::kStartAttempts));
    EXPECT_FALSE(bg->cameraStarting());
    EXPECT_FALSE(cameraShown());
}

TEST_F(LiveBackgroundTest, AgainStartsANewCaptureAndShowsTheCameraAgain) {
    build();
    bg->OnPressShowPicker();
    EXPECT_FALSE(cameraShown());
    // Starting again makes a second capture rather than resuming the first, and the photo plane
    // gives way to the camera plane.
    bg->LiveViewRender();
    world.step();
    EXPECT_EQ(cams->made.size(), 2u);
    EXPECT_TRUE(cams->made[0].released);
    EXPECT_TRUE(cameraShown());
    EXPECT_FALSE(photoShown());
}

TEST_F(LiveBackgroundTest, UpvcPickerStopsTheCameraFirstAndACancelLeavesItStopped) {
    build(Variant::StopOnPicker);
    bg->OnPressShowPicker();
    world.step(5); // nothing comes back: the pick was cancelled
    EXPECT_TRUE(cams->made[0].stopped);
    EXPECT_FALSE(cameraShown());
    EXPECT_TRUE(photoShown());
    EXPECT_EQ(cams->playingNow(), 0);
}

TEST_F(LiveBackgroundTest, UpvcPhotoReplacesTheLastAndABadFileKeepsIt) {
    build(Variant::StopOnPicker);
    bg->OnPressShowPicker();
    pick(photo("first.png", 10));
    // Picked without opening the picker again; the red value changes from 10 to 90.
    pick(photo("second.png", 90));
    auto second = shownOn(bg->imgPlane);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->pixels()[0], 90);
    EXPECT_TRUE(world.log.contains("current path is file://"));

    const std::string bad = platform::files::join(folder.path(), "bad.png");
    platform::files::writeAll(bad, "not a picture");
    pick(bad);
    // Compares pointers: the plane must keep the very same texture, not merely an equal picture.
    EXPECT_EQ(shownOn(bg->imgPlane), second);
    EXPECT_TRUE(world.log.contains("Failed to load texture url:file://" + bad));
    EXPECT_TRUE(photoShown());
}

TEST_F(LiveBackgroundTest, AluminiumKeepsTheCameraUntilTheLoadEndsEvenAFailedOne) {
    build(Variant::StopAfterLoad);
    EXPECT_TRUE(world.log.contains("is web cam play True"));
    EXPECT_TRUE(world.log.contains("web texture pos "));
    bg->OnPressShowPicker();
    world.step(3);
    EXPECT_TRUE(cameraShown()) << "the picker leaves the camera running";
    EXPECT_EQ(cams->playingNow(), 1);

    // The load fails because the file does not exist, yet its end still stops the camera and swaps
    // the planes.
    pick("/no/such/photo.png");
    EXPECT_TRUE(world.log.contains("IO Exists: False (/no/such/photo.png)"));
    EXPECT_EQ(cams->playingNow(), 0);
    EXPECT_FALSE(cameraShown());
    EXPECT_TRUE(photoShown());

    // A failed load does not block the next pick.
    pick(photo("ok.png", 150));
    EXPECT_EQ(shownOn(bg->imgPlane)->pixels()[0], 150);
}

TEST_F(LiveBackgroundTest, AluminiumStopsTheCameraAsTheFirstPhotoArrivesAndTheSecondReplacesIt) {
    build(Variant::StopAfterLoad);
    bg->OnPressShowPicker();
    // Called directly instead of through pick(), whose two frames would end the load before the
    // running camera could be checked.
    bg->imagectr->OnPickComplete(photo("first.png", 40));
    EXPECT_EQ(cams->playingNow(), 1) << "the camera runs while the photo loads";
    EXPECT_TRUE(cameraShown());
    world.step(2);
    EXPECT_EQ(cams->playingNow(), 0);
    EXPECT_TRUE(photoShown());
    EXPECT_FALSE(cameraShown());
    ASSERT_TRUE(shownOn(bg->imgPlane));
    EXPECT_EQ(shownOn(bg->imgPlane)->pixels()[0], 40);
    EXPECT_TRUE(world.log.contains("url : " + platform::files::join(folder.path(), "first.png")));
    EXPECT_TRUE(world.log.contains("IO Exists: True ("));

    bg->OnPressShowPicker();
    pick(photo("second.png", 220));
    EXPECT_EQ(shownOn(bg->imgPlane)->pixels()[0], 220);
    EXPECT_TRUE(photoShown());
    EXPECT_EQ(cams->made.size(), 1u) << "no new capture was asked for";
}

TEST_F(LiveBackgroundTest, TheCaptureIsLetGoWithTheScene) {
    build();
    // The world owns the component, so bg is not used after this; the check reads the double's
    // record instead.
    world->destroy(&bg->object());
    world.step();
    EXPECT_TRUE(cams->made[0].released);
}

} // namespace
