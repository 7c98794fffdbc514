/*
 * Builds the header bar and the loading panel that several screens share, using the theme's
 * colours and sizes.
 */
#include "content/common/ScreenHeader.h"

#include "shell/Theme.h"

namespace talvero::content {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

ScreenHeader screenHeader(platform::SceneObject& canvas, const std::string& title) {
    auto& bar = ui::panel(canvas, "headerBar", theme::ink, Place::top(kHeaderHeight));
    auto& label =
        ui::style(ui::label(bar, "title", title, Place::centre(640, 100)), theme::textStyle::title);
    label.alignment = Align::Centre;
    // The result only points at objects made under `canvas`; it owns neither.
    return {&bar, &label};
}

Place backButtonPlace() {
    // The height of 120 has to stay within `kHeaderHeight`, 220, for the button to fit in the bar.
    return Place::at(Align::Left, 30, 0, 200, 120);
}

// Nothing here hides the new panel, so the caller decides when it shows.
platform::SceneObject& loaderPanel(platform::SceneObject& parent, const std::string& name,
                                   const Place& place) {
    auto& loader = ui::panel(parent, name, theme::dim, place);
    auto& text = ui::label(loader, "loadingText", "Loading...", Place::centre(800, 100),
                           theme::size::lead, Align::Centre);
    text.color = theme::surface;
    return loader;
}

} // namespace talvero::content
