#pragma once

#include <string>

namespace platform {
class Engine;
class DesktopAppServices;
} // namespace platform

namespace talvero::app {

// Window size for a logical screen: scaled down to fit the usable desktop, 1:1 when it fits.
struct WindowSize {
    int width = 0;
    int height = 0;
    float scale = 1; // window pixels per screen pixel
};
WindowSize fitWindow(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight);

// Runs the frame loop in an SDL window at about 60 frames a second until the window is closed
// or the app asks to quit: mouse as pointer and single touch, wheel, typed text and keys
// (KeyboardEvents.h). False with a reason when no window can be opened.
bool runDesktopWindow(platform::Engine& engine, platform::DesktopAppServices& app,
                      std::string& error);

} // namespace talvero::app
