/*
 * Checks how marked-up text becomes runs of equal style, and how a label shows such text. The
 * table test compares whole lists of runs, built with small helpers that set only the style a case
 * needs. A tag that is not understood must come out as ordinary text, so nothing a user or service
 * wrote is lost. The label tests then cover plain text and the limit on how much of a very long
 * text is shown.
 */
#include "platform/text/Text.h"
#include "platform/ui/TextLabel.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

// Sits in the namespace of TextRun so that GoogleTest finds it by argument-dependent lookup and
// prints readable runs when a comparison fails. Only the styles that are set are written; a size
// of 0 counts as not set.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << '"' << r.text << '"' << (r.bold ? " bold" : "") << (r.italic ? " italic" : "");
    if (r.hasColor)
        *os << " colour(" << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a
            << ")";
    if (r.size > 0)
        *os << " size " << r.size;
}

namespace {

using testing_support::PrintTo;

TextRun run(std::string text, bool bold = false, bool italic = false) {
    TextRun r;
    r.text = std::move(text);
    r.bold = bold;
    r.italic = italic;
    return r;
}

TextRun coloured(std::string text, Color c, bool bold = false) {
    TextRun r = run(std::move(text), bold);
    r.color = c;
    // The colour counts only together with this flag, so both are set here.
    r.hasColor = true;
    return r;
}

TextRun sized(std::string text, float size) {
    TextRun r = run(std::move(text));
    r.size = size;
    return r;
}

const Color kRed(1, 0, 0);

struct RichCase {
    const char* label;
    const char* input;
    std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

// Starts from a default TextRun, so each style in the result comes from a tag. Closing tags must
// match the innermost open one: in "<b><i>x</b></i>" the </b> meets an open <i> and stays as text,
// giving one bold italic run "x</b>". Rejected tags do not split a run either, so "<u>x</u> a<b"
// is a single run.
TEST_P(RichTextParse, SplitsIntoRuns) {
    EXPECT_EQ(parseRichText(GetParam().input, TextRun{}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        RichCase{"Plain", "hello", {run("hello")}}, RichCase{"Empty", "", {}},
        RichCase{"BoldUpperCase",
                 "Please enter OTP sent to you via <B>SMS</B>",
                 {run("Please enter OTP sent to you via "), run("SMS", true)}},
        RichCase{
            "HexColour", "a<color=#FF0000>b</color>c", {run("a"), coloured("b", kRed), run("c")}},
        RichCase{"HexWithAlpha",
                 "<color=#00000080>x</color>",
                 {coloured("x", Color(0, 0, 0, 128 / 255.0f))}},
        RichCase{"NamedColourNestedBold",
                 "<color=red>a<b>b</b></color>",
                 {coloured("a", kRed), coloured("b", kRed, true)}},
        RichCase{"QuotedNameInAnyCase",
                 "<color=\"Blue\">a</color><COLOR='RED'>b</COLOR>",
                 {coloured("a", Color(0, 0, 1)), coloured("b", kRed)}},
        RichCase{"Italic", "<i>x</i> a<b", {run("x", false, true), run(" a<b")}},
        RichCase{"Size", "<size=50>big</size> small", {sized("big", 50), run(" small")}},
        RichCase{"UnknownTagsStay", "<u>x</u> a<b", {run("<u>x</u> a<b")}},
        RichCase{"BadColourStays", "<color=#12>x</color>", {run("<color=#12>x</color>")}},
        RichCase{"BadSizeStays", "<size=big>x</size>", {run("<size=big>x</size>")}},
        RichCase{"StrayClosingTagsStay", "</b>x</color>", {run("</b>x</color>")}},
        RichCase{"CrossedClosingTagStays", "<b><i>x</b></i>", {run("x</b>", true, true)}},
        RichCase{"LessThanInText", "1 < 2 <b>yes</b>", {run("1 < 2 "), run("yes", true)}},
        RichCase{"MixedWithUnknownTag",
                 "Code <b>+91</b> <color=#FF0000>India</color> <x>",
                 {run("Code "), run("+91", true), run(" "), coloured("India", kRed), run(" <x>")}}),
    testing_support::byLabel);

// Tags add to the base style instead of replacing it: the second run is bold from its tag and
// still italic from the base.
TEST(RichText, BaseGivesTheDefaults) {
    TextRun base;
    base.size = 40;
    base.italic = true;
    const auto runs = parseRichText("a<b>b</b>", base);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size, 40);
    EXPECT_TRUE(runs[1].italic);
    EXPECT_TRUE(runs[1].bold);
}

TEST(RichText, ParsesColourForms) {
    Color c;
    EXPECT_TRUE(parseColorName("#336699", c));
    // The middle pair of hex digits is green: 0x66 is 102, so 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(c.g, 0x66 / 255.0f);
    EXPECT_TRUE(parseColorName("\"Blue\"", c));
    EXPECT_EQ(c, Color(0, 0, 1));
    // Six digits are not enough; each must be a hex digit, and G is not.
    EXPECT_FALSE(parseColorName("#GG0000", c));
    EXPECT_FALSE(parseColorName("chartreuse-ish", c));
}

TEST(RichText, LabelPlainTextDropsOnlyKnownTags) {
    TextLabel l("<b>Hi</b> <unknown>");
    l.richText = true;
    EXPECT_EQ(l.plainText(), "Hi <unknown>");
    // With rich text off, even known tags are plain characters and stay.
    l.richText = false;
    EXPECT_EQ(l.plainText(), "<b>Hi</b> <unknown>");
}

struct LongCase {
    // Used unchanged as the end of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* label;
    std::string text;
    bool rich;
};

using testing_support::PrintTo;

class LongLabel : public ::testing::TestWithParam<LongCase> {};

// A service text of megabytes shows its start and an ellipsis; a character is never cut in
// half, and a text that fits shows whole.
TEST_P(LongLabel, ShowsABoundedStart) {
    TextLabel l(GetParam().text);
    l.richText = GetParam().rich;
    std::string shown;
    for (const TextRun& r : l.runs())
        shown += r.text;
    // The ellipsis takes 3 bytes in UTF-8 and comes on top of the bound, hence the + 3. The room
    // below lets the cut move back to the start of a character that would not fit whole.
    ASSERT_GE(shown.size(), TextLabel::kMaxShownBytes - 3);
    ASSERT_LE(shown.size(), TextLabel::kMaxShownBytes + 3);
    EXPECT_TRUE(shown.ends_with("\u2026"));
    // Takes the 3 bytes of the ellipsis off again, leaving what must be the beginning of the
    // source text.
    const std::string start = shown.substr(0, shown.size() - 3);
    // With position 0, rfind can only match at the very start, so this is a prefix test that does
    // not search megabytes of text.
    EXPECT_EQ(GetParam().text.rfind(start, 0), 0u) << "not the text's own start";
    std::vector<char32_t> cps;
    EXPECT_TRUE(text::decodeUtf8(shown, cps));
}

INSTANTIATE_TEST_SUITE_P(Texts, LongLabel,
                         ::testing::Values(LongCase{"plain", std::string(5 << 20, 'x'), false},
                                           LongCase{"euroSigns",
                                                    [] {
                                                        std::string s;
                                                        // Each sign is 3 bytes long, so a cut at a fixed
                                                        // byte count can fall inside one; the decode check
                                                        // in the test would then fail.
                                                        while (s.size() < (1u << 20))
                                                            s += "\u20ac";
                                                        return s;
                                                    }(),
                                                    false},
                                           LongCase{"richOpenings", std::string(5 << 20, '<'),
                                                    true},
                                           LongCase{"richUnknownTags",
                                                    [] {
                                                        std::string s;
                                                        while (s.size() < (1u << 20))
                                                            s += "<a <b ";
                                                        // The only '>' stands at the far end, so looking for
                                                        // a tag's end from each '<' would run through the
                                                        // rest of the text every time.
                                                        return s + ">";
                                                    }(),
                                                    true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The bound itself is still allowed: exactly that many bytes show whole, and one more brings the
// ellipsis.
TEST(RichText, TextAtTheBoundShowsWhole) {
    TextLabel l(std::string(TextLabel::kMaxShownBytes, 'y'));
    ASSERT_EQ(l.runs().size(), 1u);
    EXPECT_EQ(l.runs()[0].text, l.text);
    // The field is changed directly, and the next call to runs() has to see the new text.
    l.text += "z";
    EXPECT_TRUE(l.runs()[0].text.ends_with("y\u2026"));
}

} // namespace
} // namespace platform
