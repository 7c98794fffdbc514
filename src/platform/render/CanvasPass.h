#pragma once

#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/ui/RectArea.h"

namespace platform {

class Engine;
class TextLabel;

// Draws the UI canvases of the engine over the frame, in sort order. Rows are drawn in bands on
// up to `threads` threads (0: the machine's); the pixels are the same for any count.
void drawCanvases(Engine& engine, render::RgbaImage& frame, int threads = 0);

} // namespace platform

namespace platform {

// The lines a label shows in its rectangle on screen, as the canvas pass draws them (fitted,
// shortened, at the size that fits).
render::TextLayout layoutLabel(const TextLabel& label);
// The screen rectangle those lines take.
ScreenRect labelTextRect(const TextLabel& label);
// The caret position (in characters) nearest a screen point on the label's text.
size_t labelCharacterAt(const TextLabel& label, Vec2 screenPoint);

} // namespace platform
