/*
 * Sets each part's colour from one flag, independently of the others and of the previous look, so
 * repeated calls are harmless.
 */
#include "customise/common/choices/FamilyButton.h"

#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace talvero::choices {

void styleFamilyButton(platform::Image* background, platform::Image* icon,
                       platform::TextLabel* caption, bool chosen) {
    using platform::Color;
    // The clear colour is white with alpha 0: the background image stays in place but draws
    // nothing.
    const Color blue = Color::rgba8(27, 138, 200, 255), grey = Color::rgba8(147, 149, 149, 255),
                white = Color::rgba8(255, 255, 255, 255), clear = Color::rgba8(255, 255, 255, 0);
    if (background)
        background->color = chosen ? white : clear;
    if (icon)
        icon->color = chosen ? blue : white;
    if (caption)
        caption->color = chosen ? blue : grey;
}

} // namespace talvero::choices
