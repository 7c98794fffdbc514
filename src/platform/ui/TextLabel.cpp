/*
 * Turns a label's text into runs of uniform style. runs() limits the text's length and hands rich
 * text to parseRichText(), which keeps a stack of styles for the open tags and reads colours
 * through parseColorName(). Markup that is not understood stays visible as ordinary text.
 * plainText() joins the same runs without their styles.
 */
#include "platform/ui/TextLabel.h"

#include "platform/text/Text.h"

#include <cctype>

#include <cstdlib>
#include <map>
#include <string_view>

namespace platform {

namespace {

// Counted from the '<' itself, so the closing '>' must be among these characters.
constexpr size_t kMaxTagLength = 64;

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Leaves out untouched on failure. Accepts one pair of matching quotes around the value.
bool parseColorName(const std::string& value, Color& out) {
    std::string s = value;
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    if (!s.empty() && s[0] == '#') {
        if (s.size() != 7 && s.size() != 9)
            return false;
        // Alpha stays 255 when only six digits are given: "#ff8000" becomes 255, 128, 0, 255.
        int v[4] = {0, 0, 0, 255};
        // i steps over digit pairs and the + 1 skips the '#'. The length check above guarantees
        // that both digits of a pair exist.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            v[i / 2] = hi * 16 + lo;
        }
        out = Color::rgba8(v[0], v[1], v[2], v[3]);
        return true;
    }
    static const std::map<std::string, Color> names = {
        {"black", Color::black()},
        {"white", Color::white()},
        {"red", Color(1, 0, 0)},
        {"green", Color::rgba8(0, 128, 0)},
        {"lime", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},
        {"yellow", Color(1, 1, 0)},
        {"orange", Color::rgba8(255, 165, 0)},
        {"grey", Color::rgba8(128, 128, 128)},
        {"gray", Color::rgba8(128, 128, 128)},
        {"cyan", Color(0, 1, 1)},
        {"aqua", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"purple", Color::rgba8(128, 0, 128)},
        {"brown", Color::rgba8(165, 42, 42)},
        {"navy", Color::rgba8(0, 0, 128)},
        {"silver", Color::rgba8(192, 192, 192)},
        {"maroon", Color::rgba8(128, 0, 0)},
        {"olive", Color::rgba8(128, 128, 0)},
        {"teal", Color::rgba8(0, 128, 128)},
        {"lightblue", Color::rgba8(173, 216, 230)},
        {"darkblue", Color::rgba8(0, 0, 160)},
        {"transparent", Color::clear()},
    };
    // Names match in any case ("Blue").
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // The table's keys are lower case, so the look-up must come after the lowering above.
    auto it = names.find(s);
    if (it == names.end())
        return false;
    out = it->second;
    return true;
}

std::vector<TextRun> parseRichText(const std::string& text, const TextRun& base) {
    std::vector<TextRun> runs;
    // The base style lies at the bottom and each open tag adds one entry, so stack is always one
    // longer than open and back() is valid even after the last tag closes.
    std::vector<TextRun> stack{base};
    std::vector<std::string> open; // tag names, to match closing tags
    std::string current;
    // Ends the pending text in the style on top of the stack, so it must run before that stack
    // changes. Text whose style equals the last run's is joined to it: "a<b></b>b" gives the
    // single run "ab".
    auto flush = [&] {
        if (current.empty())
            return;
        TextRun r = stack.back();
        r.text = std::move(current);
        current.clear();
        if (!runs.empty() && runs.back().bold == r.bold && runs.back().italic == r.italic &&
            runs.back().hasColor == r.hasColor && runs.back().color == r.color &&
            runs.back().size == r.size)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // Tags are short: looking further would make a text of many '<' cost its square.
            const size_t found = std::string_view(text).substr(i, kMaxTagLength).find('>');
            const size_t close = found == std::string_view::npos ? found : i + found;
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                // Tag names match in any case ("<B>SMS</B>"); values keep theirs.
                for (size_t k = 0; k < tag.size() && tag[k] != '='; ++k)
                    tag[k] = char(std::tolower(static_cast<unsigned char>(tag[k])));
                bool ok = false;
                if (!tag.empty() && tag[0] == '/') {
                    std::string name = tag.substr(1);
                    // Only the innermost open tag can be closed. In "<b><i>x</b>" the "</b>" does
                    // not match "i" and is kept as text.
                    if (!open.empty() && open.back() == name) {
                        flush();
                        open.pop_back();
                        stack.pop_back();
                        ok = true;
                    }
                } else {
                    TextRun next = stack.back();
                    std::string name = tag.substr(0, tag.find('='));
                    std::string value = tag.find('=') == std::string::npos
                                            ? std::string()
                                            : tag.substr(tag.find('=') + 1);
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    // Compares the whole tag, not just the name, so "b=1" does not count as bold.
                    if (tag == "b") {
                        next.bold = true;
                        ok = true;
                    } else if (tag == "i") {
                        next.italic = true;
                        ok = true;
                    } else if (name == "color" && parseColorName(value, next.color)) {
                        next.hasColor = true;
                        ok = true;
                    } else if (name == "size") {
                        char* end = nullptr;
                        float s = std::strtof(value.c_str(), &end);
                        // The number must fill the whole value: "20px" fails on the leftover
                        // letters, and an empty value reads as 0 and fails s > 0.
                        if (end && *end == '\0' && s > 0) {
                            next.size = s;
                            ok = true;
                        }
                    }
                    if (ok) {
                        // Text before the tag still belongs to the outer style, so it is flushed
                        // before the new one is pushed.
                        flush();
                        open.push_back(name);
                        stack.push_back(next);
                    }
                }
                if (ok) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that starts no valid tag; just that one character is taken, so a
        // real tag right after it is still found.
        current += text[i++];
    }
    flush();
    return runs;
}

std::vector<TextRun> TextLabel::runs() const {
    TextRun base;
    base.bold = bold;
    base.italic = italic;
    base.color = color;
    base.size = fontSize;
    // Cut before parsing, so the bytes of tags count towards the limit too.
    const std::string_view shown = platform::text::prefixUtf8(text, kMaxShownBytes);
    std::vector<TextRun> out;
    if (!richText) {
        if (!shown.empty()) {
            base.text = std::string(shown);
            out.push_back(std::move(base));
        }
    } else {
        out = parseRichText(shown.size() == text.size() ? text : std::string(shown), base);
    }
    // The ellipsis joins the last run and takes its style; with no runs there is nothing to attach
    // it to.
    if (shown.size() < text.size() && !out.empty())
        out.back().text += "\u2026";
    return out;
}

// Rich text goes through runs(), so a long one comes back shortened and with the ellipsis, while
// text without markup is returned whole.
std::string TextLabel::plainText() const {
    if (!richText)
        return text;
    std::string out;
    for (auto& r : runs())
        out += r.text;
    return out;
}

} // namespace platform
