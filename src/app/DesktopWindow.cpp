#include "app/DesktopWindow.h"

#include "app/DesktopClipboard.h"
#include "app/KeyboardEvents.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/render/ScreenRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <memory>
#include <thread>

namespace talvero::app {

WindowSize fitWindow(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight) {
    float scale = 1;
    if (desktopWidth > 0 && desktopHeight > 0)
        scale = std::min({1.0f, float(desktopWidth) / float(screenWidth),
                          float(desktopHeight) / float(screenHeight)});
    return {std::max(1, int(std::floor(float(screenWidth) * scale))),
            std::max(1, int(std::floor(float(screenHeight) * scale))), scale};
}

namespace {

struct SdlSession {
    bool ok = false;
    SdlSession() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
    ~SdlSession() {
        if (ok)
            SDL_Quit();
    }
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

class Window {
public:
    Window(platform::Engine& engine, platform::DesktopAppServices& app)
        : engine_(engine), app_(app) {}

    bool open(std::string& error) {
        if (!sdl_.ok) {
            error = SDL_GetError();
            return false;
        }
        const int w = engine_.input().screenWidth, h = engine_.input().screenHeight;
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            usable = {0, 0, 0, 0};
        const WindowSize size = fitWindow(w, h, usable.w, usable.h);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_.reset(SDL_CreateWindow("Talvero", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, SDL_WINDOW_RESIZABLE));
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_)
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STREAMING, w, h));
        if (!texture_) {
            error = SDL_GetError();
            return false;
        }
        // Characters come as the keyboard layout and input method make them.
        SDL_StartTextInput();
        engine_.input().deliversText = true;
        engine_.services().set<platform::Clipboard>(std::make_shared<DesktopClipboard>());
        platform::log::debug("window {}x{} for a {}x{} screen", size.width, size.height, w, h);
        return true;
    }

    void run() {
        auto& renderer = platform::screenRenderer(engine_);
        renderer.setContinuous(true);
        using clock = std::chrono::steady_clock;
        const auto period = std::chrono::microseconds(1'000'000 / 60);
        auto next = clock::now();
        while (!closed_ && !app_.quitRequested()) {
            pump();
            if (closed_)
                break;
            engine_.step();
            if (renderer.drawnThisFrame())
                present(renderer.lastFrame());
            next += period;
            const auto now = clock::now();
            if (next < now - period)
                next = now; // a slow frame does not make the next ones rush
            std::this_thread::sleep_until(next);
        }
    }

private:
    // Where the frame sits in the window, kept to its aspect.
    SDL_Rect destination() const {
        int ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &ww, &wh);
        const float sw = float(engine_.input().screenWidth),
                    sh = float(engine_.input().screenHeight);
        const float k = std::min(float(ww) / sw, float(wh) / sh);
        const int dw = std::max(1, int(std::lround(sw * k))),
                  dh = std::max(1, int(std::lround(sh * k)));
        return {(ww - dw) / 2, (wh - dh) / 2, dw, dh};
    }

    // Window pixel to screen point: bottom-left origin, y up, at the pixel's centre.
    platform::Vec2 toScreen(int mx, int my) const {
        const SDL_Rect d = destination();
        const float sw = float(engine_.input().screenWidth),
                    sh = float(engine_.input().screenHeight);
        const float x = (float(mx) + 0.5f - float(d.x)) * sw / float(d.w);
        const float y = sh - (float(my) + 0.5f - float(d.y)) * sh / float(d.h);
        return {x, y};
    }

    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            queue_.push_back(e);
        // A press and its release in one frame would hide the press: the release waits.
        bool pointerChanged = false;
        while (!queue_.empty()) {
            const SDL_Event& ev = queue_.front();
            const bool pointerEdge =
                (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP) &&
                ev.button.button == SDL_BUTTON_LEFT;
            if (pointerEdge && pointerChanged)
                break;
            pointerChanged = pointerChanged || pointerEdge;
            handle(ev);
            queue_.pop_front();
        }
    }

    void handle(const SDL_Event& e) {
        auto& in = engine_.input();
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const platform::Vec2 p = toScreen(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (down) {
                    in.touchDown(0, p);
                    fingerDown_ = true;
                } else if (fingerDown_) {
                    in.touchUp(0, p);
                    fingerDown_ = false;
                }
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                in.setMousePosition(p);
                in.setMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                in.setMousePosition(p);
                in.setMouseButton(2, down);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            const platform::Vec2 p = toScreen(e.motion.x, e.motion.y);
            if (fingerDown_)
                in.touchMove(0, p);
            else
                in.setMousePosition(p);
            break;
        }
        case SDL_MOUSEWHEEL:
            in.addWheel(
                float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            applyKeyboardEvent(e, in);
            break;
        default:
            break;
        }
    }

    void present(const platform::render::RgbaImage& frame) {
        if (frame.empty())
            return;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture_.get(), nullptr, nullptr, &tw, &th);
        if (tw != frame.width || th != frame.height) {
            texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STREAMING, frame.width,
                                             frame.height));
            if (!texture_)
                return;
        }
        SDL_UpdateTexture(texture_.get(), nullptr, frame.pixels.data(), frame.width * 4);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        const SDL_Rect d = destination();
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &d);
        SDL_RenderPresent(renderer_.get());
    }

    platform::Engine& engine_;
    platform::DesktopAppServices& app_;
    SdlSession sdl_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, WindowDeleter> renderer_;
    std::unique_ptr<SDL_Texture, WindowDeleter> texture_;
    std::deque<SDL_Event> queue_;
    bool fingerDown_ = false;
    bool closed_ = false;
};

} // namespace

bool runDesktopWindow(platform::Engine& engine, platform::DesktopAppServices& app,
                      std::string& error) {
    Window window(engine, app);
    if (!window.open(error))
        return false;
    window.run();
    return true;
}

} // namespace talvero::app
