/*
 * Builds the two looks of a wait out of panels, a label and one shared spinner helper. The full
 * panel nests ring and text in a card on a dimmed backdrop; the badge puts them straight on its
 * own panel. Both return the root object, which the caller shows, hides or keeps.
 */
#include "shell/LoadingPanel.h"

#include "platform/ui/Image.h"
#include "platform/ui/Spinner.h"
#include "platform/ui/TextLabel.h"
#include "shell/Icons.h"
#include "shell/Theme.h"

namespace talvero {

using platform::Align;
using platform::ui::Place;
namespace ui = platform::ui;

namespace {

void spinner(platform::SceneObject& parent, const Place& place) {
    auto& ring = ui::image(parent, "spinner", icons::ring(), place);
    ring.color = theme::accentOnDark;
    ring.catchesPointer = false;
    ring.object().addComponent<platform::Spinner>();
}

} // namespace

platform::SceneObject& loadingPanel(platform::SceneObject& parent, std::string name,
                                    const std::string& text, const std::string& textName) {
    auto& backdrop = ui::panel(parent, std::move(name), theme::dim);
    auto& card = ui::panel(backdrop, "card", theme::ink, Place::centre(760, 360));
    // Ring and text share the 360 high card: the ring ends 50 + 140 = 190 below the top and the
    // text starts 360 - 40 - 110 = 210 below it.
    spinner(card, Place::at(Align::Top, 0, -50, 140, 140));
    ui::style(ui::label(card, textName, text, Place::at(Align::Bottom, 0, 40, 700, 110)),
              theme::textStyle::loading);
    backdrop.setActive(false);
    return backdrop;
}

platform::SceneObject& loadingBadge(platform::SceneObject& parent, std::string name,
                                    const Place& place, const std::string& text,
                                    const std::string& textName) {
    auto& badge = ui::panel(parent, std::move(name), theme::ink, place);
    // A badge tells; it does not stop the user pressing what is around it.
    badge.getComponent<platform::Image>()->catchesPointer = false;
    spinner(badge, Place::at(Align::Left, 24, 0, 64, 64));
    // The left inset of 100 clears the ring, which ends at 24 + 64 = 88.
    auto& label = ui::label(badge, textName, text, Place::fill(100, 0, 16, 0), theme::size::small,
                            Align::Left);
    label.color = theme::surface;
    return badge;
}

} // namespace talvero
