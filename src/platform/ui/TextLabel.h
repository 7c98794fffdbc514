#pragma once

#include "platform/ui/Graphic.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A run of rich text with one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color;
    bool hasColor = false; // else the label's colour
    float size = 0;        // 0: the label's size
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Text in a rectangle. With richText, <b>..</b>, <i>..</i>, <color=#RRGGBB[AA]|name>..</color>
// and <size=N>..</size> style runs; unknown tags show as written.
class TextLabel : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    Align alignment = Align::Left;
    bool bold = false;
    bool italic = false;
    bool richText = false;
    bool wrap = true;
    // Keeps the text inside the rectangle: wraps at spaces, shrinks down to minFontSize (0:
    // three fifths of fontSize), then ends what is left over in an ellipsis.
    bool fit = true;
    float minFontSize = 0;
    // A text caret before this character (counted in characters); -1: none.
    int caret = -1;
    // Selected characters [selectionFrom, selectionTo), shown on a highlight; -1: none.
    int selectionFrom = -1;
    int selectionTo = -1;

    TextLabel() { catchesPointer = false; }
    explicit TextLabel(std::string t) : text(std::move(t)) { catchesPointer = false; }

    // What a label lays out and draws at most: a service text of megabytes shows its start,
    // ending in an ellipsis, and costs no more than this to lay out.
    static constexpr size_t kMaxShownBytes = 32 * 1024;

    // Runs to draw (one run when richText is off), from at most kMaxShownBytes of the text.
    std::vector<TextRun> runs() const;
    // The text without its tags (what a person reads).
    std::string plainText() const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<TextLabel>(*this);
    }
};

// Parses rich text into runs; base gives the defaults. Tag names match in any case; a closing
// tag that does not close the innermost open one shows as written.
std::vector<TextRun> parseRichText(const std::string& text, const TextRun& base);
// "#RRGGBB", "#RRGGBBAA" or a basic colour name in any case, optionally quoted.
bool parseColorName(const std::string& s, Color& out);

} // namespace platform
