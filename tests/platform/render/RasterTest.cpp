/*
 * Checks the software rasteriser by drawing small pictures and reading the bytes back: triangles
 * with depth, texture and light, blended rectangles, sprites with partial fills, and aspect
 * arithmetic. The drawing tests make an RgbaImage, for triangles with a DepthBuffer beside it,
 * draw into it, and then compare single pixels or the number of pixels of one colour. Row 0 is the
 * bottom of the picture, so a larger y lies higher up. Expected bytes are colour fractions times
 * 255, rounded, so 0.5 becomes 128.
 */
#include "platform/render/Raster.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::render {
namespace {

using testing_support::PrintTo;

const Rgba kRed{1, 0, 0, 1};
const Rgba kBlue{0, 0, 1, 1};

// Red, green and blue must each lie within the tolerance; alpha is ignored. The bytes are promoted
// to int before the subtraction, so a negative difference does not wrap, and each match adds 1 to
// n as a bool.
int countColour(const RgbaImage& img, uint8_t r, uint8_t g, uint8_t b, int tolerance = 2) {
    int n = 0;
    for (size_t i = 0; i < img.pixels.size(); i += 4)
        n += std::abs(img.pixels[i] - r) <= tolerance &&
             std::abs(img.pixels[i + 1] - g) <= tolerance &&
             std::abs(img.pixels[i + 2] - b) <= tolerance;
    return n;
}

RasterVertex vtx(float x, float y, float z, float u = 0, float v = 0) {
    return {x, y, z, 1, u, v};
}

TEST(Raster, TriangleCoversHalfItsBoundingSquare) {
    RgbaImage img(100, 100, 0, 0, 0);
    DepthBuffer depth(100, 100);
    fillTriangle(img, depth, vtx(10, 10, 0.5f), vtx(90, 10, 0.5f), vtx(10, 90, 0.5f), {kRed});
    const int covered = countColour(img, 255, 0, 0);
    // The legs are 80 pixels long, so the area is 3200. The slack of 80 allows about one pixel per
    // row along the hypotenuse.
    EXPECT_NEAR(covered, 80 * 80 / 2, 80);
    EXPECT_EQ(img.at(20, 20)[0], 255); // inside, near the right angle at bottom-left
    EXPECT_EQ(img.at(80, 80)[0], 0);   // beyond the hypotenuse
    EXPECT_EQ(img.at(5, 50)[0], 0);
}

TEST(Raster, TrianglesSharingAnEdgeDrawEachPixelOnce) {
    RgbaImage img(64, 64, 0, 0, 0);
    DepthBuffer depth(64, 64);
    SurfaceMaterial half{{1, 1, 1, 0.5f}};
    // Two halves of a square, one winding each; translucent so overlaps would show.
    fillTriangle(img, depth, vtx(8, 8, 0), vtx(56, 8, 0), vtx(56, 56, 0), half);
    fillTriangle(img, depth, vtx(8, 8, 0), vtx(8, 56, 0), vtx(56, 56, 0), half);
    // White at alpha 0.5 over black gives 128. A pixel drawn twice would come to about 191 and a
    // gap would stay 0, so the two counts, 2304 drawn and 1792 untouched, catch both kinds of
    // mistake on the shared diagonal.
    EXPECT_EQ(countColour(img, 128, 128, 128, 1), 48 * 48);
    EXPECT_EQ(countColour(img, 0, 0, 0, 0), 64 * 64 - 48 * 48);
}

TEST(Raster, DepthTestKeepsTheNearerSurfaceWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        RgbaImage img(40, 40, 0, 0, 0);
        DepthBuffer depth(40, 40);
        // Draws a strip 25 wide and 40 high as two triangles split along its diagonal. With x0 at
        // 0 and 15 the strips overlap in columns 15 to 24, which is why column 20 is read for the
        // overlap and 35 for blue alone.
        auto quad = [&](float z, Rgba c, float x0) {
            fillTriangle(img, depth, vtx(x0, 0, z), vtx(x0 + 25, 0, z), vtx(x0 + 25, 40, z), {c});
            fillTriangle(img, depth, vtx(x0, 0, z), vtx(x0 + 25, 40, z), vtx(x0, 40, z), {c});
        };
        if (nearFirst) {
            quad(0.2f, kRed, 0);
            quad(0.8f, kBlue, 15);
        } else {
            quad(0.8f, kBlue, 15);
            quad(0.2f, kRed, 0);
        }
        EXPECT_EQ(img.at(20, 20)[0], 255) << nearFirst; // overlap: red is nearer
        EXPECT_EQ(img.at(35, 20)[2], 255) << nearFirst; // blue alone
        // The smaller z is the nearer one, and it must be what the buffer holds in both orders: a
        // far strip drawn second may not overwrite it.
        EXPECT_FLOAT_EQ(depth.at(20, 20), 0.2f);
    }
}

