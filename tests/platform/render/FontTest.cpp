/*
 * Checks decoding, measuring, line breaking, drawing and layout reuse in Font. Many tests draw
 * onto a white image and look at the box and number of dark pixels; y grows upward, so the top of
 * a box has the larger y. Most use the shared font, while those that depend on exact layout counts
 * make their own, whose counters no other test has touched. The fitting cases size their boxes
 * from measured text, so they don't depend on exact glyph widths.
 */
#include "platform/render/Font.h"

#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

const Rgba kBlack{0, 0, 0, 1};

// Bounding box of pixels that differ from white, in screen coordinates.
struct Ink {
    // The bounds start inside out, so the first dark pixel sets all four through min and max. With
    // no ink they stay that way, which is why tests check count before trusting the corners.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
};

// Looks at the red channel alone and takes values under 200 as ink. Faint edge pixels are
// therefore skipped, and so is text in a strong red.
Ink inkOf(const RgbaImage& img) {
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y)[0] < 200) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
                ++ink.count;
            }
    return ink;
}

class FontTest : public ::testing::Test {
protected:
    Font& font = Font::shared();
    // A fatal failure in SetUp keeps the test body from running, so the tests below can take a
    // loaded font for granted.
    void SetUp() override { ASSERT_TRUE(font.ok()) << font.error(); }
};

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // One character for each encoded length, from one byte to four.
    EXPECT_EQ(decodeUtf8("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), U"a\u00e9\u20ac\U0001F600");
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the b would become part of the escape.
    EXPECT_EQ(decodeUtf8("a\xff"
                         "b"),
              U"a\ufffdb");
    // Each byte of a broken sequence gets its own replacement character, so two bytes give two.
    EXPECT_EQ(decodeUtf8("\xe2\x82"), U"\ufffd\ufffd"); // truncated sequence
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\ufffd\ufffd"); // overlong form
}

TEST_F(FontTest, MeasuresWiderForLongerAndBolderText) {
    const float a = font.measure("Window", 32);
    EXPECT_GT(a, 50);
    EXPECT_LT(a, 160);
    EXPECT_GT(font.measure("Windows", 32), a);
    EXPECT_GT(font.measure("Window", 32, true), a);
    // Twice the size should give about twice the width; the margin of 4 leaves room for rounding
    // in the glyph widths.
    EXPECT_NEAR(font.measure("Window", 64), 2 * a, 4);
    EXPECT_GT(font.lineHeight(32), 32);
    EXPECT_LT(font.lineHeight(32), 48);
}

TEST_F(FontTest, LabelInkSitsOnTheBaselineFromThePen) {
    RgbaImage img(200, 60, 255, 255, 255);
    const float end = font.drawLine(img, 10, 20, "Hello", 24, kBlack);
    const Ink ink = inkOf(img);
    ASSERT_GT(ink.count, 50);
    EXPECT_NEAR(ink.x0, 11, 2);      // 'H' has a small left bearing
    EXPECT_EQ(ink.y0, 20);           // no descenders: ink starts on the baseline
    EXPECT_NEAR(ink.y1, 20 + 17, 2); // cap height of DejaVu is 0.73 em
    EXPECT_NEAR(float(ink.x1), end, 3);
    // drawLine returns the pen position after the last glyph, so the starting x of 10 is taken off
    // to get the width.
    EXPECT_NEAR(end - 10, font.measure("Hello", 24), 0.5);
}

TEST_F(FontTest, ClipRectKeepsInkInside) {
    RgbaImage img(200, 60, 255, 255, 255);
    // A clip from x 10 with width 30 allows columns 10 to 39. The pen starts at 5 and the text
    // runs well past 39, so both sides are put to the test.
    const IRect clip{10, 0, 30, 60};
    font.drawLine(img, 5, 20, "Hello world", 24, kBlack, false, &clip);
    const Ink ink = inkOf(img);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.x0, 10);
    EXPECT_LE(ink.x1, 39);
}

