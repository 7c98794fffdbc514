#pragma once

#include "platform/core/Math.h"

namespace platform {
class Button;
class TextLabel;
} // namespace platform

// Style types for the builder's controls; the values (a palette, a type scale) belong to the
// app, which keeps them in one place.
namespace platform::ui {

struct TextStyle {
    float size = 44;
    Color colour = Color::rgba8(40, 40, 40);
    bool bold = false;
};

struct ButtonStyle {
    Color fill = Color::white();
    Color text = Color::rgba8(40, 40, 40);
};

// A label in the style.
TextLabel& style(TextLabel& label, const TextStyle& s);
// The button's background (its target graphic) in the fill, its caption labels in the text
// colour.
Button& style(Button& button, const ButtonStyle& s);

} // namespace platform::ui
