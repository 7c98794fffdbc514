/*
 * Captures a small test world to a PNG through runCaptureCommand and decodes the file to check its
 * size and pixels, then checks that paths which cannot be written give false. Nothing is mocked:
 * the picture goes through the real file system.
 */
#include "app/CaptureCommand.h"

#include "platform/render/ImageDecode.h"
#include "platform/ui/Builder.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace talvero::app {
namespace {

TEST(CaptureCommand, WritesTheFrameAsPng) {
    testing_support::TestWorld w(54, 96);
    auto& c = platform::ui::canvas(*w);
    platform::ui::panel(c, "Top", platform::Color(0, 1, 0),
                        platform::ui::Place::top(960)); // upper half of the screen
    w.step();
    testing_support::TempFolder tmp;
    // The test does not create this subfolder, so the command has to make it before writing.
    const auto dir = std::filesystem::path(tmp.path()) / "capture";
    const std::string path = (dir / "frame.png").string();
    std::string error;
    ASSERT_TRUE(runCaptureCommand(*w, path, error)) << error;
    const auto d = platform::render::decodeImageFile(path);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.width, 54);
    EXPECT_EQ(d.image.height, 96);
    // Rows count up from the bottom: of 96 rows, y = 80 lies in the green upper half and y = 10
    // below it.
    EXPECT_EQ(d.image.at(10, 80)[1], 255); // upper half green
    EXPECT_EQ(d.image.at(10, 10)[1], 0);
    std::filesystem::remove_all(dir);
}

TEST(CaptureCommand, UnwritablePathIsAnError) {
    testing_support::TestWorld w(16, 16);
    std::string error;
    EXPECT_FALSE(runCaptureCommand(*w, "/proc/no-such-dir/frame.png", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(runCaptureCommand(*w, "", error));
}

} // namespace
} // namespace talvero::app
