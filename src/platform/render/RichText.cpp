/*
 * Turns tagged text into runs of one colour and weight, and colour strings into Rgba values.
 * parseRichText walks from left to right with a stack of colours and a bold depth as its state.
 * Before a recognised tag changes that state, the plain text so far is flushed under the old one.
 * Colour tags go through parseColour, so a tag with a bad colour is not recognised and stays as
 * text.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <cctype>

namespace platform::render {
namespace {

struct NamedColour {
    std::string_view name;
    uint32_t rgba;
};

// Packed as 0xRRGGBBAA, the layout that fromPacked takes apart.
constexpr NamedColour kNamedColours[] = {
    {"black", 0x000000ff},    {"white", 0xffffffff},       {"red", 0xff0000ff},
    {"green", 0x008000ff},    {"lime", 0x00ff00ff},        {"blue", 0x0000ffff},
    {"yellow", 0xffff00ff},   {"cyan", 0x00ffffff},        {"magenta", 0xff00ffff},
    {"grey", 0x808080ff},     {"gray", 0x808080ff},        {"orange", 0xffa500ff},
    {"purple", 0x800080ff},   {"brown", 0xa52a2aff},       {"navy", 0x000080ff},
    {"silver", 0xc0c0c0ff},   {"maroon", 0x800000ff},      {"olive", 0x808000ff},
    {"teal", 0x008080ff},     {"aqua", 0x00ffffff},        {"lightblue", 0xadd8e6ff},
    {"darkblue", 0x0000a0ff}, {"transparent", 0x00000000},
};

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: bytes of UTF-8 text can be negative as char, and tolower is
               // undefined for such values.
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower((unsigned char)c));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

Rgba fromPacked(uint32_t v) {
    return {float((v >> 24) & 0xff) / 255.0f, float((v >> 16) & 0xff) / 255.0f,
            float((v >> 8) & 0xff) / 255.0f, float(v & 0xff) / 255.0f};
}

void append(std::vector<TextRun>& runs, std::string_view text, const Rgba& colour, bool bold) {
    if (text.empty())
        return;
    // Text split by a tag that changes nothing, such as bold inside bold, joins the previous run.
    if (!runs.empty() && runs.back().colour == colour && runs.back().bold == bold)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), colour, bold});
}

} // namespace

// Takes off one pair of matching quotes, then tries hex and then the names. out is written only on
// success.
bool parseColour(std::string_view value, Rgba& out) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return false;
        uint32_t v = 0;
        for (char c : hex) {
            const int d = hexDigit(c);
            if (d < 0)
                return false;
            v = v << 4 | uint32_t(d);
        }
        // Six digits leave the alpha to be added: #ff8000 has given v = 0xff8000, which becomes
        // 0xff8000ff, fully opaque.
        if (hex.size() == 6)
            v = v << 8 | 0xff;
        out = fromPacked(v);
        return true;
    }
    for (const auto& named : kNamedColours)
        if (equalsNoCase(value, named.name)) {
            out = fromPacked(named.rgba);
            return true;
        }
    return false;
}

std::vector<TextRun> parseRichText(std::string_view text, Rgba defaultColour) {
    std::vector<TextRun> runs;
    // The bottom entry is the default colour and is never popped, so colours.back() is valid
    // throughout.
    std::vector<Rgba> colours{defaultColour};
    int boldDepth = 0;
    size_t plainStart = 0;
    size_t i = 0;
    // Emits the text from plainStart up to end; plainStart itself moves only once the tag has been
    // accepted.
    auto flush = [&](size_t end) {
        append(runs, text.substr(plainStart, end - plainStart), colours.back(), boldDepth > 0);
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // Without another '>' no further tag can be complete, so the final flush emits the rest as
        // text.
        if (close == std::string_view::npos)
            break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        Rgba colour;
        if (equalsNoCase(tag, "b")) {
            flush(i);
            ++boldDepth;
        } else if (equalsNoCase(tag, "/b")) {
            flush(i);
            // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
            boldDepth = std::max(boldDepth - 1, 0);
        } else if (tag.size() > 6 && equalsNoCase(tag.substr(0, 6), "color=") &&
                   parseColour(tag.substr(6), colour)) {
            flush(i);
            colours.push_back(colour);
        } else if (equalsNoCase(tag, "/color")) {
            flush(i);
            if (colours.size() > 1)
                colours.pop_back();
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
            plainStart = i;
        } else {
            ++i; // the '<' stays as text; a tag may still start inside
        }
    }
    flush(text.size());
    return runs;
}

} // namespace platform::render
