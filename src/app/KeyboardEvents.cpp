#include "app/KeyboardEvents.h"

#include "platform/input/Input.h"

#include <SDL2/SDL.h>

namespace talvero::app {

std::string keyName(int k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return std::string(1, char('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9)
        return std::string(1, char('0' + (k - SDLK_0)));
    switch (k) {
    case SDLK_ESCAPE:
        return "escape";
    case SDLK_LCTRL:
        return "lctrl";
    case SDLK_RCTRL:
        return "rctrl";
    case SDLK_LSHIFT:
        return "lshift";
    case SDLK_RSHIFT:
        return "rshift";
    case SDLK_SPACE:
        return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "return";
    case SDLK_BACKSPACE:
        return "backspace";
    case SDLK_DELETE:
        return "delete";
    case SDLK_HOME:
        return "home";
    case SDLK_END:
        return "end";
    case SDLK_TAB:
        return "tab";
    case SDLK_PERIOD:
        return "period";
    case SDLK_COMMA:
        return "comma";
    case SDLK_MINUS:
        return "minus";
    case SDLK_UP:
        return "up";
    case SDLK_DOWN:
        return "down";
    case SDLK_LEFT:
        return "left";
    case SDLK_RIGHT:
        return "right";
    default:
        return {};
    }
}

namespace {

// Keys a held press repeats, as a text box does.
bool repeats(const std::string& name) {
    return name == "backspace" || name == "delete" || name == "left" || name == "right";
}

} // namespace

bool applyKeyboardEvent(const SDL_Event& e, platform::Input& in) {
    switch (e.type) {
    case SDL_TEXTINPUT:
        in.typeText(e.text.text);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::string name = keyName(e.key.keysym.sym);
        if (name.empty())
            return true;
        const bool down = e.type == SDL_KEYDOWN;
        if (down && e.key.repeat) {
            if (repeats(name))
                in.repeatKey(name);
            return true;
        }
        auto apply = [&](const std::string& n) {
            if (down)
                in.pressKey(n);
            else
                in.releaseKey(n);
        };
        apply(name);
        if (name == "escape")
            apply("back");
        return true;
    }
    default:
        return false;
    }
}

} // namespace talvero::app
