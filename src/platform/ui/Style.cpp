/*
 * Copies style values into existing controls and returns the same control for chaining; changing a
 * style afterwards does not affect controls already styled.
 */
#include "platform/ui/Style.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace platform::ui {

TextLabel& style(TextLabel& label, const TextStyle& s) {
    label.fontSize = s.size;
    label.color = s.colour;
    label.bold = s.bold;
    return label;
}

Button& style(Button& button, const ButtonStyle& s) {
    // Background and caption are both optional; a missing one is skipped.
    if (auto* bg = button.object().getComponent<Image>())
        bg->color = s.fill;
    if (auto* caption = button.object().findInChildren<TextLabel>(true))
        caption->color = s.text;
    return button;
}

} // namespace platform::ui
