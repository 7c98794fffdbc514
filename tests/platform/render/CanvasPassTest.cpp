/*
 * Draws small user interfaces into an image and checks single pixels or counts of coloured ones. A
 * test builds its canvas with the ui builder, calls draw to step the world and render, and reads
 * the result, where y counts upward from the bottom. The screen is a tenth of the reference
 * layout, so a rectangle 400 units high covers pixel rows 0 to 39. Places with nothing drawn on
 * them are expected to be black.
 */
#include "platform/render/CanvasPass.h"

#include "platform/render/Font.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Builder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

using testing_support::TestWorld;
namespace b = ui;

// A tenth of the reference layout: reference units x 0.1 are screen pixels.
constexpr int kW = 108, kH = 192;

::testing::AssertionResult pixelNear(const render::RgbaImage& img, int x, int y, int r, int g,
                                     int bl, int tolerance = 2) {
    // Compares the three colour channels only; alpha is left out. The tolerance takes up rounding:
    // half of 255 is 127.5, which the tests write as 128.
    const uint8_t* p = img.at(x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
        std::abs(p[2] - bl) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << ", wanted " << r << "," << g << "," << bl;
}

// Steps the world before rendering, so changes made by the test go through a frame first. The
// image is handed on by reference, not copied, so it must not be used after the world is gone.
const render::RgbaImage& draw(TestWorld& w) {
    w.step();
    return screenRenderer(*w).renderNow();
}

// 2 x 1: left texel red, right texel green.
std::shared_ptr<Texture> redGreen() {
    return std::make_shared<Texture>(2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
}

TEST(CanvasPass, LabelDrawsItsTextInsideItsRectangleOnly) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    auto& l = b::label(c, "Title", "HHHH", b::Place::at(Align::BottomLeft, 0, 0, 1080, 400), 200,
                       Align::Centre);
    l.color = Color(1, 1, 0);
    const auto& f = draw(w);
    int inside = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t* p = f.at(x, y);
            // Both thresholds let in partly covered glyph edges, while very faint ones count
            // neither inside nor outside.
            const bool yellow = p[0] > 100 && p[1] > 100 && p[2] == 0;
            (y < 40 ? inside : outside) += yellow;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

// A service message of megabytes under a form: laid out once, not once a frame, and what shows
// is its start, inside the label.
TEST(CanvasPass, HugeLabelIsLaidOutOnceAndShowsItsStart) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    std::string message;
    // 5 << 20 is 5,242,880 bytes, reached after 655,360 repeats of the eight-byte piece.
    while (message.size() < (5u << 20))
        message += "refused ";
    auto& l = b::label(c, "Message", message, b::Place::at(Align::BottomLeft, 0, 0, 1080, 400), 100,
                       Align::Centre);
    l.color = Color(1, 1, 0);
    // The font is shared with other tests, so its counter may not start at zero; only the
    // difference from here on means anything.
    const size_t before = render::Font::shared().layoutsMade();
    draw(w);
    const size_t first = render::Font::shared().layoutsMade();
    EXPECT_LE(first - before, 1u);
    int inside = 0, outside = 0;
    const auto& f = draw(w);
    draw(w);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t* p = f.at(x, y);
            (y < 40 ? inside : outside) += p[0] > 100 && p[1] > 100 && p[2] == 0;
        }
    // Two more frames were drawn since the first count, and neither may have laid the text out
    // again.
    EXPECT_EQ(render::Font::shared().layoutsMade(), first);
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST(CanvasPass, TintedImageWithFillShowsOnlyItsFilledPart) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    Sprite s;
    s.texture = redGreen();
    auto& img = b::image(c, "Bar", s, b::Place::at(Align::BottomLeft, 0, 0, 1000, 100));
    img.color = Color(1, 1, 1, 1);
    img.tint = Color(0.5f, 1, 1);
    img.kind = Image::Kind::Filled;
    img.fillMethod = Image::FillMethod::Horizontal;
    // The image is 100 pixels wide, so 0.4 fills columns 0 to 39: 38 is inside and 42 outside.
    // Both lie on the red texel, which covers the left 50 columns, so the black at 42 comes from
    // the fill and not from the texture.
    img.setFillAmount(0.4f);
    const auto& f = draw(w);
    EXPECT_TRUE(pixelNear(f, 10, 5, 128, 0, 0)); // red texel, half red tint
    EXPECT_TRUE(pixelNear(f, 38, 5, 128, 0, 0));
    EXPECT_TRUE(pixelNear(f, 42, 5, 0, 0, 0)); // past the fill
    EXPECT_TRUE(pixelNear(f, 80, 5, 0, 0, 0));
    // The same image is changed between two draws, so the second frame must pick up the new
    // amount. Column 80 lies on the green texel, and the tint leaves green at full strength.
    img.setFillAmount(1.f);
    EXPECT_TRUE(pixelNear(draw(w), 80, 5, 0, 255, 0));
}

