/*
 * Builds the locator scene: it adds the screen component, then makes the widgets and binds them to
 * the screen's member pointers with ui::field. The cascade of three dropdowns and the single
 * office dropdown hang in two areas at the same place, so they are alternatives, and neither is
 * switched off here. The card list, the card template, the empty text and the loader follow, the
 * last two starting inactive.
 */
#include "content/EnquiryScenes.h"
#include "content/PartnersShowroomScreen.h"
#include "content/common/InformationLayout.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

namespace {
namespace ui = platform::ui;
using platform::Align;
using ui::Place;

constexpr float kWidth = 940;

// Office groups the office choice offers; the service is sent the index only.
const std::vector<std::string> kOfficeGroups = {"Head Office", "Regional Offices",
                                                "Branch Offices"};

// Takes the distance down from the top of the parent and negates it, since offsets below the top
// edge are negative. Rows are 120 high, so tops of 0, 140 and 280 leave gaps of 20 and end at 400,
// the height of the cascade's area.
Place dropdownRow(float top) {
    return Place::at(Align::Top, 0, -top, kWidth, 120);
}
} // namespace

void buildLocateUsScene(platform::Engine& engine) {
    using P = PartnersShowroomScreen;
    auto& screen = engine.createObject("PartnersShowroomScreen").addComponent<P>();
    addSurvivingObjects(engine);
    auto& canvas = ui::canvas(engine);

    auto& root = ui::field<&P::PartnersShowroom>(screen, ui::panel(canvas, {}, theme::page));
    auto header = content::informationHeader(root, "Locate us", content::kHeaderBarNames);
    ui::field<&P::header>(screen, *header.title);
    content::backButton<&P::onbackfromPartner>(*header.bar, screen, "Back");

    // The cascade, or the single office choice.
    auto& items = ui::field<&P::itemPanel>(
        screen, ui::area(root, {}, Place::at(Align::Top, 0, -250, kWidth, 400)));
    ui::field<&P::stateDropDown>(screen,
                                 ui::dropdown(items, {}, {P::kSelectState}, dropdownRow(0)));
    ui::field<&P::cityDropDown>(screen,
                                ui::dropdown(items, {}, {P::kSelectCity}, dropdownRow(140)));
    ui::field<&P::localityDropdown>(
        screen, ui::dropdown(items, {}, {P::kSelectLocality}, dropdownRow(280)));
    // Shares the cascade's offset of -250, so the two overlap whenever both areas are active.
    auto& offices = ui::field<&P::officesItemsPanel>(
        screen, ui::area(root, {}, Place::at(Align::Top, 0, -250, kWidth, 120)));
    ui::field<&P::stateDropDownOfficeSelection>(
        screen, ui::dropdown(offices, {}, kOfficeGroups, dropdownRow(0)));

    // Outlet cards, below the choices; the loader covers only them, so the choices and the
    // back button stay in reach while a query is out.
    const Place cardArea = Place::fill(40, 40, 40, 700);
    // The list starts 700 down, 50 below the end of the cascade at 250 + 400 = 650.
    auto& scroll = ui::field<&P::panelScrollView>(screen, ui::scrollView(root, {}, cardArea));
    // The container for the cards is found by name inside the scroll view. If it is not found,
    // gridPanelLayout stays null and the spacing is skipped.
    auto* content = scroll.object().findDescendant("Content");
    screen.gridPanelLayout = content;
    if (auto* layout = content ? content->getComponent<platform::VerticalLayout>() : nullptr)
        layout->spacing = 24;
    auto& card =
        ui::field<&P::dealorsPanel>(screen, ui::listTemplate(root, {}, Place::sized(1000, 330)));
    card.addComponent<platform::Image>(theme::surface);
    // Adds a named area with a "Text" label filling it. The three slots cover 20 to 100, 100 to
    // 170 and 170 to 310 from the top, which leaves 20 free at the bottom of the 330 high card.
    auto slot = [&card](const char* name, float y, float h, const ui::TextStyle& style) {
        auto& area = ui::area(card, name, Place::at(Align::Top, 0, y, 940, h));
        ui::style(ui::label(area, "Text", "", Place::fill()), style);
    };
    slot("DealorCompanyName", -20, 80, {theme::size::body, theme::ink, true});
    slot("DealorName", -100, 70, {theme::size::small, theme::text, false});
    slot("DealorAddress", -170, 140, {theme::size::fine, theme::muted, false});

    auto& empty = ui::field<&P::_noDataFoundText>(
        screen,
        ui::label(root, {}, "No locations found.", Place::at(Align::Top, 0, -800, kWidth, 100),
                  theme::size::body, Align::Centre));
    empty.object().setActive(false);
    auto& loader = ui::field<&P::_loadingPanel>(
        screen, content::loaderBadge(root, {}, cardArea, "loadingText"));
    loader.setActive(false);
}

} // namespace talvero
