/*
 * Converts text between encodings, and supplies local-time stamps and random integers. Decoding
 * UTF-8 goes through one strict reader, nextCodePoint, whose callers loop on the position it
 * advances; appendUtf8 is the matching encoder. Conversions that can fail build their result in a
 * local and hand it over only at the end, so a caller gets the whole result or nothing.
 * toLowerUtf8 is the lenient one: it copies bytes it cannot decode and goes on.
 */
#include "platform/text/Text.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace platform::text {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts kAlphabet at compile time: indexed by byte, it gives the 6-bit value 0 to 63, or -1 for
// a byte outside the alphabet, '=' included.
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kDecode = makeDecodeTable();

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte of 0x80 or more would otherwise
        // sign-extend over the other two.
        std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                          (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                          static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte left gives 8 bits: six fill the first character, two the second, whose low four
    // bits are zero. "M" (0x4D) becomes "TQ==".
    if (rest == 1) {
        std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                          (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Empty text succeeds with an empty result. `out` is cleared before `text` is read, so `text` must
// not be a view of `out`.
bool base64Decode(std::string_view text, std::string& out) {
    out.clear();
    if (text.size() % 4 != 0)
        return false;
    std::string result;
    result.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        if (last) {
            // Only the last group may be padded, and its third character counts as padding only if
            // the fourth is too. In "TQ=A" pad stays 0, so the '=' reaches the table and is
            // refused.
            if (text[i + 3] == '=')
                pad = text[i + 2] == '=' ? 2 : 1;
        }
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            int d = 0;
            if (k >= 4 - pad) {
                d = 0;
            } else {
                d = kDecode[static_cast<unsigned char>(text[i + k])];
                if (d < 0)
                    return false; // also catches '=' anywhere but the tail
            }
            // Padding adds zero bits, so v always ends up 24 bits wide with the first byte on top.
            // "TQ==" gives 0x4D0000 and passes the check below; "TR==" gives 0x4D1000 and is
            // refused.
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        // Bits that fall into the padding must be zero, or two texts would decode alike.
        if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0))
            return false;
        result += static_cast<char>((v >> 16) & 0xFF);
        if (pad < 2)
            result += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1)
            result += static_cast<char>(v & 0xFF);
    }
    out = std::move(result);
    return true;
}

// Writes pos and cp only on success, and then moves pos by at least one byte, which is what ends
// the callers' loops. The bytes E2 82 AC give 0x20AC and move pos by 3.
bool nextCodePoint(std::string_view in, std::size_t& pos, char32_t& cp) {
    if (pos >= in.size())
        return false;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    }
    std::size_t len = 0;
    // The smallest value that needs this length. C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    char32_t min = 0;
    char32_t v = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        min = 0x80;
        v = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        min = 0x800;
        v = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        min = 0x10000;
        v = b0 & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a sequence.
        return false;
    }
    if (pos + len > in.size())
        return false;
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80)
            return false;
        v = (v << 6) | (b & 0x3F);
    }
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return false;
    cp = v;
    pos += len;
    return true;
}

bool decodeUtf8(std::string_view in, std::vector<char32_t>& out) {
    out.clear();
    std::vector<char32_t> result;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    result.reserve(in.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < in.size()) {
        if (!nextCodePoint(in, pos, cp))
            return false;
        result.push_back(cp);
    }
    out = std::move(result);
    return true;
}

// Does not check cp; callers here pass decoded code points, their lower-case forms or Latin-1
// values. 0xE9 takes the two-byte branch and becomes C3 A9.
void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool utf8ToLatin1(std::string_view in, std::string& out) {
    out.clear();
    std::string result;
    result.reserve(in.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < in.size()) {
        if (!nextCodePoint(in, pos, cp) || cp > 0xFF)
            return false;
        result += static_cast<char>(cp);
    }
    out = std::move(result);
    return true;
}

