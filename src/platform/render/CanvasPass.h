#pragma once

#include "platform/render/Image.h"

namespace platform {

class Engine;

// Draws the UI canvases of the engine over the frame, in sort order.
void drawCanvases(Engine& engine, render::RgbaImage& frame);

} // namespace platform
