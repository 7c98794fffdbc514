#pragma once

#include "platform/render/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

// A piece of text drawn with one colour and weight.
struct TextRun {
    std::string text; // UTF-8
    Rgba colour;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text with <b>..</b> and <color=..>..</color> tags (names case-insensitive; colour as
// #RRGGBB, #RRGGBBAA or a basic name such as red) into runs. Tags nest; a closing tag without
// its opening one is dropped; anything that is not one of these tags stays as text.
std::vector<TextRun> parseRichText(std::string_view text, Rgba defaultColour);

// "#RRGGBB", "#RRGGBBAA" or a basic colour name; false when it is neither.
bool parseColour(std::string_view value, Rgba& out);

} // namespace platform::render
