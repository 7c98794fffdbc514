/*
 * Checks the text helpers (base64, UTF-8, Latin-1 and UTF-16 conversions, trimming, lower-casing,
 * local time) and the random source. Most checks are tables: a row struct feeds a parameterized
 * test, and a PrintTo overload beside the struct decides what gtest prints for a failing row. Two
 * pieces of state reach beyond a single test: the TZ variable, which ScopedTz restores, and the
 * shared default random source, which its test seeds before each draw.
 */
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

namespace pt = platform::text;

namespace {

struct Base64Case {
    std::string plain;
    std::string encoded;
};

// gtest finds this overload by argument type, so it has to stay in the namespace of the struct.
// PrintToString quotes and escapes, which keeps rows with bytes such as \0 and \xff readable.
void PrintTo(const Base64Case& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.plain);
}

class Base64Vectors : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
    const auto& c = GetParam();
    EXPECT_EQ(pt::base64Encode(c.plain), c.encoded);
    std::string back;
    ASSERT_TRUE(pt::base64Decode(c.encoded, back));
    EXPECT_EQ(back, c.plain);
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{std::string("\0\xff\xfe", 3), "AP/+"},
                                           Base64Case{"user:p\xe9ss", "dXNlcjpw6XNz"}));

class Base64Rejects : public ::testing::TestWithParam<std::string> {};

TEST_P(Base64Rejects, BadInput) {
    // Starts non-empty, so the check below proves that a failed decode clears the output and does
    // not merely leave it alone.
    std::string out = "stale";
    EXPECT_FALSE(pt::base64Decode(GetParam(), out));
    EXPECT_TRUE(out.empty());
}

// Covers missing, surplus and misplaced padding, text after the padding, whitespace and the
// URL-style alphabet. "Zh==" fails on spare bits: h is 33, binary 100001, and one output byte uses
// only its top two bits, so the low four must be zero. "Zm9=" fails the same way with two spare
// bits.
INSTANTIATE_TEST_SUITE_P(Malformed, Base64Rejects,
                         ::testing::Values("Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v",
                                           "Zm9v\n", "Zm 9", "Zh==", "Zm9=", "Zm-_"));

struct LatinCase {
    std::string utf8;
    bool ok;
    std::string latin1;
};

void PrintTo(const LatinCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.utf8);
}

class Latin1Table : public ::testing::TestWithParam<LatinCase> {};

TEST_P(Latin1Table, Converts) {
    const auto& c = GetParam();
    // Rows that fail expect an empty string, so the old content must be gone even when valid
    // characters came before the bad one.
    std::string out = "stale";
    EXPECT_EQ(pt::utf8ToLatin1(c.utf8, out), c.ok);
    EXPECT_EQ(out, c.latin1);
    // The way back is checked only after a success, since a failed row leaves nothing to convert.
    if (c.ok) {
        EXPECT_EQ(pt::latin1ToUtf8(out), c.utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Latin1Table,
    ::testing::Values(LatinCase{"plain ascii:123", true, "plain ascii:123"},
                      LatinCase{"caf\xc3\xa9", true, "caf\xe9"},       // é
                      LatinCase{"\xc3\xbf\xc2\xa0", true, "\xff\xa0"}, // ÿ, nbsp
                      LatinCase{"price \xe2\x82\xac", false, ""},      // € is not Latin-1
                      LatinCase{"bad \xc3", false, ""},                // truncated
                      LatinCase{"bad \xc0\xa9", false, ""},            // overlong
                      LatinCase{"bad \xe9", false, ""},                // raw Latin-1 byte
                      LatinCase{"\xed\xa0\x80", false, ""}));          // surrogate

struct Utf16Case {
    std::string utf8;
    // Empty for malformed text, which keeps it apart from the valid length 0 of an empty string.
    std::optional<std::size_t> units;
};

void PrintTo(const Utf16Case& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.utf8);
}

class Utf16Lengths : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Lengths, Counts) {
    EXPECT_EQ(pt::utf16Length(GetParam().utf8), GetParam().units);
}

// The emoji row is 1 + 2 + 1 = 4 units, as a code point above U+FFFF takes a surrogate pair. Its
// literal is split before "b" because a hex escape swallows each hex digit that follows, so \x80b
// would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16Lengths,
    ::testing::Values(Utf16Case{"", 0}, Utf16Case{"abc", 3}, Utf16Case{"caf\xc3\xa9", 4},
                      Utf16Case{"\xe2\x82\xac", 1}, // €
                      Utf16Case{"a\xf0\x9f\x98\x80"
                                "b",
                                4},                                // U+1F600 counts 2
                      Utf16Case{"\xf4\x90\x80\x80", std::nullopt}, // past U+10FFFF
                      Utf16Case{"\xff", std::nullopt}));

