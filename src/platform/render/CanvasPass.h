#pragma once

#include "platform/render/Image.h"

namespace platform {

class Engine;

// Draws the UI canvases of the engine over the frame, in sort order. Rows are drawn in bands on
// up to `threads` threads (0: the machine's); the pixels are the same for any count.
void drawCanvases(Engine& engine, render::RgbaImage& frame, int threads = 0);

} // namespace platform
