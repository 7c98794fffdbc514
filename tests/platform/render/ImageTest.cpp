/*
 * Checks that coordinates count from the bottom left while memory starts with the top row, and
 * that a rectangle read out as RGB is cut to the picture's edges.
 */
#include "platform/render/Image.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

// Each pixel holds its own screen coordinates, so a read-back tells where it came from.
RgbaImage coordinateImage(int w, int h) {
    RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            // A byte holds a coordinate up to 255, which is ample for the 10 by 8 pictures used
            // here.
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = 7;
            p[3] = 255;
        }
    return img;
}

TEST(Image, AtUsesBottomLeftOrigin) {
    RgbaImage img(3, 2);
    img.at(0, 0)[0] = 11; // bottom-left pixel is the first pixel of the last memory row
    EXPECT_EQ(img.pixels[size_t(1) * 3 * 4], 11);
}

TEST(Image, ReadRectRgbReadsBottomLeftRectangleTopRowFirst) {
    const RgbaImage img = coordinateImage(10, 8);
    const RgbImage r = readRectRgb(img, 2, 1, 3, 4);
    ASSERT_EQ(r.width, 3);
    ASSERT_EQ(r.height, 4);
    // Memory row 0 of the result is the top of the rectangle: screen row 1 + 4 - 1 = 4.
    EXPECT_EQ(r.pixels[0], 2);
    EXPECT_EQ(r.pixels[1], 4);
    EXPECT_EQ(r.pixels[2], 7);
    // The copy counts from its own bottom left too, so its (0, 0) is (2, 1) in the source.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(r.at(x, y)[0], 2 + x);
            EXPECT_EQ(r.at(x, y)[1], 1 + y);
        }
}

struct ClipCase {
    IRect asked;
    IRect expected;
};

class ReadRectClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ReadRectClip, ClipsToTheImage) {
    const RgbaImage img = coordinateImage(10, 8);
    const ClipCase& c = GetParam();
    const RgbImage r = readRectRgb(img, c.asked.x, c.asked.y, c.asked.w, c.asked.h);
    ASSERT_EQ(r.width, c.expected.w);
    ASSERT_EQ(r.height, c.expected.h);
    // An empty result has no pixel to read, so just its size is checked.
    if (!c.expected.empty()) {
        EXPECT_EQ(r.at(0, 0)[0], c.expected.x);
        EXPECT_EQ(r.at(0, 0)[1], c.expected.y);
    }
}

// In the second case x runs from -3 to 2, of which 0 to 2 remain, so 3 columns. In the last, 1 +
// 2147483647 would overflow a 32-bit int, so the clipping must not form the right edge that way.
INSTANTIATE_TEST_SUITE_P(Rects, ReadRectClip,
                         ::testing::Values(ClipCase{{0, 0, 10, 8}, {0, 0, 10, 8}},
                                           ClipCase{{-3, -2, 6, 5}, {0, 0, 3, 3}},
                                           ClipCase{{8, 6, 5, 5}, {8, 6, 2, 2}},
                                           ClipCase{{12, 0, 4, 4}, {0, 0, 0, 0}},
                                           ClipCase{{2, 2, 0, 3}, {0, 0, 0, 0}},
                                           ClipCase{{1, 1, 2147483647, 2147483647}, {1, 1, 9, 7}}));

} // namespace
} // namespace platform::render
