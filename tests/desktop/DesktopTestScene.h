#pragma once

namespace platform {
class SceneRegistry;
}

namespace talvero::app {

// "DesktopTest": a room box, a title and a "Capture" button. A press hides the button, shows
// "Captured" and, a few frames later, at the end of a frame, writes the screen to
// gallery/desktop-capture.png in the data folder, so a desktop test can compare it with what
// the window shows.
// Only the desktop test's binary has it.
void registerDesktopTestScene(platform::SceneRegistry& registry);

} // namespace talvero::app
