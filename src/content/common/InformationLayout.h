#pragma once

#include "platform/ui/Bind.h"
#include "platform/ui/Builder.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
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

// The header of an information screen: a dark top bar across `parent` with the title in it.
// The names default to the shared ones; screens whose scripts know other names pass them.
struct HeaderNames {
    const char* bar = "topBar";
    const char* title = "Title";
};
// The names of the contact form's, locator's and video screens' header.
inline constexpr HeaderNames kHeaderBarNames{"headerBar", "title"};
struct InformationHeader {
    platform::SceneObject* bar = nullptr;
    platform::TextLabel* title = nullptr;
};
InformationHeader informationHeader(platform::SceneObject& parent, const std::string& title,
                                    const HeaderNames& names = {});

// The frame of an information screen: a background, the header (`informationHeader`) and the
// area below the bar.
struct InformationPage {
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* bar = nullptr;
    platform::TextLabel* title = nullptr;
    platform::SceneObject* body = nullptr;
};
InformationPage informationPage(platform::Engine& engine, const std::string& title);

// Where the back button sits in the bar.
platform::ui::Place backButtonPlace();
// The back button in the bar, named after `Handler` of the screen.
template <auto Handler, class Screen>
platform::Button& backButton(platform::SceneObject& bar, Screen& screen,
                             const std::string& caption = "Back") {
    auto& button =
        platform::ui::style(platform::ui::button<Handler>(bar, screen, backButtonPlace(), caption),
                            theme::button::primary);
    addIcon(button, icons::back(), 40);
    return button;
}
template <auto Handler, class Screen>
platform::Button& backButton(InformationPage& page, Screen& screen) {
    return backButton<Handler>(*page.bar, screen);
}

// The side menu: "onRightButton" in the top bar opens the panel "RightPanel" (one button per
// page and card list, named after the screen's handler) over the shade "closePanel", which
// closes both when pressed. The screen's fields are set.
void addInformationSideMenu(InformationPage& page, InformationScreen& screen);

// A vertical scroll view filling `parent` (with side insets); its content stacks the rows.
platform::SceneObject& scrollingColumn(platform::SceneObject& parent, const std::string& name,
                                       const platform::ui::Place& place, float spacing = 30);

// A loader: a dim badge with "Loading..." (its label named `textName`), shown while something
// is on its way; it lets presses through to what is behind it.
platform::SceneObject& loaderBadge(platform::SceneObject& parent, const std::string& name,
                                   const platform::ui::Place& place = {},
                                   const char* textName = "Text");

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
