/*
 * Checks the three ways pictures leave and enter the program: a screenshot written to the data
 * folder and shared, the gallery viewer being opened, and a picked picture put on a preview
 * material. The fixture registers recording versions of the platform services, so each request can
 * be read back and answers or failures can be given by hand. Screenshots and plugin answers take
 * effect in a world step, so the tests step between the action and the check.
 */
#include "pictures/CaptureScreen.h"
#include "pictures/ImagesController.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/Material.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "support/CraftedPictures.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

using namespace testing_support;

class SharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the data folder at the temporary one, so screenshots land where the tests can
        // list them and do not mix with other runs.
        world->services().set<platform::DataFolder>(
            std::make_shared<platform::DataFolder>(platform::DataFolder{folder.path()}));
        world->services().set<talvero::pictures::FrameCapture>(capture);
        world->services().set<platform::ShareSheet>(share);
        world->services().set<platform::GalleryViewer>(viewer);
        world->services().set<platform::ImagePlugin>(images);
    }
    // Writes a real, decodable PNG of the given size and returns its full path. Only the size
    // matters to the callers.
    std::string writePicture(const std::string& name, int w, int h) {
        platform::render::RgbImage image(w, h);
        auto png = platform::render::encodePng(image);
        std::string path = folder.file(name);
        // The length is passed along with the pointer because PNG data contains zero bytes, at
        // which a plain C string would end.
        platform::files::writeAll(path, {reinterpret_cast<const char*>(png.data()), png.size()});
        return path;
    }

    // A plane showing a white texture and the controller that puts received pictures on it.
    platform::Material* preview() {
        auto& plane = world->createObject("Preview");
        plane.addComponent<platform::Renderer>(
            platform::MeshKind::Plane,
            std::make_shared<platform::Material>(
                "m", platform::Color::white(), platform::Texture::solid(platform::Color::white())));
        controller =
            &world->createObject("ImagesController").addComponent<talvero::ImagesController>();
        // Set before the step below, so the controller already has its plane when it first runs.
        controller->Preview = &plane;
        world.step();
        // A plain pointer to the material the renderer holds. Tests keep it and watch its
        // mainTexture, so a new picture has to go onto this same material to be seen.
        return plane.getComponent<platform::Renderer>()->material().get();
    }

    TempFolder folder;
    TestWorld world{64, 96};
    talvero::ImagesController* controller = nullptr;
    // The initialisers of capture and images use the world, and members are built in the order of
    // declaration, so the world has to stay above them.
    std::shared_ptr<PatternFrameCapture> capture = std::make_shared<PatternFrameCapture>(*world);
    std::shared_ptr<RecordingShareSheet> share = std::make_shared<RecordingShareSheet>();
    std::shared_ptr<RecordingGalleryViewer> viewer = std::make_shared<RecordingGalleryViewer>();
    std::shared_ptr<RecordingImagePlugin> images = std::make_shared<RecordingImagePlugin>(*world);
};

TEST_F(SharingTest, ScreenshotIsWrittenThenShared) {
    auto& c = world->createObject("CaptureScreen").addComponent<talvero::CaptureScreen>();
    world.step();
    c.onCaptureClicked();
    // The click only asks for the capture; reading, writing and sharing happen in the step that
    // follows.
    EXPECT_TRUE(share->shares.empty());
    world.step();
    ASSERT_EQ(share->shares.size(), 1u);
    const auto& s = share->shares[0];
    EXPECT_EQ(s.text, "Talvero_ScreenShot");
    EXPECT_EQ(s.subject, "Talvero_ScreenShot");
    EXPECT_EQ(s.mimeType, "image/png");
    std::filesystem::path p(s.path);
    EXPECT_EQ(p.parent_path().string(), folder.path());
    // Only the shape of the name is checked, as no fixed clock is set here: a date and six more
    // digits, as in 2024-03-02-090503.png.
    EXPECT_TRUE(std::regex_match(p.filename().string(),
                                 std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.png")));
    auto decoded = platform::render::decodeImageFile(s.path);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.image.width, 64);
    EXPECT_EQ(decoded.image.height, 96);
    ASSERT_EQ(capture->screenReads.size(), 1u);
    EXPECT_EQ(capture->screenReads[0].rect, (platform::render::IRect{0, 0, 64, 96}));
}

TEST_F(SharingTest, WithoutAShareSheetTheFileIsStillWritten) {
    // Replaces the sheet from SetUp with a null one, so the component finds nothing to share with.
    world->services().set<platform::ShareSheet>(std::shared_ptr<platform::ShareSheet>());
    auto& c = world->createObject("CaptureScreen").addComponent<talvero::CaptureScreen>();
    world.step();
    c.onCaptureClicked();
    world.step();
    EXPECT_TRUE(share->shares.empty());
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder.path()))
        files += e.path().extension() == ".png";
    // Each matching file added 1 to the count. Exactly one shows that the file is written even
    // when sharing cannot follow.
    EXPECT_EQ(files, 1u);
}

