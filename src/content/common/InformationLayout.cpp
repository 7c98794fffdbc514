/*
 * Builds the parts that the information screens share: the page frame with its header, the side
 * menu, scrolling columns, loaders, status labels and a titled card template. A screen calls
 * informationPage first and then hangs its own parts on the returned body and bar. The functions
 * return references or pointers to the objects they made, which the caller binds to its own
 * fields.
 */
#include "content/common/InformationLayout.h"

#include "content/common/InformationScreen.h"
#include "shell/LoadingPanel.h"

namespace talvero::content {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using ui::Place;

InformationHeader informationHeader(SceneObject& parent, const std::string& title,
                                    const HeaderNames& names) {
    InformationHeader header;
    header.bar = &ui::panel(parent, names.bar, theme::ink, Place::top(kBarHeight));
    header.title = &ui::style(ui::label(*header.bar, names.title, title, Place::centre(640, 110)),
                              theme::textStyle::title);
    header.title->alignment = Align::Centre;
    // Keeps a long title on one line inside the fixed height bar.
    header.title->wrap = false;
    return header;
}

InformationPage informationPage(platform::Engine& engine, const std::string& title) {
    InformationPage page;
    page.canvas = &ui::canvas(engine);
    ui::panel(*page.canvas, "background", theme::page);
    // The top inset equals the bar's height, so content placed in the body starts right below the
    // header.
    page.body = &ui::area(*page.canvas, "body", Place::fill(0, 0, 0, kBarHeight));
    auto header = informationHeader(*page.canvas, title);
    page.bar = header.bar;
    page.title = header.title;
    return page;
}

Place backButtonPlace() {
    return Place::at(Align::Left, 30, 0, 190, 120);
}

void addInformationSideMenu(InformationPage& page, InformationScreen& screen) {
    // The shade beside the panel closes it.
    constexpr float kSideMenuWidth = 760;
    using S = InformationScreen;
    ui::style(ui::button<&S::onRightButton>(*page.bar, screen,
                                            Place::at(Align::Right, -30, 0, 190, 120), "Menu"),
              theme::button::primary);

    // The shade leaves out the 760 on the right that the panel takes, so presses on the panel do
    // not land on it.
    auto& shade = ui::button<&S::onClosePanelClicked>(*page.canvas, screen,
                                                      Place::fill(0, 0, kSideMenuWidth, 0));
    ui::field<&S::closePanel>(screen, shade.object());
    shade.object().getComponent<platform::Image>()->color = theme::dim;

    // Anchored to the right edge over the full height: both anchors have x = 1, and y runs from 0
    // to 1. The pivot at x = 1 makes the width extend to the left, and the size of 0 in y adds
    // nothing to the stretched height.
    Place edge;
    edge.anchorMin = {1, 0};
    edge.anchorMax = {1, 1};
    edge.pivot = {1, 0.5f};
    edge.size = {kSideMenuWidth, 0};
    edge.set = true;
    auto& panel =
        ui::field<&S::RightPanel>(screen, ui::panel(*page.canvas, {}, theme::surface, edge));
    ui::style(ui::label(panel, "menuTitle", "Talvero", Place::top(140, 40, 40)),
              theme::textStyle::heading);

    // The order here is the order of the buttons. The table is static and holds captions and
    // handlers only; the screen is passed in when the buttons are made.
    static const ui::Action<S> entries[] = {
        ui::action<&S::onAboutTalveroClicked>("About Talvero"),
        ui::action<&S::onwhatisUpvc>("What is uPVC"),
        ui::action<&S::onBenefitsofupvc>("Benefits of uPVC"),
        ui::action<&S::onInnovations>("Innovations"),
        ui::action<&S::onAwards>("Awards and accreditation"),
        ui::action<&S::onGreen>("Green windows"),
        ui::action<&S::onservice>("Service infrastructure"),
    };
    // Side insets of 30 leave 760 - 60 = 700, the width of the buttons. Seven of them with gaps of
    // 16 need 7 * 120 + 6 * 16 = 936 in height.
    auto& list = ui::area(panel, "entries", Place::fill(30, 30, 30, 200));
    ui::vertical(list, 16).controlChildWidth = true;
    for (const auto& e : entries)
        ui::style(ui::button(list, screen, e, Place::sized(700, 120)), theme::button::secondary);
}

// Returns the content that rows are added to, not the scroll view. A caller that needs the scroll
// view climbs two parents from it.
SceneObject& scrollingColumn(SceneObject& parent, const std::string& name, const Place& place,
                             float spacing) {
    auto& scroll = ui::scrollView(parent, name, place);
    auto& content = scroll.content->object();
    if (auto* layout = content.getComponent<platform::VerticalLayout>()) {
        layout->controlChildWidth = false; // cards keep their template width
        layout->spacing = spacing;
        layout->padding = {0, 0, 30, 60};
        layout->childAlignment = Align::Top;
    }
    return content;
}

SceneObject& loaderBadge(SceneObject& parent, const std::string& name, const Place& place,
                         const char* textName) {
    return loadingBadge(parent, name, place, "Loading...", textName);
}

platform::TextLabel& statusLabel(SceneObject& parent, const Place& place, const std::string& name) {
    auto& label = ui::label(parent, name, "", place, 42, Align::Centre);
    label.color = theme::muted;
    // Hidden while empty; showStatus sets the text and makes it visible.
    label.object().setActive(false);
    return label;
}

void showStatus(platform::TextLabel* label, const std::string& text) {
    if (!label)
        return;
    label->text = text;
    label->object().setActive(true);
}

} // namespace talvero::content

namespace talvero::content {

// The part names serve as slot names for addCard, which fills the labels below them.
platform::SceneObject& titledCardTemplate(platform::SceneObject& parent, const std::string& name) {
    auto& card = ui::listTemplate(parent, name, Place::sized(1000, 150));
    card.addComponent<platform::Image>(theme::surface);
    auto& heading = ui::area(card, "HeadingText", Place::top(80, 20, 30));
    auto& title = ui::label(heading, "Text", "", Place::fill(), theme::size::body);
    title.bold = true;
    title.color = theme::ink;
    title.wrap = false;
    // Starts at 110, below the 80 high heading, and stretches with the card: 150 high leaves 150 -
    // 110 - 20 = 20 for the text, 400 high leaves 270. Callers therefore need to pass a height
    // that suits the text.
    auto& body = ui::area(card, "DescriptionText", Place::fill(30, 20, 30, 110));
    ui::label(body, "Text", "", Place::fill(), theme::size::small).color = theme::muted;
    return card;
}

} // namespace talvero::content
