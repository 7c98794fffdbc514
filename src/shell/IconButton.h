#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {
class Button;
class Image;
} // namespace platform

namespace talvero {

// Puts an icon on a button: before its caption and in its colour (the caption moves right to
// make room), or alone in the middle in `colour` when the button has no caption.
platform::Image& addIcon(platform::Button& button, const platform::Sprite& icon, float size,
                         platform::Color colour = platform::Color::white());
// Moves the caption where addIcon would put it, so captions with and without icons line up.
void indentCaption(platform::Button& button, float iconSize);

} // namespace talvero