TEST_F(FontTest, WrapsAtSpacesAndBreaksLongWords) {
    const auto runs = std::vector<TextRun>{{"one two three", kBlack}};
    // One unit more than the first two words need, so rounding can't push "two" to the next line,
    // while "three" still has no room.
    const float width = font.measure("one two", 20) + 1;
    const TextLayout l = font.layout(runs, 20, width);
    ASSERT_EQ(l.lines.size(), 2u);
    // The space at the break counts in neither line: the first line measures as if it ended at
    // "two", and the second starts at x 0 with a letter.
    EXPECT_NEAR(l.lines[0].width, font.measure("one two", 20), 0.01);
    EXPECT_EQ(l.glyphs[l.lines[1].first].codepoint, U't');
    EXPECT_FLOAT_EQ(l.glyphs[l.lines[1].first].x, 0);

    // A word with no spaces has to be cut between letters. The check that a line holds at least
    // one glyph guards against lines that make no progress.
    const TextLayout longWord = font.layout({{"abcdefghijkl", kBlack}}, 20, 40);
    EXPECT_GT(longWord.lines.size(), 2u);
    for (const TextLine& line : longWord.lines) {
        EXPECT_LE(line.width, 40.0f);
        EXPECT_GE(line.count, 1u);
    }

    // The two newlines in a row leave an empty line, which counts: a, b, nothing, c.
    EXPECT_EQ(font.layout({{"a\nb\n\nc", kBlack}}, 20, 0).lines.size(), 4u);
}

struct AlignCase {
    HAlign h;
    VAlign v;
    int expectX0, expectX1; // ink must lie within [x0, x1] of the 300x200 box at (50, 40)
    int expectY0, expectY1;
};

class FontBoxAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(FontBoxAlign, PlacesTheLabelInTheBox) {
    Font& font = Font::shared();
    ASSERT_TRUE(font.ok());
    RgbaImage img(400, 300, 255, 255, 255);
    TextStyle style;
    style.size = 24;
    style.hAlign = GetParam().h;
    style.vAlign = GetParam().v;
    // The second run is bold, so the label is placed by the joint width of two weights.
    font.drawBox(img, {50, 40, 300, 200}, {{"Door ", kBlack}, {"Frame", kBlack, true}}, style);
    const Ink ink = inkOf(img);
    ASSERT_GT(ink.count, 50);
    // With a label of 130 x 28, centring gives x from 200 - 65 = 135 to 265 and y from 140 - 14 =
    // 126 to 154, inside the allowed 125..275 and 120..160. The slack lets glyph shapes vary a
    // little.
    EXPECT_GE(ink.x0, GetParam().expectX0);
    EXPECT_LE(ink.x1, GetParam().expectX1);
    EXPECT_GE(ink.y0, GetParam().expectY0);
    EXPECT_LE(ink.y1, GetParam().expectY1);
}

// The label is about 130 px wide and 28 px tall.
INSTANTIATE_TEST_SUITE_P(
    Alignments, FontBoxAlign,
    ::testing::Values(AlignCase{HAlign::Left, VAlign::Top, 50, 200, 205, 240},
                      AlignCase{HAlign::Center, VAlign::Middle, 125, 275, 120, 160},
                      AlignCase{HAlign::Right, VAlign::Bottom, 200, 350, 40, 75}));

TEST_F(FontTest, RunsDrawInTheirColours) {
    RgbaImage img(300, 60, 255, 255, 255);
    font.drawRuns(img, 5, 20, {{"III", Rgba{1, 0, 0, 1}}, {"III", Rgba{0, 0, 1, 1}}}, 30);
    int red = 0, blue = 0;
    // Pixels take four bytes each, so the step of 4 lands on the red channel every time.
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        const uint8_t* p = &img.pixels[i];
        red += p[0] > 200 && p[1] < 60 && p[2] < 60;
        blue += p[2] > 200 && p[0] < 60 && p[1] < 60;
    }
    // Finding both colours shows that the second run neither covers the first nor takes over its
    // colour.
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
}

TEST_F(FontTest, CachesGlyphsAndSurvivesOddInput) {
    RgbaImage img(50, 50);
    font.drawLine(img, 0, 10, "ab", 20, kBlack);
    const size_t cached = font.cachedGlyphs();
    font.drawLine(img, 0, 10, "ab", 20, kBlack);
    // Drawing the same text at the same size again must find its glyphs already there.
    EXPECT_EQ(font.cachedGlyphs(), cached);
    // Malformed bytes, huge coordinates, a huge size, a negative size and a box of negative width.
    // Nothing is expected of the pixels; the calls only have to return.
    font.drawLine(img, -1e30f, 1e30f, "\xff\xfe", 100000, kBlack);
    font.drawLine(img, 0, 0, "x", -5, kBlack);
    font.drawBox(img, {0, 0, -10, 1e9f}, {{"a b c", kBlack}}, TextStyle{});
}