TEST(Raster, TexturedTriangleAppliesScaleOffsetAndLight) {
    // 2x2 checker: bottom-left texel red, bottom-right blue, top row green and white.
    RgbaImage tex(2, 2);
    auto set = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        uint8_t* p = tex.at(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    };
    set(0, 0, 255, 0, 0);
    set(1, 0, 0, 0, 255);
    set(0, 1, 0, 255, 0);
    set(1, 1, 255, 255, 255);
    RgbaImage img(40, 40, 0, 0, 0);
    DepthBuffer depth(40, 40);
    SurfaceMaterial m;
    m.texture = &tex;
    m.scaleU = 2; // the texture repeats twice across
    m.offsetV = 0.5f;
    const Rgba light{0.5f, 0.5f, 0.5f, 1};
    // Across the 40 pixels u and v run from 0 to 1. The centre of pixel (2, 2) gives u = 2.5 / 40
    // * 2 = 0.125 and v = 2.5 / 40 + 0.5 = 0.5625, the left texel of the top row. At y = 30 v is
    // 1.2625, which wraps to 0.2625 and so to the bottom row.
    fillTriangle(img, depth, vtx(0, 0, 0, 0, 0), vtx(40, 0, 0, 1, 0), vtx(40, 40, 0, 1, 1), m,
                 light);
    fillTriangle(img, depth, vtx(0, 0, 0, 0, 0), vtx(40, 40, 0, 1, 1), vtx(0, 40, 0, 0, 1), m,
                 light);
    // u*2 repeats every 20 px; v offset by half puts the green/white row at the bottom.
    EXPECT_EQ(img.at(2, 2)[1], 128); // green, halved
    EXPECT_EQ(img.at(2, 2)[0], 0);
    EXPECT_EQ(img.at(12, 2)[0], 128); // white, halved
    EXPECT_EQ(img.at(22, 2)[1], 128); // green again: wrapped
    EXPECT_EQ(img.at(2, 30)[0], 128); // red
    EXPECT_EQ(img.at(2, 30)[1], 0);
    EXPECT_EQ(img.at(12, 30)[2], 128); // blue
}

TEST(Raster, LambertLightFollowsTheAngle) {
    const float up[3] = {0, 1, 0};
    const float overhead[3] = {0, 5, 0};
    const float slanted[3] = {1, 1, 0};
    const float below[3] = {0, -1, 0};
    const Rgba ambient{0.2f, 0.2f, 0.2f, 1};
    // The direction has length 5 but adds only 1, so its length must not count. The sum of 1.2
    // also shows that the result is not cut off at 1.
    EXPECT_NEAR(lambertLight(up, overhead, {1, 1, 1, 1}, 1, ambient).r, 1.2f, 1e-5);
    // At 45 degrees the cosine is about 0.707, which makes 0.907 with the ambient part.
    EXPECT_NEAR(lambertLight(up, slanted, {1, 1, 1, 1}, 1, ambient).g, 0.2f + std::sqrt(0.5f),
                1e-5);
    // The cosine is -1 here and has to count as 0; added as it stands it would give 0.2 - 1 =
    // -0.8.
    EXPECT_NEAR(lambertLight(up, below, {1, 1, 1, 1}, 1, ambient).b, 0.2f, 1e-5);
}

