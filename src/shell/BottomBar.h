#pragma once

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Bind.h"
#include "shell/Icons.h"
#include "shell/Theme.h"

namespace platform {
class Image;
class TextLabel;
} // namespace platform

// The bottom bar the home menu and the environment menus share: tab colours and the locate-us
// slider.
namespace talvero::BottomBar {

inline constexpr platform::Color kChosenTab = theme::accent;
inline constexpr platform::Color kIdleIcon = theme::surface;
inline constexpr platform::Color kIdleText = platform::Color::rgba8(124, 124, 124); // as given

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

// One tab: a button bound to `Handler` with an icon and a label held by the two fields.
template <auto Handler, auto Icon, auto Text, class C>
void addTab(platform::SceneObject& bar, C& controller, int column, const char* caption,
            const platform::Sprite& icon, float height) {
    namespace ui = platform::ui;
    auto& b = ui::button<Handler>(
        bar, controller,
        ui::Place::at(platform::Align::BottomLeft, 270.f * column, 0, 270, height));
    ui::style(b, theme::button::dark);
    auto& image =
        ui::field<Icon>(controller, ui::image(b.object(), {}, icon,
                                              ui::Place::at(platform::Align::Top, 0, -30, 90, 90)));
    image.color = kIdleIcon;
    image.preserveAspect = true;
    image.catchesPointer = false;
    ui::field<Text>(controller, ui::label(b.object(), {}, caption,
                                          ui::Place::at(platform::Align::Bottom, 0, 24, 260, 64),
                                          theme::size::small))
        .color = kIdleText;
}

// The bar of four tabs along the bottom of `canvas`, bound to the controller's tab handlers
// and fields (the home menu and the environment menus name them alike).
template <class C>
platform::SceneObject& addBar(platform::SceneObject& canvas, C& c, float height) {
    namespace ui = platform::ui;
    auto& bar = ui::panel(canvas, "bottomBar", theme::ink, ui::Place::bottom(height));
    addTab<&C::onHomeButtonClicked, &C::_homeImage, &C::_homeText>(bar, c, 0, "Home", icons::home(),
                                                                   height);
    addTab<&C::onLocateUsButtonClicked, &C::_locateUsImage, &C::_locateUstext>(
        bar, c, 1, "Locate us", icons::locate(), height);
    addTab<&C::onContactUsButtonClicked, &C::_ContactImage, &C::_contactText>(
        bar, c, 2, "Contact", icons::contact(), height);
    addTab<&C::onAccountClicked, &C::_AccountImage, &C::_AccountText>(bar, c, 3, "Account",
                                                                      icons::account(), height);
    return bar;
}

} // namespace talvero::BottomBar
