#include "content/EnquiryScenes.h"
#include "content/PartnersShowroomScreen.h"
#include "content/common/ScreenHeader.h"
#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace {
namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

constexpr float kWidth = 940;

// Office groups the office choice offers; the service is sent the index only.
const std::vector<std::string> kOfficeGroups = {"Head Office", "Regional Offices",
                                                "Branch Offices"};
} // namespace

void buildLocateUsScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& canvas = ui::canvas(engine);
    auto& screen =
        engine.createObject("PartnersShowroomScreen").addComponent<PartnersShowroomScreen>();
    platform::Handle<PartnersShowroomScreen> h(&screen);

    auto& root = ui::panel(canvas, "PartnersShowroom", content::kBackground);
    screen.PartnersShowroom = &root;
    screen.header = &content::screenHeader(root, "Locate Us", "onbackfromPartner", [h] {
        if (h)
            h->onbackfromPartner();
    });
    screen.header->object().setName("header");

    // The cascade, or the single office choice.
    auto& items = ui::area(root, "itemPanel", Place::at(Align::Top, 0, -250, kWidth, 420));
    screen.itemPanel = &items;
    screen.stateDropDown =
        &ui::dropdown(items, "stateDropDown", {PartnersShowroomScreen::kSelectState},
                      Place::at(Align::Top, 0, 0, kWidth, 120));
    screen.cityDropDown =
        &ui::dropdown(items, "cityDropDown", {PartnersShowroomScreen::kSelectCity},
                      Place::at(Align::Top, 0, -140, kWidth, 120));
    screen.localityDropdown =
        &ui::dropdown(items, "localityDropdown", {PartnersShowroomScreen::kSelectLocality},
                      Place::at(Align::Top, 0, -280, kWidth, 120));
    auto& offices =
        ui::area(root, "officesItemsPanel", Place::at(Align::Top, 0, -250, kWidth, 140));
    screen.officesItemsPanel = &offices;
    screen.stateDropDownOfficeSelection =
        &ui::dropdown(offices, "stateDropDownOfficeSelection", kOfficeGroups,
                      Place::at(Align::Top, 0, 0, kWidth, 120));

    // Outlet cards.
    const Place cardArea = Place::fill(40, 40, 40, 700);
    auto& scroll = ui::scrollView(root, "panelScrollView", cardArea);
    screen.panelScrollView = &scroll;
    auto* content = scroll.object().findDescendant("Content");
    screen.gridPanelLayout = content;
    if (auto* layout = content ? content->getComponent<platform::VerticalLayout>() : nullptr)
        layout->spacing = 24;
    auto& card = ui::listTemplate(root, "dealorsPanel", Place::sized(1000, 330));
    card.addComponent<platform::Image>(Color::white());
    auto slot = [&card](const char* name, float y, float h, float size, bool bold) {
        auto& area = ui::area(card, name, Place::at(Align::Top, 0, y, 940, h));
        auto& l = ui::label(area, "Text", "", Place::fill(), size, Align::Left);
        l.bold = bold;
    };
    slot("DealorCompanyName", -20, 80, 46, true);
    slot("DealorName", -100, 70, 40, false);
    slot("DealorAddress", -170, 140, 36, false);
    screen.dealorsPanel = &card;

    auto& empty = ui::label(root, "_noDataFoundText", "No locations found.",
                            Place::at(Align::Top, 0, -800, kWidth, 100), 46, Align::Centre);
    screen._noDataFoundText = &empty.object();
    empty.object().setActive(false);
    screen._loadingPanel = &content::loaderPanel(root, "_loadingPanel", cardArea);
    screen._loadingPanel->setActive(false);
}

} // namespace talvero
