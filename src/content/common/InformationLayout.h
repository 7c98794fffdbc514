#pragma once

#include "platform/ui/Builder.h"

#include <functional>
#include <string>

namespace talvero {
class InformationScreen;
}

namespace talvero::content {

// Colours and texts the information screens share.
inline constexpr platform::Color kPageBackground = platform::Color::rgba8(245, 247, 250);
inline constexpr platform::Color kBar = platform::Color::rgba8(34, 40, 49);
inline constexpr platform::Color kAccent = platform::Color::rgba8(0, 124, 194);
inline constexpr platform::Color kCard = platform::Color::rgba8(255, 255, 255);
inline constexpr platform::Color kMuted = platform::Color::rgba8(110, 116, 124);
inline constexpr platform::Color kInk = platform::Color::rgba8(34, 40, 49);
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
InformationPage informationPage(platform::Engine& engine, const std::string& title,
                                const std::string& backHandler, std::function<void()> back);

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

// A button with a coloured background and a caption in `ink`.
platform::Button& colouredButton(platform::SceneObject& parent, const std::string& name,
                                 std::function<void()> fn, const platform::ui::Place& place,
                                 const std::string& caption, platform::Color background,
                                 platform::Color ink = platform::Color::white());

} // namespace talvero::content

namespace talvero::content {

// An inactive card template: a white card with "HeadingText" over "DescriptionText"; the
// description stretches with the card's height.
platform::SceneObject& titledCardTemplate(platform::SceneObject& parent, const std::string& name);

} // namespace talvero::content
