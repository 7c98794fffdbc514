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
constexpr float kCustomiseBar = 190;

// A panel template: its picture, an optional header and the text, which grows with the panel.
platform::SceneObject& panelTemplate(platform::SceneObject& parent, const char* name,
                                     bool withHeader) {
    auto& panel = ui::listTemplate(parent, name, Place::sized(1000, 300));
    panel.addComponent<platform::Image>(theme::surface);
    auto& picture = ui::area(panel, "ContentImage", Place::at(Align::TopLeft, 30, -30, 80, 80));
    ui::picture(picture, "RawImage", Place::fill());
    float textTop = 30;
    if (withHeader) {
        auto& header = ui::area(panel, "HeaderText", Place::at(Align::TopLeft, 140, -30, 820, 80));
        auto& text = ui::label(header, "Text", "", Place::fill(), 46);
        text.bold = true;
        text.color = theme::ink;
        text.wrap = false;
        textTop = 120;
    }
    auto& body = ui::area(panel, "DescriptionText", Place::fill(140, 20, 30, textTop));
    ui::label(body, "Text", "", Place::fill(), 38).color = theme::muted;
    return panel;
}
} // namespace

void buildWindowProductListingScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& screen = engine.createObject("WindowProductListing").addComponent<WindowProductListing>();
    bool doors = Constant::Constants::product_type == 2;
    auto frame = content::informationPage(engine, doors ? "Door Catalogue" : "Window Catalogue");
    content::backButton<&WindowProductListing::onbackfromWindow>(frame, screen);

    // Tabs, three to a row.
    auto& tabsColumn =
        content::scrollingColumn(*frame.body, "tabsScrollView", Place::top(230, 20, 40), 0);
    screen.tabsScrollView = tabsColumn.parent()->parent();
    auto& tabs = ui::area(tabsColumn, "gridLayout", Place::sized(1000, 0));
    ui::grid(tabs, {308, 92}, {18, 18}, 3).fitContent = true;
    screen.gridLayout = &tabs;
    auto& tab = ui::button(*frame.body, "tabTemplate", nullptr, Place::sized(308, 92));
    // The chosen tab is the one that cannot be pressed; it shows in the accent colour.
    tab.disabledTint = theme::accent;
    auto& caption = ui::label(tab.object(), "Text", "", Place::fill(8, 0, 8, 0), 34);
    caption.color = theme::ink;
    caption.wrap = false;
    tab.object().setActive(false);
    screen.tabTemplate = &tab.object();

    // The chosen category: its picture, then its panels.
    auto& panels = content::scrollingColumn(*frame.body, "bottomPanelScrollView",
                                            Place::fill(40, kCustomiseBar, 40, 270), 24);
    screen.bottomPanelScrollView = panels.parent()->parent();
    panels.setName("dynamicViewPanel");
    screen.dynamicViewPanel = &panels;
    auto& pictureArea =
        ui::image(panels, "ProductImage", theme::tint, Place::sized(1000, 560)).object();
    screen.productImage = &ui::picture(pictureArea, "productImage", Place::fill());
    screen.imageLoader = &content::loaderBadge(pictureArea, "imageLoader", Place::centre(360, 110));
    screen.windowsAboutPanel = &panelTemplate(*frame.body, "windowsAboutPanel", false);
    screen.windowsPanel = &panelTemplate(*frame.body, "windowsPanel", true);
    // The four panel pictures, one colour each.
    const platform::Color looks[] = {theme::accent, theme::ink, theme::muted, theme::error};
    for (size_t i = 0; i < screen.contentImages.size(); ++i)
        screen.contentImages[i] =
            platform::Texture::solid(looks[i], "contentImages " + std::to_string(i));
    screen.statusText =
        &content::statusLabel(*frame.body, Place::at(Align::Top, 0, -300, 960, 200));

    auto& bar =
        ui::panel(*frame.body, "customiseBar", theme::surface, Place::bottom(kCustomiseBar));
    ui::style(ui::button<&WindowProductListing::onEditButtonClicked>(
                  bar, screen, Place::centre(940, 130),
                  doors ? "Customise a door" : "Customise a window"),
              theme::button::primary);
}

} // namespace talvero
