#pragma once

#include "legacy/HandleFinishChooser.h"
#include "legacy/LegacyWindow.h"
#include "platform/ui/Bind.h"
#include "shell/Theme.h"

#include <memory>

namespace talvero::legacy {

// The controls of the handle and finish choosers in `parent` (a strip of about 1000 x 420):
// the two tabs, the handle chooser with the two handle-type buttons and room on its right for
// a dropdown, and the finish chooser with one swatch button per finish. The chooser fields of
// the controller are set; the tabs are returned for controllers that keep them.
struct ChooserTabs {
    platform::Button* handles = nullptr;
    platform::Button* textures = nullptr;
};

namespace detail {
platform::Sprite finishSwatch(int finish);
platform::SceneObject& chooserPanel(platform::SceneObject& parent, const char* name);
} // namespace detail

template <class C> ChooserTabs chooserControls(platform::SceneObject& parent, C& c) {
    namespace ui = platform::ui;
    using platform::Align;
    using ui::Place;
    ChooserTabs tabs;
    tabs.handles =
        &ui::style(ui::button<&C::onHandlesClicked>(
                       parent, c, Place::at(Align::TopLeft, 40, -10, 300, 110), "Handles"),
                   theme::button::secondary);
    tabs.textures =
        &ui::style(ui::button<&C::onTexturesClicked>(
                       parent, c, Place::at(Align::TopLeft, 360, -10, 300, 110), "Finish"),
                   theme::button::secondary);

    auto& handleType = ui::field<&C::handletyp>(c, detail::chooserPanel(parent, "handletyp"));
    // Scripts find the handle-type buttons by their handlers' names.
    c.BiFold = &ui::style(ui::button<&C::onBiFoldClicked>(
                              handleType, c, Place::at(Align::Left, 30, 0, 250, 130), "BiFold"),
                          theme::button::plain);
    c.Dsc = &ui::style(ui::button<&C::onDSCClicked>(
                           handleType, c, Place::at(Align::Left, 300, 0, 250, 130), "DSC"),
                       theme::button::plain);

    auto& textureType = ui::field<&C::texturetyp>(c, detail::chooserPanel(parent, "texturetyp"));
    ui::horizontal(textureType, 24, {30, 30, 20, 20}, Align::Centre);
    const ui::Action<HandleFinishChooser> finishes[] = {
        ui::action<&C::onLightOakClicked>("Light Oak"),
        ui::action<&C::onMahagonyClicked>("Mahagony"),
        ui::action<&C::onWhitePristineClicked>("White Pristine"),
        ui::action<&C::onWalnutClicked>("Walnut"),
    };
    for (int i = 0; i < 4; ++i) {
        auto& b = ui::style(ui::button(textureType, c, finishes[i], Place::sized(220, 220)),
                            theme::button::plain);
        ui::image(b.object(), "Swatch", detail::finishSwatch(i),
                  Place::at(Align::Top, 0, -10, 200, 140));
        if (auto* text = b.object().template findInChildren<platform::TextLabel>(true)) {
            text->fontSize = theme::size::fine;
            Place::at(Align::Bottom, 0, 6, 210, 60)
                .applyTo(*text->object().template getComponent<platform::RectArea>());
        }
    }
    return tabs;
}

// The choosers of a panel that keeps its tabs (`handles`, `textures`), with the handle
// dropdown `Dropdown` in the handle chooser calling `Changed`.
template <auto Dropdown, auto Changed, class C>
void choosersWithDropdown(platform::SceneObject& parent, C& c) {
    namespace ui = platform::ui;
    auto tabs = chooserControls(parent, c);
    // Scripts find the tabs by their handlers' names.
    c.handles = tabs.handles;
    c.textures = tabs.textures;
    auto& d = ui::field<Dropdown>(
        c, ui::dropdown(*c.handletyp, {}, handlePairNames(),
                        ui::Place::at(platform::Align::Right, -30, 0, 400, 130)));
    ui::bind<Changed>(d.onValueChanged, c);
}

} // namespace talvero::legacy
