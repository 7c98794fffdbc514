#pragma once

#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/ui/RectArea.h"

#include <functional>

namespace platform {

class Engine;
class TextLabel;

// Draws the UI canvases over the rows of one band of a frame, in sort order.
using CanvasBandDraw = std::function<void(render::RgbaImage& frame, const render::IRect& band)>;

// The UI canvases of the engine made ready for a width x height frame: everything they read from
// the scene is taken now. Any split of the frame into bands gives the same pixels. Empty when
// nothing would be drawn.
CanvasBandDraw prepareCanvases(Engine& engine, int width, int height);

// Draws prepared canvases over the whole frame. Rows are drawn in bands on up to `threads`
// threads (0: the machine's); the pixels are the same for any count.
void drawCanvasBands(const CanvasBandDraw& draw, render::RgbaImage& frame, int threads = 0);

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
