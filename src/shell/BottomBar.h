#pragma once

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
class TextLabel;
} // namespace platform

// The bottom bar the home menu and the environment menus share: tab colours and the locate-us
// slider.
namespace talvero::BottomBar {

inline constexpr platform::Color kChosenTab = platform::Color::rgba8(0, 124, 194, 255);
inline constexpr platform::Color kIdleIcon = platform::Color::rgba8(255, 255, 255, 255);
inline constexpr platform::Color kIdleText = platform::Color::rgba8(124, 124, 124, 255);

// Colours one tab, chosen or idle; either part may be missing.
void colourTab(platform::Image* icon, platform::TextLabel* text, bool chosen);

// Shows the slider and plays it up. With `pendingHide`, a hide still waiting from an earlier
// close is stopped first, so it cannot take the slider away again.
void raiseSlider(platform::Behaviour& owner, platform::SceneObject* slider,
                 platform::RoutineRef* pendingHide);

// Plays the slider down; the caller hides it later.
void lowerSlider(platform::SceneObject* slider);

// Hides the slider after `delay` seconds, then clears `pendingHide` if given; that is a field
// of the owning behaviour, whose routines end with it.
platform::Routine hideSliderAfter(platform::SceneObject* slider, double delay,
                                  platform::RoutineRef* pendingHide);

} // namespace talvero::BottomBar
