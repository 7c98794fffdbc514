#include "platform/render/RichText.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kRed{1, 0, 0, 1};

struct RichCase {
    const char* name;
    const char* input;
    std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, SplitsIntoRuns) {
    EXPECT_EQ(parseRichText(GetParam().input, kWhite), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        RichCase{"Plain", "hello", {{"hello", kWhite, false}}}, RichCase{"Empty", "", {}},
        RichCase{"BoldUpperCase",
                 "Please enter OTP sent to you via <B>SMS</B>",
                 {{"Please enter OTP sent to you via ", kWhite, false}, {"SMS", kWhite, true}}},
        RichCase{"HexColour",
                 "a<color=#FF0000>b</color>c",
                 {{"a", kWhite, false}, {"b", kRed, false}, {"c", kWhite, false}}},
        RichCase{"HexWithAlpha",
                 "<color=#00000080>x</color>",
                 {{"x", Rgba{0, 0, 0, 128 / 255.0f}, false}}},
        RichCase{"NamedColourNestedBold",
                 "<color=red>a<b>b</b></color>",
                 {{"a", kRed, false}, {"b", kRed, true}}},
        RichCase{"UnknownTagsStay", "<i>x</i> a<b", {{"<i>x</i> a<b", kWhite, false}}},
        RichCase{"BadColourStays", "<color=#12>x</color>", {{"<color=#12>x", kWhite, false}}},
        RichCase{"StrayClosingTagsDropped", "</b>x</color>", {{"x", kWhite, false}}},
        RichCase{"LessThanInText",
                 "1 < 2 <b>yes</b>",
                 {{"1 < 2 ", kWhite, false}, {"yes", kWhite, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, ParsesColourForms) {
    Rgba c;
    EXPECT_TRUE(parseColour("#336699", c));
    EXPECT_FLOAT_EQ(c.g, 0x66 / 255.0f);
    EXPECT_TRUE(parseColour("\"Blue\"", c));
    EXPECT_EQ(c, (Rgba{0, 0, 1, 1}));
    EXPECT_FALSE(parseColour("#GG0000", c));
    EXPECT_FALSE(parseColour("chartreuse-ish", c));
}

} // namespace
} // namespace platform::render
