/*
 * Builds the catalogue screen for windows or doors, with the product type read once here to pick
 * the title and the button caption. WindowProductListing is created first and its fields are then
 * bound to the parts: a tab grid and a tab template, a scrolling column for the picture and
 * panels, and two panel templates. The templates are only copied from, and the object names given
 * here are the ones the component later searches for.
 */
#include "content/ContentScenes.h"
#include "content/WindowProductListing.h"
#include "content/common/InformationLayout.h"
#include "services/Constants.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

namespace {
// Used both as the bar's height and as the bottom inset of the panel column, so that the column
// ends where the bar begins.
constexpr float kCustomiseBar = 190;

// A panel template: its picture, an optional header and the text, which grows with the panel.
platform::SceneObject& panelTemplate(platform::SceneObject& parent, bool withHeader) {
    auto& panel = ui::listTemplate(parent, {}, Place::sized(1000, 300));
    panel.addComponent<platform::Image>(theme::surface);
    auto& picture = ui::area(panel, "ContentImage", Place::at(Align::TopLeft, 30, -30, 80, 80));
    ui::picture(picture, "RawImage", Place::fill());
    float textTop = 30;
    if (withHeader) {
        auto& header = ui::area(panel, "HeaderText", Place::at(Align::TopLeft, 140, -30, 820, 80));
        ui::style(ui::label(header, "Text", "", Place::fill()),
                  {theme::size::body, theme::ink, true})
            .wrap = false;
        // The header ends at 30 + 80 = 110, so the text starts 10 below it.
        textTop = 120;
    }
    // The left inset of 140 clears the picture, which ends at 30 + 80 = 110. The text area
    // stretches with the panel: at a height of 340 it gets 340 - 30 - 20 = 290 without a header
    // and 340 - 120 - 20 = 200 with one.
    auto& body = ui::area(panel, "DescriptionText", Place::fill(140, 20, 30, textTop));
    ui::label(body, "Text", "", Place::fill(), theme::size::small).color = theme::muted;
    return panel;
}
} // namespace

void buildWindowProductListingScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    using W = WindowProductListing;
    auto& screen = engine.createObject("WindowProductListing").addComponent<W>();
    // Any type other than 2 is presented as windows.
    bool doors = Constant::Constants::product_type == 2;
    auto frame = content::informationPage(engine, doors ? "Door catalogue" : "Window catalogue");
    content::backButton<&W::onbackfromWindow>(frame, screen);

    // Tabs, three to a row.
    auto& tabsColumn =
        content::scrollingColumn(*frame.body, "tabsScrollView", Place::top(230, 20, 40), 0);
    ui::field<&W::tabsScrollView>(screen, *tabsColumn.parent()->parent());
    auto& tabs = ui::field<&W::gridLayout>(screen, ui::area(tabsColumn, {}, Place::sized(1000, 0)));
    // Three cells and two gaps take 3 * 308 + 2 * 18 = 960, which fits the width of 1000. The area
    // starts at height 0 and takes its height from the tabs. AddNewButton sets the same cell size
    // again.
    ui::grid(tabs, {308, 92}, {18, 18}, 3).fitContent = true;
    auto& tab = ui::field<&W::tabTemplate>(
        screen, ui::button(*frame.body, {}, nullptr, Place::sized(308, 92)));
    // The chosen tab is the one that cannot be pressed; it shows in a pale accent, under which
    // its dark caption still reads.
    tab.disabledTint = theme::accentPale;
    auto& caption = ui::label(tab.object(), "Text", "", Place::fill(8, 0, 8, 0), theme::size::fine);
    caption.color = theme::ink;
    caption.wrap = false;
    // Only the copies made by AddNewButton are meant to be seen.
    tab.object().setActive(false);

    // The chosen category: its picture, then its panels.
    auto& panels = content::scrollingColumn(*frame.body, "bottomPanelScrollView",
                                            Place::fill(40, kCustomiseBar, 40, 270), 24);
    ui::field<&W::bottomPanelScrollView>(screen, *panels.parent()->parent());
    ui::field<&W::dynamicViewPanel>(screen, panels);
    // resetPanelLayout keeps the child with exactly this name. The picture view and the loader are
    // placed inside it and so survive a change of category.
    auto& pictureArea =
        ui::image(panels, "ProductImage", theme::tint, Place::sized(1000, 560)).object();
    ui::field<&W::productImage>(screen, ui::picture(pictureArea, {}, Place::fill()));
    ui::field<&W::imageLoader>(screen,
                               content::loaderBadge(pictureArea, {}, Place::centre(360, 110)));
    ui::field<&W::windowsAboutPanel>(screen, panelTemplate(*frame.body, false));
    ui::field<&W::windowsPanel>(screen, panelTemplate(*frame.body, true));
    // The four panel pictures, one colour each.
    const platform::Color looks[] = {theme::accent, theme::ink, theme::muted, theme::error};
    // The loop is bounded by contentImages, so looks needs at least as many entries. The index is
    // the one addPanel receives.
    for (size_t i = 0; i < screen.contentImages.size(); ++i)
        screen.contentImages[i] =
            platform::Texture::solid(looks[i], "contentImages " + std::to_string(i));
    ui::field<&W::statusText>(
        screen, content::statusLabel(*frame.body, Place::at(Align::Top, 0, -300, 960, 200)));

    auto& bar =
        ui::panel(*frame.body, "customiseBar", theme::surface, Place::bottom(kCustomiseBar));
    // One handler serves both captions; it reads the product type itself when pressed.
    ui::style(
        ui::button<&W::onEditButtonClicked>(bar, screen, Place::centre(940, 130),
                                            doors ? "Customise a door" : "Customise a window"),
        theme::button::primary);
}

} // namespace talvero
