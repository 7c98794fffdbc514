#include "platform/render/CanvasPass.h"

namespace platform {

void drawCanvases(Engine& engine, render::RgbaImage& frame) {
    (void)engine;
    (void)frame;
}

} // namespace platform
