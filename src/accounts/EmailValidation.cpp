#include "accounts/EmailValidation.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace talvero::Validations {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Word characters (\w): letters, non-spacing marks, decimal digits and connector punctuation.
// Spacing marks and enclosing marks are not word characters. Only the Basic Multilingual Plane
// counts: the address is matched as UTF-16, where a character beyond it is two surrogates and
// neither is a word character. Covered: ASCII, Latin-1 supplement, Latin Extended-A/B, IPA,
// modifier letters, combining marks, Greek, Cyrillic, Hebrew, Arabic, Devanagari, Latin
// Extended Additional, kana, CJK ideographs, Hangul syllables, full-width forms and the
// connector punctuation block characters. Other scripts are treated as non-word.
constexpr Range kWordRanges[] = {
    {0x0030, 0x0039}, {0x0041, 0x005A}, {0x005F, 0x005F}, {0x0061, 0x007A}, {0x00AA, 0x00AA},
    {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02C1},
    {0x02C6, 0x02D1}, {0x02E0, 0x02E4}, {0x02EC, 0x02EC}, {0x02EE, 0x02EE}, {0x0300, 0x0374},
    {0x0376, 0x0377}, {0x037A, 0x037D}, {0x037F, 0x037F}, {0x0386, 0x0386}, {0x0388, 0x038A},
    {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03F5}, {0x03F7, 0x0481}, {0x0483, 0x0487},
    {0x048A, 0x052F}, // Cyrillic
    {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7},
    {0x05D0, 0x05EA}, {0x05EF, 0x05F2}, // Hebrew
    {0x0610, 0x061A}, {0x0620, 0x0669}, {0x066E, 0x06D3}, {0x06D5, 0x06DC}, {0x06DF, 0x06E8},
    {0x06EA, 0x06FC}, {0x06FF, 0x06FF}, // Arabic
    {0x0900, 0x0902}, {0x0904, 0x093A}, {0x093C, 0x093D}, {0x0941, 0x0948}, {0x094D, 0x094D},
    {0x0950, 0x0957}, {0x0958, 0x0963}, {0x0966, 0x096F}, {0x0971, 0x097F}, // Devanagari
    {0x1E00, 0x1EFF}, // Latin Extended Additional
    {0x203F, 0x2040}, {0x2054, 0x2054}, {0x3005, 0x3006}, {0x3041, 0x3096}, {0x3099, 0x309A},
    {0x309D, 0x309F}, {0x30A1, 0x30FA}, {0x30FC, 0x30FF}, // kana
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},                   // CJK ideographs
    {0xAC00, 0xD7A3},                                     // Hangul syllables
    {0xF900, 0xFA6D},                                     // CJK compatibility ideographs
    {0xFE33, 0xFE34}, {0xFE4D, 0xFE4F}, {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF3F, 0xFF3F},
    {0xFF41, 0xFF5A}, {0xFF66, 0xFFBE}, {0xFFC2, 0xFFC7}, {0xFFCA, 0xFFCF}, {0xFFD2, 0xFFD7},
    {0xFFDA, 0xFFDC},
};

constexpr bool sortedAndDisjoint() {
    for (std::size_t i = 0; i < std::size(kWordRanges); ++i) {
        if (kWordRanges[i].first > kWordRanges[i].last)
            return false;
        if (i > 0 && kWordRanges[i - 1].last >= kWordRanges[i].first)
            return false;
    }
    return true;
}
static_assert(sortedAndDisjoint(), "the lookup below needs sorted ranges");

bool isWord(char32_t c) {
    auto it = std::upper_bound(std::begin(kWordRanges), std::end(kWordRanges), c,
                               [](char32_t v, const Range& r) { return v < r.first; });
    if (it == std::begin(kWordRanges))
        return false;
    --it;
    return c <= it->last;
}

bool isWordOrHyphen(char32_t c) {
    return c == U'-' || isWord(c);
}
bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

using Text = std::u32string_view;

std::vector<Text> split(Text s, char32_t sep) {
    std::vector<Text> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool allWordOrHyphen(Text s) {
    return std::all_of(s.begin(), s.end(), isWordOrHyphen);
}

// ([\w-]+\.)+[\w-]+ | [a-zA-Z]{1} | [\w-]{2,}
bool localPartMatches(Text local) {
    auto parts = split(local, U'.');
    if (parts.size() >= 2)
        return std::all_of(parts.begin(), parts.end(),
                           [](Text p) { return !p.empty() && allWordOrHyphen(p); });
    if (local.size() == 1)
        return isAsciiLetter(local[0]);
    return local.size() >= 2 && allWordOrHyphen(local);
}

// [0-1]?[0-9]{1,2} | 25[0-5] | 2[0-4][0-9]: 0..255, leading zeros allowed, at most 3 digits.
bool octetMatches(Text s) {
    if (s.empty() || s.size() > 3 || !std::all_of(s.begin(), s.end(), isAsciiDigit))
        return false;
    if (s.size() < 3 || s[0] == U'0' || s[0] == U'1')
        return true;
    int value = (s[0] - U'0') * 100 + (s[1] - U'0') * 10 + (s[2] - U'0');
    return value <= 255;
}

// [a-zA-Z]+[\w-]+ : an ASCII letter, then one or more word characters or hyphens.
bool labelMatches(Text s) {
    return s.size() >= 2 && isAsciiLetter(s[0]) && allWordOrHyphen(s.substr(1));
}

bool domainMatches(Text domain) {
    auto parts = split(domain, U'.');
    if (parts.size() == 4 && std::all_of(parts.begin(), parts.end(), octetMatches))
        return true;
    if (parts.size() < 2)
        return false;
    Text top = parts.back();
    if (top.size() < 2 || top.size() > 4 || !std::all_of(top.begin(), top.end(), isAsciiLetter))
        return false;
    return std::all_of(parts.begin(), parts.end() - 1, labelMatches);
}

} // namespace

bool EmailValidation::validateEmail(std::string_view email) {
    // Bounded first: no real address comes near this (mail paths stop at 256 octets), and the
    // check never has to look at a pasted novel.
    if (email.size() > MaxLength * 4)
        return false;
    std::vector<char32_t> cps;
    if (!platform::text::decodeUtf8(email, cps) || cps.size() > MaxLength)
        return false;
    Text text(cps.data(), cps.size());
    // `$` also matches just before one final line break.
    if (!text.empty() && text.back() == U'\n')
        text.remove_suffix(1);
    auto at = text.find(U'@');
    if (at == Text::npos || text.find(U'@', at + 1) != Text::npos)
        return false;
    return localPartMatches(text.substr(0, at)) && domainMatches(text.substr(at + 1));
}

bool EmailValidation::validateEmail(const char* email) {
    return email != nullptr && validateEmail(std::string_view(email));
}

} // namespace talvero::Validations
