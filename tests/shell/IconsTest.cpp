/*
 * Checks that each icon is drawn from the icon font when the font can be read, and from built-in
 * shapes when it can't. Every icon in the table goes through both cases. A case picks the font
 * file, makes the sprite, reads from its name which way was taken, then renders it in a small
 * world and counts coloured pixels. The font choice is shared by the whole process, so the fixture
 * puts the real font back after each test.
 */
#include "shell/Icons.h"

#include "platform/render/IconFont.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace talvero {
namespace {

using platform::render::IconFont;
using testing_support::TestWorld;
namespace ui = platform::ui;

// Holds a function and not a finished sprite, so the icon is made only after the test has chosen
// the font file.
struct IconCase {
    const char* name;
    platform::Sprite (*make)();
};

const IconCase kIcons[] = {
    {"home", icons::home},       {"locate", icons::locate}, {"contact", icons::contact},
    {"account", icons::account}, {"window", icons::window}, {"door", icons::door},
    {"close", icons::close},     {"back", icons::back},
};

// Tinted pixels of the icon drawn in yellow at 40 x 40 screen pixels, inside its rectangle
// (10..50 both ways) and outside it.
struct Drawn {
    int inside = 0, outside = 0;
};

Drawn drawIcon(const platform::Sprite& icon) {
    // A tenth of the 1080 x 1920 layout, so the 400 unit square placed at 100, 100 covers pixels
    // 10 to 50.
    TestWorld w(108, 192);
    auto& c = ui::canvas(*w);
    auto& image =
        ui::image(c, "Icon", icon, ui::Place::at(platform::Align::BottomLeft, 100, 100, 400, 400));
    image.color = platform::Color(1, 1, 0);
    image.preserveAspect = true;
    w.step();
    const auto& f = platform::screenRenderer(*w).renderNow();
    Drawn d;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const uint8_t* p = f.at(x, y);
            // Yellow has red and green but no blue, so white and grey pixels don't count. The
            // limit of 60 out of 255 lets in soft edges from about a quarter of full strength.
            const bool lit = p[0] > 60 && p[1] > 60 && p[2] < 30;
            (x >= 10 && x < 50 && y >= 10 && y < 50 ? d.inside : d.outside) += lit;
        }
    return d;
}

class IconsTest : public ::testing::TestWithParam<IconCase> {
protected:
    void TearDown() override { IconFont::useFile(TALVERO_ICON_FONT); }
};

TEST_P(IconsTest, DrawsTheFontGlyphInsideItsRectangle) {
    IconFont::useFile(TALVERO_ICON_FONT);
    const platform::Sprite icon = GetParam().make();
    EXPECT_EQ(icon.name, std::string("glyph ") + GetParam().name);
    const Drawn d = drawIcon(icon);
    // The square has 1600 pixels, so the two limits ask for roughly 9 to 94 percent coverage.
    EXPECT_GT(d.inside, 150) << "a 40 x 40 icon covers more than a tenth of its square";
    EXPECT_LT(d.inside, 1500) << "an icon is a shape, not a filled square";
    EXPECT_EQ(d.outside, 0);
}

TEST_P(IconsTest, FallsBackToTheDrawnShapeWithoutTheFont) {
    // Has to exist before the font is switched, so that it catches the message about the fallback.
    platform::log::Capture log;
    IconFont::useFile("/nonexistent/icons.ttf");
    const platform::Sprite icon = GetParam().make();
    GetParam().make(); // asked again: no second line
    EXPECT_EQ(icon.name, std::string("icon ") + GetParam().name);
    int said = 0;
    for (const auto& line : log.lines())
        said += line.text.find("icons are drawn from shapes") != std::string::npos;
    EXPECT_EQ(said, 1) << log.all();
    const Drawn d = drawIcon(icon);
    EXPECT_GT(d.inside, 150);
    EXPECT_EQ(d.outside, 0);
}

// The label becomes part of the test name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Icons, IconsTest, ::testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace talvero
