#pragma once

#include "platform/ui/Builder.h"

#include <string>

namespace platform {
class SceneObject;
class TextLabel;
} // namespace platform

namespace talvero::content {

inline constexpr float kHeaderHeight = 220;

// The dark strip at the top of an information screen with its title label "title"; the
// screen's back button goes in `backArea` of it.
struct ScreenHeader {
    platform::SceneObject* bar = nullptr;
    platform::TextLabel* title = nullptr;
};
ScreenHeader screenHeader(platform::SceneObject& canvas, const std::string& title);
// Where the back button sits in the header.
platform::ui::Place backButtonPlace();

// A loader: a dim panel with "Loading..." in it, filling `parent` unless placed.
platform::SceneObject& loaderPanel(platform::SceneObject& parent, const std::string& name,
                                   const platform::ui::Place& place = {});

} // namespace talvero::content
