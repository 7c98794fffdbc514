/*
 * Takes pictures through the desktop devices from request to result: a component asks to pick or
 * capture, the desktop services answer, and the component's signals fill lists that the tests
 * compare. The fixture installs the devices on a temporary folder before it adds the component.
 * Results arrive during world steps, so a test has to step before it looks at them. Saved pictures
 * are followed further, to the gallery folder and the list of scanned files.
 */
#include "platform/device/DesktopDevices.h"
#include "app/PickCommand.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/device/GalleryViewer.h"
#include "platform/device/PicturePlugin.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/Files.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/Png.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DesktopPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installDesktopDevices(*world, folder.path());
        // With choosers off, a pick that has no queued answer fails with a message instead of
        // waiting for a person in a dialogue.
        world->services().get<platform::PicturePicker>()->choosersAllowed = false;
        auto& o = world->createObject("ImagePickAndSave");
        component = &o.addComponent<talvero::ImagePickAndSave>();
        component->PickCompleted.add([this](const std::string& p) { picks.push_back(p); });
        component->Failed.add([this](const std::string& m) { failures.push_back(m); });
        world.step();
        platform::render::RgbImage image(4, 4);
        auto png = platform::render::encodePng(image);
        picture = folder.file("photo.png");
        // Pointer and size are passed together, so zero bytes inside the PNG do not cut it short.
        // It must be a real image, because the pick command refuses files that are not pictures.
        platform::files::writeAll(picture, {reinterpret_cast<const char*>(png.data()), png.size()});
    }
    platform::DesktopPicturePlugin& plugin() {
        // The cast is unchecked. It holds because SetUp installed the desktop devices; a test that
        // registers another kind of PicturePlugin must not call this.
        return *static_cast<platform::DesktopPicturePlugin*>(
            world->services().get<platform::PicturePlugin>());
    }

    // Declared before the world and so destroyed after it: the folder still exists while the world
    // and its devices shut down.
    testing_support::TempFolder folder;
    // The 16x16 size is also the size of a captured frame, which the capture test checks through
    // the decoded width.
    testing_support::TestWorld world{16, 16};
    // Owned by its object in the world; this is only a borrowed pointer.
    talvero::ImagePickAndSave* component = nullptr;
    std::vector<std::string> picks, failures;
    std::string picture;
};

TEST_F(DesktopPicturesTest, GalleryFoldersStayUnderTheGallery) {
    std::string f = plugin().getFilePath("ImagePickerAndSaver");
    EXPECT_EQ(f, folder.file("gallery/ImagePickerAndSaver"));
    // Asking for the path also creates the folder.
    EXPECT_TRUE(std::filesystem::is_directory(f));
    // Only a single plain folder name is accepted. Separators, dot names and line breaks give an
    // empty path, so "../out" cannot lead out of the gallery.
    for (const char* bad : {"", ".", "..", "../out", "a/b", "a\nb"})
        EXPECT_EQ(plugin().getFilePath(bad), "") << bad;
}

TEST_F(DesktopPicturesTest, PickCommandAnswersTheNextPick) {
    std::string error;
    // The command only queues the picture; the Browse() that follows receives it.
    ASSERT_TRUE(talvero::app::runPickCommand(*world, picture, error)) << error;
    component->Browse();
    // The answer must not arrive inside Browse() itself, only during the steps after it.
    EXPECT_TRUE(picks.empty());
    world.step(2);
    // The pick reports the resolved path, so the expected one is made canonical too; a symbolic
    // link in the temporary path would otherwise break the comparison.
    EXPECT_EQ(picks, std::vector<std::string>{std::filesystem::canonical(picture).string()});

    // The queue is used up: the next pick has no chooser here and fails clearly.
    component->OpenCamera();
    world.step(2);
    EXPECT_EQ(failures, std::vector<std::string>{"no picture chooser on this device"});
}

TEST_F(DesktopPicturesTest, PickCommandRefusesWhatIsNotAPicture) {
    std::string error;
    // The name ends in .png but the content is text, so the check has to look at the content and
    // not the extension.
    std::string text = folder.file("notes.png");
    platform::files::writeAll(text, "not a picture");
    EXPECT_FALSE(talvero::app::runPickCommand(*world, text, error));
    EXPECT_NE(error.find("not a usable picture"), std::string::npos);
    EXPECT_FALSE(talvero::app::runPickCommand(*world, folder.file("missing.png"), error));
    EXPECT_FALSE(talvero::app::runPickCommand(*world, folder.path(), error));
}

TEST_F(DesktopPicturesTest, CaptureOfTheRenderedFrameLandsInTheGallery) {
    std::vector<std::string> saved;
    component->SaveCompleted.add([&](const std::string& p) { saved.push_back(p); });
    component->CaptureScreen();
    world.step();
    // Stops here if nothing was saved, because saved[0] is read below.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(std::filesystem::path(saved[0]).parent_path().string(),
              folder.file("gallery/ImagePickerAndSaver"));
    auto decoded = platform::render::decodeImageFile(saved[0]);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.image.width, 16);
    // Saving also reports the new file to the media scan, exactly once and under the same path.
    EXPECT_EQ(plugin().scannedFiles(), saved);
}

TEST_F(DesktopPicturesTest, MediaScanRecordsOnlyExistingFiles) {
    EXPECT_TRUE(plugin().mediaScanFile(picture));
    EXPECT_FALSE(plugin().mediaScanFile(folder.file("none.png")));
    EXPECT_EQ(plugin().scannedFiles(), std::vector<std::string>{picture});
}

TEST(DesktopOpeners, RefuseUncheckedPaths) {
    platform::DesktopShareSheet share;
    // "/tmp" exists but is a folder, and "-x" is a relative name; only an absolute path to an
    // existing file could pass.
    for (const char* bad : {"", "relative.png", "/no/such/file.png", "/tmp", "-x"})
        EXPECT_FALSE(share.shareImage(bad, "t", "s", "image/png")) << bad;
    platform::DesktopGalleryViewer viewer("relative/gallery");
    EXPECT_FALSE(viewer.openGallery("content://media/internal/images/media", "image/jpeg"));
}

} // namespace
