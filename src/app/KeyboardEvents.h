#pragma once

#include <string>

union SDL_Event;

namespace platform {
class Input;
} // namespace platform

namespace talvero::app {

// The input's name of a key ("a", "return", "backspace", ...), empty for keys the app does not
// name.
std::string keyName(int sdlKeycode);

// Hands a keyboard or text event of the window to the input: typed characters as the layout
// made them ("@", "_", accents), keys by name, held editing keys repeating, Escape also as
// the back key. False for any other event.
bool applyKeyboardEvent(const SDL_Event& event, platform::Input& in);

} // namespace talvero::app