// A label drawn every frame is laid out once: the same text, weight, box size and style give
// the remembered layout, and any of them changed gives a fresh one.
TEST_F(FontTest, RemembersLayoutsByTextBoxAndStyle) {
    // A new font starts with no layouts, so the exact counts below hold whatever other tests have
    // drawn.
    Font own;
    ASSERT_TRUE(own.ok());
    TextStyle style;
    style.size = 30;
    style.fit = true;
    const Rect box{10, 20, 200, 80};
    const std::vector<TextRun> runs{{"Your design was saved", kBlack}};
    const TextLayout first = own.layoutIn(box, runs, style);
    // Another place and colour lay out the same.
    const TextLayout again =
        own.layoutIn({500, 700, 200, 80}, {{runs[0].text, {1, 0, 0, 1}}}, style);
    EXPECT_EQ(own.layoutsMade(), 1u);
    EXPECT_EQ(again.lineText(0), first.lineText(0));
    EXPECT_EQ(again.size, first.size);

    TextStyle bigger = style;
    bigger.size = 36;
    TextStyle noFit = style;
    noFit.fit = false;
    // Each of these six calls changes one thing from the first: text, weight, box width, box
    // height, size, fit. With the first layout that makes 1 + 6 = 7.
    own.layoutIn(box, {{"Your design was saved!", kBlack}}, style);
    own.layoutIn(box, {{runs[0].text, kBlack, true}}, style);
    own.layoutIn({10, 20, 120, 80}, runs, style);
    own.layoutIn({10, 20, 200, 30}, runs, style);
    own.layoutIn(box, runs, bigger);
    own.layoutIn(box, runs, noFit);
    EXPECT_EQ(own.layoutsMade(), 7u);
    EXPECT_EQ(own.cachedLayouts(), 7u);
}

// Remembering keeps the pixels: a box drawn from a remembered layout equals one drawn by a
// font that never saw the text.
TEST_F(FontTest, RememberedLayoutDrawsTheSamePixels) {
    TextStyle style;
    style.size = 28;
    style.fit = true;
    style.hAlign = HAlign::Center;
    style.vAlign = VAlign::Middle;
    const std::vector<TextRun> runs{{"Bay window with a long oak sill ", kBlack},
                                    {"and brass handles", {0.8f, 0.1f, 0.1f, 1}, true}};
    const Rect box{5, 5, 230, 90};
    RgbaImage once(240, 100, 255, 255, 255), twice(240, 100, 255, 255, 255),
        fresh(240, 100, 255, 255, 255);
    font.drawBox(once, box, runs, style);
    // The second drawing has the same box, runs and style, so it takes the remembered layout,
    // while the separate font below has to work its own out.
    font.drawBox(twice, box, runs, style);
    Font other;
    other.drawBox(fresh, box, runs, style);
    EXPECT_EQ(twice.pixels, once.pixels);
    EXPECT_EQ(fresh.pixels, once.pixels);
    // Guards against three equally blank images passing the comparisons.
    EXPECT_GT(inkOf(once).count, 100);
}

// Many different texts (a long list scrolled through) keep the remembered layouts bounded.
TEST_F(FontTest, RememberedLayoutsStayBounded) {
    Font own;
    TextStyle style;
    // Each number makes a different text, so nothing can be reused and 10,000 layouts compete for
    // the room.
    for (int i = 0; i < 10000; ++i)
        own.layoutIn({0, 0, 300, 50}, {{"Row " + std::to_string(i), kBlack}}, style);
    EXPECT_LE(own.cachedLayouts(), 4096u);
    // The lower bound rules out a cache that stays small by hardly keeping anything.
    EXPECT_GT(own.cachedLayouts(), 1000u);
    const size_t made = own.layoutsMade();
    // The last text of the loop again: the count of layouts made must not move.
    own.layoutIn({0, 0, 300, 50}, {{"Row 9999", kBlack}}, style);
    EXPECT_EQ(own.layoutsMade(), made) << "the latest layouts are kept";
}

// AsGiven keeps the size asked for, Shrunk keeps the whole text at a smaller size, and Shortened
// goes down to the smallest size and still has to cut the text.
enum class Fitted { AsGiven, Shrunk, Shortened };

// One text and the box it must fit. Box sizes are relative to measured text, so 0.8 widths means a
// box a fifth too narrow for "Instagram".
struct FitCase {
    const char* label;
    std::string text;
    float boxWidth; // in widths of "Instagram" at size 40
    float boxLines; // in lines of size 40
    bool wrap;
    Fitted expect;
    size_t lines;
};

using testing_support::PrintTo;

class FontFit : public ::testing::TestWithParam<FitCase> {};

