#pragma once

#include "platform/ui/Bind.h"
#include "platform/ui/Builder.h"
#include "shell/Theme.h"

#include <functional>
#include <string>

namespace talvero {
class InformationScreen;
}

namespace talvero::content {

// What the information screens share.
inline constexpr float kBarHeight = 200;

// Shown in place of the content when the request fails or brings nothing.
inline constexpr const char* kLoadFailedText =
    "This could not be loaded. Please check your connection and try again.";
inline constexpr const char* kNothingYetText = "Nothing to show here yet.";

// The frame of an information screen: a background, a dark top bar with a back button (named
// after its handler) and a title "Title", and the area below the bar.
struct InformationPage {
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* bar = nullptr;
    platform::TextLabel* title = nullptr;
    platform::SceneObject* body = nullptr;
};
InformationPage informationPage(platform::Engine& engine, const std::string& title);
// The back button in the top bar, bound to `Handler` of the screen.
template <auto Handler, class Screen>
platform::Button& backButton(InformationPage& page, Screen& screen) {
    return platform::ui::style(platform::ui::button<Handler>(
                                   *page.bar, screen,
                                   platform::ui::Place::at(platform::Align::Left, 30, 0, 190, 120),
                                   "< Back"),
                               theme::button::primary);
}

// The side menu: "onRightButton" in the top bar opens the panel "RightPanel" (one button per
// page and card list, named after the screen's handler) over the shade "closePanel", which
// closes both when pressed. The screen's fields are set.
void addInformationSideMenu(InformationPage& page, InformationScreen& screen);

// A vertical scroll view filling `parent` (with side insets); its content stacks the rows.
platform::SceneObject& scrollingColumn(platform::SceneObject& parent, const std::string& name,
                                       const platform::ui::Place& place, float spacing = 30);

// A loader: a rounded-looking badge with "Loading...", shown while something is on its way.
platform::SceneObject& loaderBadge(platform::SceneObject& parent, const std::string& name,
                                   const platform::ui::Place& place);

// A message label, hidden until a screen has something to say (a failure, an empty list).
platform::TextLabel& statusLabel(platform::SceneObject& parent, const platform::ui::Place& place,
                                 const std::string& name = "statusText");
// Shows a message in it (a null label is ignored).
void showStatus(platform::TextLabel* label, const std::string& text);

} // namespace talvero::content

namespace talvero::content {

// An inactive card template: a white card with "HeadingText" over "DescriptionText"; the
// description stretches with the card's height.
platform::SceneObject& titledCardTemplate(platform::SceneObject& parent, const std::string& name);

} // namespace talvero::content
