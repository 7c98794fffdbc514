/*
 * Exchanges UTF-8 text with the system clipboard through SDL; a failed read gives an empty string,
 * a failed write just a warning.
 */
#include "app/DesktopClipboard.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>

#include <memory>

namespace talvero::app {

namespace {

// SDL allocates the clipboard text, so it must go back through SDL_free and not delete.
struct SdlFree {
    void operator()(char* p) const { SDL_free(p); }
};

} // namespace

std::string DesktopClipboard::text() const {
    if (!SDL_HasClipboardText())
        return {};
    const std::unique_ptr<char, SdlFree> clip(SDL_GetClipboardText());
    return clip ? std::string(clip.get()) : std::string();
}

void DesktopClipboard::setText(const std::string& utf8) {
    if (SDL_SetClipboardText(utf8.c_str()) != 0)
        platform::log::warning("the clipboard did not take the text: {}", SDL_GetError());
}

} // namespace talvero::app