TEST(Utf8Decode, GivesCodePointsAndRoundTrips) {
    // One code point of each UTF-8 length, 1, 2, 3 and 4 bytes, so 10 bytes decode to 4 values.
    std::string text = "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
    std::vector<char32_t> cps;
    ASSERT_TRUE(pt::decodeUtf8(text, cps));
    EXPECT_EQ(cps, (std::vector<char32_t>{U'A', 0xE9, 0x20AC, 0x1F600}));
    std::string back;
    for (char32_t cp : cps)
        pt::appendUtf8(cp, back);
    EXPECT_EQ(back, text);
    // cps still holds the four values from above, so finding it empty shows that neither they nor
    // the valid "ok" prefix survive a failure.
    EXPECT_FALSE(pt::decodeUtf8("ok\x80", cps));
    EXPECT_TRUE(cps.empty());
}

TEST(StringHelpers, TrimAndLower) {
    EXPECT_EQ(pt::trim(" \t India +91 \r\n"), "India +91");
    EXPECT_EQ(pt::trim(" \n "), "");
    // The ASCII version leaves the two bytes of a capital E acute untouched; the UTF-8 version
    // below also lowers accented Latin, Greek and Cyrillic letters.
    EXPECT_EQ(pt::toLowerAscii("InDIA +91 \xc3\x89"), "india +91 \xc3\x89");
    EXPECT_EQ(pt::toLowerUtf8("\xc3\x85LAND \xc3\x89 \xce\x95\xce\xbb \xd0\xa0\xd0\xa4"),
              "\xc3\xa5land \xc3\xa9 \xce\xb5\xce\xbb \xd1\x80\xd1\x84");
    EXPECT_EQ(pt::toLowerUtf8("A\xff"
                              "B"),
              "a\xff"
              "b"); // bad byte kept
}

// Sets TZ for one test and puts the old value back.
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        // Copied before setenv runs, because the pointer from getenv may no longer be valid once
        // the variable changes.
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ now; changing the variable alone need not affect
        // later conversions.
        tzset();
    }
    ~ScopedTz() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all; the destructor then removes the variable, which is not the
    // same as setting it to an empty string.
    std::optional<std::string> old_;
};

struct TimeCase {
    // In POSIX form, where the offset is what must be added to local time to reach UTC. "IST-5:30"
    // is therefore 5:30 ahead: 20:05:07 UTC becomes 01:35:07 the next day.
    const char* tz;
    std::int64_t epochSeconds;
    std::string compact;
    std::string dashed;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.tz << " " << c.epochSeconds;
}

class LocalTimeFormats : public ::testing::TestWithParam<TimeCase> {};

TEST_P(LocalTimeFormats, FormatsFixedClock) {
    const auto& c = GetParam();
    // Has to live through both format calls, which read the zone in force at that moment.
    ScopedTz tz(c.tz);
    // A fraction of a second must not round up.
    pt::FixedWallClock clock(std::chrono::system_clock::time_point(
        std::chrono::seconds(c.epochSeconds) + std::chrono::milliseconds(999)));
    EXPECT_EQ(pt::formatLocalTime(clock, pt::TimeFormat::Compact), c.compact);
    EXPECT_EQ(pt::formatLocalTime(clock, pt::TimeFormat::Dashed), c.dashed);
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeFormats,
                         ::testing::Values(
                             // 2024-03-09 20:05:07 UTC
                             TimeCase{"UTC0", 1710014707, "20240309200507", "2024-03-09-200507"},
                             // Same instant at +05:30 crosses midnight.
                             TimeCase{"IST-5:30", 1710014707, "20240310013507",
                                      "2024-03-10-013507"},
                             TimeCase{"UTC0", 0, "19700101000000", "1970-01-01-000000"}));

TEST(LocalTime, SystemClockGivesFourteenDigits) {
    // The time and zone are the machine's own, so only the shape can be checked: 4 year digits and
    // five 2-digit fields make 14.
    auto s = pt::formatLocalTime(pt::systemWallClock(), pt::TimeFormat::Compact);
    ASSERT_EQ(s.size(), 14u);
    EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos);
}

TEST(RandomSource, SameSeedSameSequence) {
    pt::Random a(42);
    // Built with another seed, so the match below can only come from the seed() call.
    pt::Random b(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(a.nextInt(0, 1000));
    b.seed(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(b.nextInt(0, 1000), first[i]) << i;
    // Reseeding restarts the sequence, and the values are not all the same.
    a.seed(42);
    EXPECT_EQ(a.nextInt(0, 1000), first[0]);
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 10u);
}

TEST(RandomSource, StaysInRangeAndCoversIt) {
    pt::Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive: -3 to 3 gives the 7 distinct values expected below.
        int v = r.nextInt(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed range gives back the lower bound.
    EXPECT_EQ(r.nextInt(5, 5), 5);
    EXPECT_EQ(r.nextInt(5, 2), 5);
    // The span here is 4294967295, too large for an int, so a plain high - low would overflow.
    int wide = r.nextInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomSource, DefaultInstanceIsShared) {
    EXPECT_EQ(&pt::defaultRandom(), &pt::defaultRandom());
    pt::defaultRandom().seed(9);
    int v = pt::defaultRandom().nextInt(0, 100000);
    pt::defaultRandom().seed(9);
    EXPECT_EQ(pt::defaultRandom().nextInt(0, 100000), v);
}

} // namespace
