/*
 * Checks that the gallery folder is created inside the data folder that was set, and that without
 * a data folder there is an empty path and a log line.
 */
#include "platform/io/DataFolder.h"

#include "platform/io/Files.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

TEST(DataFolder, GalleryIsMadeInsideTheDataFolder) {
    testing_support::TestWorld w(16, 16);
    testing_support::TempFolder tmp;
    // Only the temporary folder exists so far; "data" and the gallery in it are left for the calls
    // below to make.
    const auto dir = std::filesystem::path(tmp.path()) / "data";
    setDataFolder(*w, dir.string());
    EXPECT_EQ(dataFolder(*w), dir.string());
    const std::string gallery = galleryFolder(*w);
    EXPECT_EQ(gallery, (dir / "gallery").string());
    EXPECT_TRUE(std::filesystem::is_directory(gallery));
    std::filesystem::remove_all(dir);
}

TEST(DataFolder, NoDataFolderMeansNoGallery) {
    testing_support::TestWorld w(16, 16);
    EXPECT_EQ(galleryFolder(*w), "");
    EXPECT_TRUE(w.log.contains("no data folder"));
}

} // namespace
} // namespace platform