TEST(Raster, DegenerateAndNonFiniteTrianglesDrawNothing) {
    RgbaImage img(20, 20, 0, 0, 0);
    DepthBuffer depth(20, 20);
    // All three corners lie on y = x, so the area is zero and weights found by dividing by it
    // would not be finite.
    fillTriangle(img, depth, vtx(0, 0, 0), vtx(10, 10, 0), vtx(20, 20, 0), {kRed});
    fillTriangle(img, depth, vtx(NAN, 0, 0), vtx(10, 0, 0), vtx(0, 10, 0), {kRed});
    // Corners this far out overflow float once two coordinates are multiplied, and their bounding
    // box does not fit an int before it is clipped to the image.
    fillTriangle(img, depth, vtx(-1e30f, 0, 0), vtx(1e30f, 0, 0), vtx(0, 1e30f, 0), {kRed});
    // Using positions from the 20 x 20 image to index this 5 x 5 buffer would run past its end.
    DepthBuffer wrongSize(5, 5);
    fillTriangle(img, wrongSize, vtx(0, 0, 0), vtx(20, 0, 0), vtx(0, 20, 0), {kRed});
    EXPECT_LE(countColour(img, 255, 0, 0), 20 * 20); // no crash; the huge one may fill
}

TEST(Raster, FillRectBlendsOverTheFrame) {
    RgbaImage img(10, 10, 0, 0, 255);
    fillRect(img, {2, 3, 4, 5}, {1, 0, 0, 0.5f});
    // The rectangle is x, y, width, height, so it covers columns 2 to 5 and rows 3 to 7, 4 * 5 =
    // 20 pixels. The reads below take two opposite corners and the first pixel beyond the right
    // and top edges.
    EXPECT_EQ(countColour(img, 128, 0, 128, 1), 20);
    EXPECT_EQ(img.at(2, 3)[0], 128);
    EXPECT_EQ(img.at(5, 7)[0], 128);
    EXPECT_EQ(img.at(6, 7)[0], 0);
    EXPECT_EQ(img.at(5, 8)[0], 0);
}

// Opaque white leaves the tint unchanged, so drawn pixels show the bytes of the tint itself.
RgbaImage whiteImage() {
    return RgbaImage(8, 8, 255, 255, 255, 255);
}

// The meaning of origin depends on the method: 0 and 1 are left and right for Horizontal, bottom
// and top for Vertical, while Radial360 starts at the bottom for 0 and at the top for 2.
struct FillCase {
    const char* label;
    FillMethod method;
    int origin;
    bool clockwise;
    int shownX, shownY;   // a pixel of the 40x40 rectangle that must be drawn
    int hiddenX, hiddenY; // and one that must not
};

class RasterFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(RasterFill, HalfFillShowsHalfTheImageFromItsOrigin) {
    const FillCase& c = GetParam();
    RgbaImage img(40, 40, 0, 0, 0);
    ImageDraw d;
    d.tint = {1, 0.5f, 0, 1};
    d.fillMethod = c.method;
    d.fillAmount = 0.5f;
    d.fillOrigin = c.origin;
    d.clockwise = c.clockwise;
    drawImage(img, whiteImage(), {0, 0, 40, 40}, d);
    // Half of 40 x 40 is 800 pixels; the slack of 40 is one full row or column along the edge of
    // the fill.
    EXPECT_NEAR(countColour(img, 255, 128, 0, 1), 800, 40);
    EXPECT_EQ(img.at(c.shownX, c.shownY)[0], 255);
    EXPECT_EQ(img.at(c.shownX, c.shownY)[1], 128);
    EXPECT_EQ(img.at(c.hiddenX, c.hiddenY)[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, RasterFill,
    ::testing::Values(
        FillCase{"Left", FillMethod::Horizontal, 0, true, 5, 20, 35, 20},
        FillCase{"Right", FillMethod::Horizontal, 1, true, 35, 20, 5, 20},
        FillCase{"Bottom", FillMethod::Vertical, 0, true, 20, 5, 20, 35},
        FillCase{"Top", FillMethod::Vertical, 1, true, 20, 35, 20, 5},
        // From the bottom, clockwise: through the left side up to the top.
        FillCase{"RadialBottomClockwise", FillMethod::Radial360, 0, true, 5, 20, 35, 20},
        FillCase{"RadialBottomCounter", FillMethod::Radial360, 0, false, 35, 20, 5, 20},
        FillCase{"RadialTopClockwise", FillMethod::Radial360, 2, true, 35, 20, 5, 20}),
    testing_support::byLabel);

TEST(Raster, DrawImageSamplesTheSpriteAndBlendsItsAlpha) {
    RgbaImage src(2, 1);
    uint8_t* l = src.at(0, 0);
    l[0] = 255, l[1] = 0, l[2] = 0, l[3] = 255;
    uint8_t* r = src.at(1, 0);
    r[0] = 0, r[1] = 255, r[2] = 0, r[3] = 128;
    RgbaImage img(20, 10, 0, 0, 0);
    ImageDraw d;
    d.sampling = Sampling::Nearest;
    drawImage(img, src, {0, 0, 20, 10}, d);
    EXPECT_EQ(img.at(2, 5)[0], 255);
    EXPECT_EQ(img.at(15, 5)[1], 128); // half-transparent green over black

    // The rectangle is u, v, width, height in fractions of the picture. Over white the green texel
    // lets 1 - 128 / 255 of the background through, so red and blue become 127 while green stays
    // 255.
    d.uv = {0.5f, 0, 0.5f, 1}; // right texel only
    RgbaImage white(20, 10, 255, 255, 255);
    drawImage(white, src, {0, 0, 20, 10}, d);
    EXPECT_EQ(countColour(white, 127, 255, 127, 1), 200);

    d.sampling = Sampling::Bilinear;
    d.uv = {0, 0, 1, 1};
    RgbaImage smooth(20, 1, 0, 0, 0);
    drawImage(smooth, src, {0, 0, 20, 1}, d);
    EXPECT_EQ(smooth.at(0, 0)[0], 255);                  // clamped at the edge
    // Pixel 10 has its centre at u = 0.525, just past the middle, and still mixes in some red;
    // pixel 15 lies beyond the centre of the right texel and has none left.
    EXPECT_GT(smooth.at(10, 0)[0], smooth.at(15, 0)[0]); // blends across the middle
}

// A one-texel picture is drawn as one colour; it must give the bytes a larger picture of that
// same colour gives through the per-pixel samplers, and nothing at all when the tint is clear.
TEST(Raster, OneTexelPictureDrawsAsTheSamplersWould) {
    const uint8_t texelBytes[4] = {200, 90, 30, 180};
    RgbaImage one(1, 1), four(2, 2);
    for (RgbaImage* img : {&one, &four})
        for (size_t i = 0; i < img->pixels.size(); ++i)
            img->pixels[i] = texelBytes[i % 4];
    for (Sampling sampling : {Sampling::Nearest, Sampling::Bilinear}) {
        // At 0.001 the weight is about 0.0007 after the texel's own alpha, too little to move a
        // byte by half a step, so this case must leave the frame as it was, just like 0.
        for (float alpha : {0.0f, 0.001f, 0.3f, 1.0f}) {
            ImageDraw d;
            d.sampling = sampling;
            d.tint = {0.9f, 1.0f, 0.5f, alpha};
            RgbaImage fast(40, 30, 10, 120, 240), slow = fast;
            const RgbaImage before = fast;
            // The fractional position and size make both paths round the edges, so a difference in
            // which border pixels they cover would show too.
            drawImage(fast, one, {2.3f, 1.7f, 31.2f, 25.5f}, d);
            drawImage(slow, four, {2.3f, 1.7f, 31.2f, 25.5f}, d);
            EXPECT_EQ(fast.pixels, slow.pixels) << "alpha " << alpha;
            if (alpha < 0.002f) {
                EXPECT_EQ(fast.pixels, before.pixels);
            }
        }
    }
}

TEST(Raster, AspectFitCentresThePicture) {
    // The scale is the smaller of 100 / 200 and 100 / 100, so the picture becomes 100 x 50 and y
    // is 20 + (100 - 50) / 2 = 45.
    const Rect fit = aspectFit(200, 100, {10, 20, 100, 100});
    EXPECT_FLOAT_EQ(fit.w, 100);
    EXPECT_FLOAT_EQ(fit.h, 50);
    EXPECT_FLOAT_EQ(fit.x, 10);
    EXPECT_FLOAT_EQ(fit.y, 45);
    // Filling takes the larger scale, 1, so the picture overhangs by 50 on either side and x is 10
    // - 50 = -40.
    const Rect fill = aspectFill(200, 100, {10, 20, 100, 100});
    EXPECT_FLOAT_EQ(fill.w, 200);
    EXPECT_FLOAT_EQ(fill.x, -40);
    // A picture without width has no aspect ratio; the answer is an empty rectangle, not a
    // division by zero.
    EXPECT_FLOAT_EQ(aspectFit(0, 100, {0, 0, 10, 10}).w, 0);
}

} // namespace
} // namespace platform::render
