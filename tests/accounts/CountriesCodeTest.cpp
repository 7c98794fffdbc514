/*
 * Follows the dial-code list from JSON text to the picker's search: parseCountriesCode fills the
 * entries, buildCountryOptions makes the shown texts such as "India +91", and filterCountryOptions
 * keeps those that contain the typed text. Building also writes to the list it is given, so the
 * ISO letters can be checked only before it. Some tests read the shipped data, the others small
 * lists of their own.
 */
#include "accounts/CountriesCode.h"
#include "accounts/CountryCodesData.h"

#include "platform/core/Log.h"
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using talvero::CountriesCode;

// Parses afresh on each call, so a test may change its list without affecting another. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
CountriesCode shipped() {
    CountriesCode list;
    EXPECT_TRUE(talvero::parseCountriesCode(talvero::shippedCountryCodesJson(), list));
    return list;
}

TEST(ShippedDialCodes, LoadWhole) {
    auto list = shipped();
    // Without this an empty list would pass, since the loop below would check nothing.
    ASSERT_GT(list.Countries.size(), 230u);
    std::set<std::string> names;
    for (const auto& c : list.Countries) {
        EXPECT_FALSE(c.name.empty());
        // A plus sign and at least one digit; this also makes reading code[0] below valid.
        ASSERT_GE(c.code.size(), 2u) << c.name;
        EXPECT_EQ(c.code[0], '+') << c.name;
        EXPECT_EQ(c.code.find_first_not_of("0123456789", 1), std::string::npos) << c.name;
        EXPECT_EQ(c.countryCode.size(), 2u) << c.name; // ISO letters until the picker runs
        EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
    }
}

TEST(ShippedDialCodes, HoldTheDefaultEntry) {
    // The contact form starts on "India +91"; that text must resolve to an entry.
    auto list = shipped();
    auto options = talvero::buildCountryOptions(list);
    EXPECT_EQ(std::count(options.begin(), options.end(), "India +91"), 1);
    auto india = std::find_if(list.Countries.begin(), list.Countries.end(),
                              [](const auto& c) { return c.name == "India"; });
    ASSERT_NE(india, list.Countries.end());
    // Before buildCountryOptions this field held two ISO letters; building replaced them with the
    // shown text.
    EXPECT_EQ(india->countryCode, "India +91");
    EXPECT_EQ(india->code, "+91");
}

TEST(DialCodeList, ReadsRecordShape) {
    CountriesCode list;
    // Four elements give three entries: the number 5 is dropped, while the empty object stays as
    // an entry of defaults. The unknown member "x" is ignored.
    ASSERT_TRUE(talvero::parseCountriesCode(
        R"({"Countries":[{"code":"+44","name":"United Kingdom","countryCode":"GB","x":1},
            {"code":7,"name":"Odd"}, 5, {}]})",
        list));
    ASSERT_EQ(list.Countries.size(), 3u);
    EXPECT_EQ(list.Countries[0].code, "+44");
    EXPECT_EQ(list.Countries[0].name, "United Kingdom");
    EXPECT_EQ(list.Countries[0].countryCode, "GB");
    EXPECT_EQ(list.Countries[1].code, ""); // mistyped member keeps its default
    EXPECT_EQ(list.Countries[1].name, "Odd");
    EXPECT_EQ(list.Countries[2].name, "");
}

class DialCodeListRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(DialCodeListRejects, NotAnObject) {
    platform::log::Capture log;
    CountriesCode list;
    // Put in beforehand to show that a failed parse also clears what the list held.
    list.Countries.push_back({"+1", "Stale", ""});
    EXPECT_FALSE(talvero::parseCountriesCode(GetParam(), list));
    EXPECT_TRUE(list.Countries.empty());
    EXPECT_TRUE(log.contains("dial-code list"));
}

// Empty text, two valid JSON values that are not objects, and two texts that break off early.
INSTANTIATE_TEST_SUITE_P(Bad, DialCodeListRejects,
                         ::testing::Values("", "[]", "\"text\"", "{\"Countries\":[", "nul"));

TEST(DialCodeList, EmptyOrMissingListIsEmpty) {
    CountriesCode list;
    EXPECT_TRUE(talvero::parseCountriesCode("{}", list));
    EXPECT_TRUE(list.Countries.empty());
    // A member of the wrong type counts like a missing one: the parse succeeds with no entries,
    // whereas a top level that is not an object fails.
    EXPECT_TRUE(talvero::parseCountriesCode(R"({"Countries":"none"})", list));
    EXPECT_TRUE(list.Countries.empty());
}

struct SearchCase {
    std::string input;
    std::vector<std::string> kept;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.input);
}

class DialCodeSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(DialCodeSearch, KeepsMatchingOptionsInOrder) {
    CountriesCode list;
    list.Countries = {{"+91", "India", "IN"},
                      {"+44", "United Kingdom", "GB"},
                      {"+1", "United States", "US"},
                      {"+1242", "Bahamas", "BS"},
                      {"+358", "\xc3\x85land Islands", "AX"},
                      {"+971", "United Arab Emirates", "AE"}};
    auto options = talvero::buildCountryOptions(list);
    EXPECT_EQ(talvero::filterCountryOptions(options, GetParam().input), GetParam().kept);
}

// The match runs over the whole shown text, so "s +" spans the end of a name and the start of its
// code, and "+1" finds +1242 too. Case is ignored beyond ASCII as well: a small å finds "Åland".
INSTANTIATE_TEST_SUITE_P(
    Inputs, DialCodeSearch,
    ::testing::Values(
        SearchCase{"",
                   {"India +91", "United Kingdom +44", "United States +1", "Bahamas +1242",
                    "\xc3\x85land Islands +358", "United Arab Emirates +971"}},
        SearchCase{"uNITED",
                   {"United Kingdom +44", "United States +1", "United Arab Emirates +971"}},
        SearchCase{"+1", {"United States +1", "Bahamas +1242"}},
        SearchCase{"9", {"India +91", "United Arab Emirates +971"}}, // part of a dial code
        SearchCase{"4", {"United Kingdom +44", "Bahamas +1242"}},
        SearchCase{"s +",
                   {"United States +1", "Bahamas +1242", "\xc3\x85land Islands +358",
                    "United Arab Emirates +971"}},
        SearchCase{" india", {}}, // not trimmed
        SearchCase{"\xc3\xa5land", {"\xc3\x85land Islands +358"}}, SearchCase{"xyz", {}}));

TEST(DialCodeSearch, ShippedListFindsByPartOfName) {
    auto list = shipped();
    auto options = talvero::buildCountryOptions(list);
    auto kept = talvero::filterCountryOptions(options, "ind");
    EXPECT_NE(std::find(kept.begin(), kept.end(), "India +91"), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), "Indonesia +62"), kept.end());
    // The kept texts retain their capitals, so they are lowered before looking for "ind".
    for (const auto& k : kept)
        EXPECT_NE(platform::text::toLowerUtf8(k).find("ind"), std::string::npos) << k;
}

} // namespace