std::string latin1ToUtf8(std::string_view in) {
    std::string out;
    // A Latin-1 byte takes at most two bytes in UTF-8.
    out.reserve(in.size() * 2);
    for (char c : in)
        appendUtf8(static_cast<unsigned char>(c), out);
    return out;
}

// The result is a view into s. s[end] is the first byte left out, and it exists because s is
// longer than maxBytes. Cutting 61 C3 A9 at 2 finds A9, steps back to C3 and keeps only 61. Three
// steps are enough, as a sequence has at most three continuation bytes.
std::string_view prefixUtf8(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes)
        return s;
    std::size_t end = maxBytes;
    // Continuation bytes at the cut belong to a character that does not fit.
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80;
         ++back)
        --end;
    return s.substr(0, end);
}

std::optional<std::size_t> utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < utf8.size()) {
        if (!nextCodePoint(utf8, pos, cp))
            return std::nullopt;
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isAsciiSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isAsciiSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

namespace {

// Alternating blocks need care: where capitals are even, c | 1 gives the small letter and leaves
// small letters alone; where capitals are odd, only odd values move up by one.
char32_t lowerOf(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // 0xD7 is the multiplication sign, which sits among the capitals.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    // Must come before the 0x100 to 0x137 range, where c | 1 would give 0x131, the dotless i.
    if (c == 0x130)
        return 'i';
    if (c == 0x178)
        return 0xFF;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    // Greek
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 37;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 63;
    // 0x3A2 is unassigned, hence the gap between the ranges.
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB))
        return c + 32;
    // Cyrillic
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c | 1;
    if (c == 0x4C0)
        return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE)
        return (c & 1) ? c + 1 : c;
    return c;
}

} // namespace

std::string toLowerUtf8(std::string_view s) {
    std::string out;
    // Enough for the result: no mapping in lowerOf lengthens a character, and U+0130 shrinks from
    // two bytes to one.
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        char32_t cp = 0;
        if (nextCodePoint(s, pos, cp)) {
            appendUtf8(lowerOf(cp), out);
        } else {
            // A failed read leaves pos where it was, so the step of one byte is what keeps the
            // loop moving; decoding resumes at the next byte.
            out += s[start];
            pos = start + 1;
        }
    }
    return out;
}

// Built on first use; the reference stays valid until static objects are destroyed at exit.
const WallClock& systemWallClock() {
    static const SystemWallClock clock;
    return clock;
}

std::string formatLocalTime(std::chrono::system_clock::time_point t, TimeFormat format) {
    // floor rounds towards the past even before 1970: half a second before the epoch becomes -1,
    // where a plain cast would give 0.
    auto secs = std::chrono::floor<std::chrono::seconds>(t);
    std::time_t tt = static_cast<std::time_t>(secs.time_since_epoch().count());
    std::tm tm{};
    if (localtime_r(&tt, &tm) == nullptr) {
        platform::log::warning("local time not available for {}", static_cast<long long>(tt));
        return {};
    }
    int year = tm.tm_year + 1900;
    // Four year digits keep the stamps at a fixed length, 14 characters or 17 with dashes.
    if (year < 0 || year > 9999) {
        platform::log::warning("year {} does not fit a time stamp", year);
        return {};
    }
    if (format == TimeFormat::Compact)
        return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", year, tm.tm_mon + 1, tm.tm_mday,
                           tm.tm_hour, tm.tm_min, tm.tm_sec);
    return fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}", year, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string formatLocalTime(const WallClock& clock, TimeFormat format) {
    return formatLocalTime(clock.now(), format);
}

Random::Random() {
    std::random_device rd;
    seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

void Random::seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int Random::nextInt(int lo, int hi) {
    if (hi <= lo)
        return lo;
    // Widened first, since hi - lo can overflow int, for instance with a negative lo and a large
    // hi.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Reject the top sliver so every value is equally likely.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t v = 0;
    do {
        v = engine_();
    } while (v >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(v % span));
}

// One generator for all callers: seeding it or drawing from it changes what the others get next.
Random& defaultRandom() {
    static Random instance;
    return instance;
}

} // namespace platform::text
