/*
 * Renders a frame, encodes it in memory and writes the file last, so a failed encoding leaves an
 * existing file untouched.
 */
#include "app/CaptureCommand.h"

#include "platform/core/Engine.h"
#include "platform/io/Files.h"
#include "platform/render/Png.h"
#include "platform/render/ScreenRenderer.h"

#include <fmt/format.h>

namespace talvero::app {

bool runCaptureCommand(platform::Engine& engine, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "capture needs a file name";
        return false;
    }
    const auto& frame = platform::screenRenderer(engine).renderNow();
    const auto png = platform::render::encodePng(frame, {.dropAlpha = true});
    if (png.empty()) {
        error = "the frame could not be encoded";
        return false;
    }
    // The size is passed explicitly because PNG data contains zero bytes, which would cut short a
    // view built from the pointer alone.
    if (!platform::files::writeAll(
            path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        error = fmt::format("cannot write {}", path);
        return false;
    }
    return true;
}

} // namespace talvero::app