// Whole words of the text, in order, with at most the last word of a shortened line cut.
std::vector<std::string> wordsOf(const std::string& s) {
    // The space added to the input flushes the last word, and empty pieces are dropped, so
    // repeated spaces give no empty words.
    std::vector<std::string> out;
    std::string w;
    for (char c : s + " ")
        if (c == ' ') {
            if (!w.empty())
                out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    return out;
}

TEST_P(FontFit, KeepsTheTextInsideItsBox) {
    const FitCase& c = GetParam();
    Font& font = Font::shared();
    ASSERT_TRUE(font.ok());
    const float unit = font.measure("Instagram", 40);
    const Rect box{0, 0, c.boxWidth * unit, c.boxLines * font.lineHeight(40)};
    TextStyle style;
    style.size = 40;
    style.wrap = c.wrap;
    style.fit = true;
    const TextLayout l = font.layoutIn(box, {{c.text, kBlack}}, style);
    ASSERT_EQ(l.lines.size(), c.lines);
    // A box lower than one line still gets one line, so the limit is the box or the line height,
    // whichever is larger.
    EXPECT_LE(l.height(), std::max(box.h, l.lineHeight) + 0.01f);
    for (const TextLine& line : l.lines)
        EXPECT_LE(line.width, box.w + 0.5f);
    // Compares two truth values, so it works both ways: AsGiven must stay at 40, and the other two
    // outcomes must not.
    EXPECT_EQ(l.size == 40, c.expect == Fitted::AsGiven) << l.size;
    EXPECT_EQ(l.shortened, c.expect == Fitted::Shortened);
    if (c.expect == Fitted::Shortened)
        EXPECT_EQ(l.size, 24); // three fifths of the size, no smaller
    // Lines break between words only: every word shows whole, except where an ellipsis
    // stands for the rest.
    const std::vector<std::string> words = wordsOf(c.text);
    // Runs on across lines, so a word lost, repeated or moved at a break makes the following
    // comparisons fail.
    size_t next = 0;
    for (size_t i = 0; i < l.lines.size(); ++i)
        for (const std::string& w : wordsOf(l.lineText(i))) {
            ASSERT_LT(next, words.size()) << w;
            // The ellipsis takes three bytes in UTF-8, hence the 3. What stands before it must
            // begin the expected word; an ellipsis alone leaves an empty beginning, which fits any
            // word.
            if (w.size() >= 3 && w.substr(w.size() - 3) == "\u2026")
                EXPECT_EQ(words[next].rfind(w.substr(0, w.size() - 3), 0), 0u) << w;
            else
                EXPECT_EQ(w, words[next]) << "line " << i;
            ++next;
        }
}

// In tooManyLines the box holds two lines at size 40. At size 24 it holds 2 * 40 / 24 = 3.3, so
// three lines show and the rest is cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, FontFit,
    ::testing::Values(
        FitCase{"fits", "Share on", 3, 1, true, Fitted::AsGiven, 1},
        FitCase{"wrapsAtSpaces", "Asha Ramanathan Krishnan", 2.5f, 2, true, Fitted::AsGiven, 2},
        FitCase{"oneWordShrinks", "Instagram", 0.8f, 1, true, Fitted::Shrunk, 1},
        FitCase{"lineShrinks", "Asha Ramanathan", 1.6f, 1, false, Fitted::Shrunk, 1},
        FitCase{"emailEndsInEllipsis", "a.very.long.address.for.tests@example-domain.test", 2, 1,
                false, Fitted::Shortened, 1},
        FitCase{"tooManyLines",
                "My very first bay window for the front room with the long oak sill and the brass "
                "handles we chose in the spring",
                1.5f, 2, true, Fitted::Shortened, 3},
        FitCase{"lowBoxHoldsOneLine", "Door", 3, 0.5f, true, Fitted::AsGiven, 1}),
    testing_support::byLabel);

TEST(FontLoad, MissingDirectoryIsAnErrorNotACrash) {
    // Loading fails without throwing: the object exists, error() names the font it wanted, and
    // later calls draw nothing and measure 0.
    Font font("/nonexistent-font-dir");
    EXPECT_FALSE(font.ok());
    EXPECT_NE(font.error().find("DejaVuSans"), std::string::npos);
    RgbaImage img(20, 20, 255, 255, 255);
    font.drawLine(img, 0, 5, "x", 12, kBlack);
    EXPECT_EQ(inkOf(img).count, 0);
    EXPECT_EQ(font.measure("x", 12), 0);
}

} // namespace
} // namespace platform::render
