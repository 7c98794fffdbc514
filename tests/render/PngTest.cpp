#include "platform/render/Png.h"
#include "platform/render/ImageDecode.h"

#include <gtest/gtest.h>

#include <random>

namespace platform::render {
namespace {

struct RoundTripCase {
    int channels;
    PngFilter filter;
    bool noisy;
};

class PngRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, DecodesToTheSameBytes) {
    const RoundTripCase& c = GetParam();
    const int w = 37, h = 23; // odd sizes catch stride mistakes
    std::vector<uint8_t> src(size_t(w) * h * c.channels);
    std::mt19937 rng(5);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = c.noisy ? uint8_t(rng()) : uint8_t((i / c.channels / w) * 9 + i % 3 * 50);

    PngOptions options;
    options.filter = c.filter;
    const auto png = encodePng(src.data(), w, h, c.channels, 0, options);
    ASSERT_FALSE(png.empty());
    const DecodeResult d = decodeImage(png);
    ASSERT_TRUE(d.ok()) << d.error;
    ASSERT_EQ(d.image.width, w);
    ASSERT_EQ(d.image.height, h);
    for (size_t p = 0; p < size_t(w) * h; ++p) {
        for (int k = 0; k < c.channels; ++k)
            ASSERT_EQ(d.image.pixels[p * 4 + k], src[p * c.channels + k]) << "pixel " << p;
        if (c.channels == 3) {
            ASSERT_EQ(d.image.pixels[p * 4 + 3], 255);
        }
    }
}

std::string roundTripName(const ::testing::TestParamInfo<RoundTripCase>& info) {
    static const char* names[] = {"None", "Sub", "Up", "Adaptive"};
    return std::string(info.param.channels == 3 ? "Rgb" : "Rgba") + names[int(info.param.filter)] +
           (info.param.noisy ? "Noise" : "Smooth");
}

INSTANTIATE_TEST_SUITE_P(Formats, PngRoundTrip,
                         ::testing::Values(RoundTripCase{3, PngFilter::None, true},
                                           RoundTripCase{3, PngFilter::Sub, true},
                                           RoundTripCase{3, PngFilter::Up, true},
                                           RoundTripCase{3, PngFilter::Adaptive, false},
                                           RoundTripCase{4, PngFilter::None, false},
                                           RoundTripCase{4, PngFilter::Sub, false},
                                           RoundTripCase{4, PngFilter::Up, true},
                                           RoundTripCase{4, PngFilter::Adaptive, true}),
                         roundTripName);

TEST(Png, StrideSkipsRowPadding) {
    const int w = 2, h = 2;
    const uint8_t padded[] = {1, 2, 3, 4, 5, 6, 99, 99, 7, 8, 9, 10, 11, 12, 99, 99};
    const auto d = decodeImage(encodePng(padded, w, h, 3, 8));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.pixels[4 * 2 + 0], 7);
    EXPECT_EQ(d.image.pixels[4 * 3 + 2], 12);
}

TEST(Png, OpaqueRgbaIsWrittenAsRgbAndDecodesTheSame) {
    RgbaImage img(5, 4, 10, 20, 30, 255);
    img.at(1, 2)[0] = 200;
    const auto png = encodePng(img);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 2); // colour type in IHDR: RGB
    const auto d = decodeImage(png);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.pixels, img.pixels);

    img.at(0, 0)[3] = 128;
    const auto withAlpha = encodePng(img);
    EXPECT_EQ(withAlpha[25], 6); // RGBA kept when alpha matters
    EXPECT_EQ(decodeImage(withAlpha).image.pixels, img.pixels);
}

TEST(Png, RefusesBadArguments) {
    const uint8_t px[12] = {};
    EXPECT_TRUE(encodePng(nullptr, 2, 2, 3).empty());
    EXPECT_TRUE(encodePng(px, 0, 2, 3).empty());
    EXPECT_TRUE(encodePng(px, 2, 2, 2).empty());
    EXPECT_TRUE(encodePng(px, 2, 2, 3, 4).empty()); // stride shorter than a row
    RgbImage broken;
    broken.width = 100;
    broken.height = 100; // no pixels behind it
    EXPECT_TRUE(encodePng(broken).empty());
}

} // namespace
} // namespace platform::render