TEST_F(SharingTest, GalleryIntentOpensTheImageCollection) {
    auto& u = world->createObject("Upload").addComponent<talvero::Upload>();
    world.step();
    u.OpenAndroidGallery();
    ASSERT_EQ(viewer->opens.size(), 1u);
    EXPECT_EQ(viewer->opens[0].uri, "content://media/internal/images/media");
    EXPECT_EQ(viewer->opens[0].mimeType, "image/jpeg");
    // The second call meets a viewer that fails; the failure ends as a log line and does not reach
    // the caller.
    viewer->fail = true;
    u.OpenAndroidGallery();
    EXPECT_TRUE(world.log.contains("could not open the picture viewer"));
}

TEST_F(SharingTest, ReceivedPictureGoesOnThePreviewMaterial) {
    auto* material = preview();
    auto old = material->mainTexture;
    controller->GetImage();
    EXPECT_EQ(images->launches, 1);
    EXPECT_EQ(images->receiver, "ImagesController");

    // The name ends in .png but the content is plain text, so the picture must be judged by its
    // bytes and not by its name.
    std::string text = folder.file("notes.png");
    platform::files::writeAll(text, "no picture");
    images->answer(text);
    world.step();
    // The bad file left the old texture in place, and the good one that follows must still be
    // accepted.
    EXPECT_EQ(material->mainTexture, old);

    images->answer(writePicture("pic.png", 30, 12));
    world.step();
    ASSERT_NE(material->mainTexture, old);
    EXPECT_EQ(material->mainTexture->width(), 30);
    EXPECT_EQ(material->mainTexture->height(), 12);
}

// Broken or oversized picks: one log line each, the preview keeps what it showed; a large
// photo is kept at no more pixels than the screen needs.
TEST_F(SharingTest, CraftedPicksLeaveThePreviewAndLargeOnesAreShrunk) {
    // Called before any answer is given, since it creates the controller that receives them.
    auto* material = preview();
    auto old = material->mainTexture;
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = folder.file(name);
        platform::files::writeAll(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return path;
    };
    const std::pair<const char*, std::vector<uint8_t>> crafted[] = {
        {"overfull.jpg", jpegWithOverfullHuffmanTable()},
        {"undefined.jpg", jpegUsingAnUndefinedTable()},
    };
    for (const auto& [name, bytes] : crafted) {
        // Cleared for each file, so the count below covers this pick alone and a second message
        // would show.
        world.log.clear();
        images->answer(write(name, bytes));
        world.step();
        EXPECT_EQ(material->mainTexture, old) << name;
        ASSERT_EQ(world.log.lines().size(), 1u) << world.log.all();
        EXPECT_TRUE(world.log.contains("received picture not shown")) << name;
    }
    // Covering a 64x96 screen needs the larger of 64 / 640 = 0.1 and 96 / 480 = 0.2. At 0.2 the
    // photo becomes 128x96, wider than the screen but with its shape kept.
    images->answer(write("large.jpg", plainJpeg(640, 480)));
    world.step();
    ASSERT_NE(material->mainTexture, old);
    EXPECT_EQ(material->mainTexture->width(), 128); // covers the 64x96 screen, shape kept
    EXPECT_EQ(material->mainTexture->height(), 96);
}

} // namespace