TEST(CanvasPass, SpriteShowsItsPartOfTheTexture) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    Sprite s;
    s.texture = redGreen();
    // The part starts at the second texel and is one wide. Were it ignored, pixel (10, 10) would
    // show the red left half.
    s.x = 1;
    s.w = 1;
    s.h = 1;
    b::image(c, "Right", s, b::Place::at(Align::BottomLeft, 0, 0, 500, 500));
    EXPECT_TRUE(pixelNear(draw(w), 10, 10, 0, 255, 0));
}

TEST(CanvasPass, HigherSortOrderDrawsOnTop) {
    // The canvases are made in both orders, so the red one with order 2 can't win merely by being
    // created first or last.
    for (bool topFirst : {true, false}) {
        TestWorld w(kW, kH);
        auto make = [&](int order, Color colour) {
            auto& c = b::canvas(*w, "C" + std::to_string(order), order);
            b::panel(c, "P", colour);
        };
        if (topFirst) {
            make(2, Color(1, 0, 0));
            make(1, Color(0, 0, 1));
        } else {
            make(1, Color(0, 0, 1));
            make(2, Color(1, 0, 0));
        }
        EXPECT_TRUE(pixelNear(draw(w), kW / 2, kH / 2, 255, 0, 0)) << topFirst;
    }
}

TEST(CanvasPass, GroupAlphaFadesChildren) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    auto& p = b::panel(c, "P", Color::white());
    b::group(p, 0.5f);
    // White at half strength over black gives 127.5 in each channel.
    EXPECT_TRUE(pixelNear(draw(w), kW / 2, kH / 2, 128, 128, 128));
}

TEST(CanvasPass, ScrollViewClipsItsContent) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    auto& sv = b::scrollView(c, "List", b::Place::at(Align::BottomLeft, 0, 0, 1080, 400));
    auto* content = sv.object().findChild("Viewport/Content");
    ASSERT_NE(content, nullptr);
    // Ten rows of 30 pixels come to 300, far more than the 40-pixel view, so without clipping
    // there would be green at row 60.
    for (int i = 0; i < 10; ++i)
        b::panel(*content, "Row" + std::to_string(i), Color(0, 1, 0), b::Place::sized(1080, 300));
    const auto& f = draw(w);
    EXPECT_TRUE(pixelNear(f, kW / 2, 20, 0, 255, 0));
    EXPECT_TRUE(pixelNear(f, kW / 2, 60, 0, 0, 0)); // above the viewport: rows are cut
}

TEST(CanvasPass, PictureKeepsItsAspectInsideItsRectangle) {
    TestWorld w(kW, kH);
    auto& c = b::canvas(*w);
    auto& pic = b::picture(c, "Photo", b::Place::at(Align::BottomLeft, 0, 0, 1000, 1000),
                           PictureView::Fit::FitInside);
    pic.texture = redGreen(); // 2:1, so 100 x 50 pixels centred in 100 x 100
    const auto& f = draw(w);
    // The fitted picture covers rows 25 to 74. Rows 10 and 90 fall in the bands left empty below
    // and above it.
    EXPECT_TRUE(pixelNear(f, 10, 50, 255, 0, 0));
    EXPECT_TRUE(pixelNear(f, 90, 50, 0, 255, 0));
    EXPECT_TRUE(pixelNear(f, 50, 10, 0, 0, 0));
    EXPECT_TRUE(pixelNear(f, 50, 90, 0, 0, 0));
}

} // namespace
} // namespace platform
