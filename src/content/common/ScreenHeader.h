#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Builder.h"

#include <functional>
#include <string>

namespace platform {
class SceneObject;
class TextLabel;
} // namespace platform

namespace talvero::content {

inline constexpr platform::Color kBackground = platform::Color::rgba8(245, 247, 250);
inline constexpr platform::Color kDark = platform::Color::rgba8(34, 40, 49);
inline constexpr platform::Color kAccent = platform::Color::rgba8(0, 124, 194);
inline constexpr platform::Color kError = platform::Color::rgba8(200, 40, 40);
inline constexpr float kHeaderHeight = 220;

// The dark strip at the top of an information screen: a back button named after its handler
// and the title label "title".
platform::TextLabel& screenHeader(platform::SceneObject& canvas, const std::string& title,
                                  const std::string& backHandler, std::function<void()> back);

// A loader: a dim panel with "Loading..." in it, filling `parent` unless placed.
platform::SceneObject& loaderPanel(platform::SceneObject& parent, const std::string& name,
                                   const platform::ui::Place& place = {});

} // namespace talvero::content
