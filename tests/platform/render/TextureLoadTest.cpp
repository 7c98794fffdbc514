/*
 * Encodes a 3 by 2 picture as PNG and gives it to the texture loader as bytes and as a file,
 * checking size, name, row order and failures. Both entry points return a result with ok(), a
 * texture and an error text. The tests assert ok() before they touch the texture, so a failed load
 * reports its error.
 */
#include "platform/render/TextureLoad.h"

#include "platform/io/Files.h"
#include "platform/render/Png.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

std::vector<uint8_t> smallPng() {
    render::RgbaImage img(3, 2, 10, 20, 30, 255);
    // The fill has red 10, so this 200 marks one corner and shows which row comes first in the
    // texture.
    img.at(0, 0)[0] = 200; // bottom-left
    return render::encodePng(img);
}

TEST(TextureLoad, DecodedPictureBecomesATexture) {
    const auto png = smallPng();
    auto r = textureFromBytes(png, "pic");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.texture->width(), 3);
    EXPECT_EQ(r.texture->height(), 2);
    EXPECT_EQ(r.texture->name(), "pic");
    // Top row first: the bottom-left pixel is the first of the second row.
    EXPECT_EQ(r.texture->pixels()[3 * 4], 200);
}

TEST(TextureLoad, DamagedOrOversizedPicturesGiveErrors) {
    auto png = smallPng();
    auto truncated = std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2));
    EXPECT_FALSE(textureFromBytes(truncated).ok());
    EXPECT_FALSE(textureFromBytes(std::vector<uint8_t>{1, 2, 3}).error.empty());
    render::DecodeLimits tight;
    // The picture has 3 * 2 = 6 pixels, so a limit of 4 refuses a file that loads under the
    // default limits.
    tight.maxPixels = 4;
    EXPECT_FALSE(textureFromBytes(png, {}, tight).ok());
}

TEST(TextureLoad, FromFileAndMissingFile) {
    testing_support::TempFolder tmp;
    const std::filesystem::path dir = tmp.path();
    const std::string path = (dir / "p.png").string();
    const auto png = smallPng();
    ASSERT_TRUE(files::writeAll(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    auto r = textureFromFile(path);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.texture->width(), 3);
    auto missing = textureFromFile((dir / "none.png").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace platform
