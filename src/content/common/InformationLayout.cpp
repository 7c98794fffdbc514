#include "content/common/InformationLayout.h"

#include "content/common/InformationScreen.h"

namespace talvero::content {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using ui::Place;

platform::Button& colouredButton(SceneObject& parent, const std::string& name,
                                 std::function<void()> fn, const Place& place,
                                 const std::string& caption, Color background, Color ink) {
    auto& b = ui::button(parent, name, std::move(fn), place, caption);
    if (auto* bg = b.object().getComponent<platform::Image>())
        bg->color = background;
    if (auto* text = b.object().findChild("Text"))
        if (auto* label = text->getComponent<platform::TextLabel>())
            label->color = ink;
    return b;
}

InformationPage informationPage(platform::Engine& engine, const std::string& title,
                                const std::string& backHandler, std::function<void()> back) {
    InformationPage page;
    page.canvas = &ui::canvas(engine);
    ui::panel(*page.canvas, "background", kPageBackground);
    page.body = &ui::area(*page.canvas, "body", Place::fill(0, 0, 0, kBarHeight));
    page.bar = &ui::panel(*page.canvas, "topBar", kBar, Place::top(kBarHeight));
    colouredButton(*page.bar, backHandler, std::move(back), Place::at(Align::Left, 30, 0, 190, 120),
                   "< Back", kAccent);
    page.title = &ui::label(*page.bar, "Title", title, Place::centre(640, 110), 54, Align::Centre);
    page.title->color = Color::white();
    page.title->bold = true;
    page.title->wrap = false;
    return page;
}

void addInformationSideMenu(InformationPage& page, InformationScreen& screen) {
    // The shade beside the panel closes it.
    constexpr float kSideMenuWidth = 760;
    using S = InformationScreen;
    colouredButton(
        *page.bar, "onRightButton", [&screen] { screen.onRightButton(); },
        Place::at(Align::Right, -30, 0, 190, 120), "Menu", kAccent);

    auto& shade = colouredButton(
        *page.canvas, "closePanel", [&screen] { screen.onClosePanelClicked(); },
        Place::fill(0, 0, kSideMenuWidth, 0), "", Color(0, 0, 0, 0.55f));
    screen.closePanel = &shade.object();

    Place edge;
    edge.anchorMin = {1, 0};
    edge.anchorMax = {1, 1};
    edge.pivot = {1, 0.5f};
    edge.size = {kSideMenuWidth, 0};
    edge.set = true;
    auto& panel = ui::panel(*page.canvas, "RightPanel", Color::white(), edge);
    screen.RightPanel = &panel;
    auto& heading = ui::label(panel, "menuTitle", "Talvero", Place::top(140, 40, 40), 52);
    heading.bold = true;

    struct Entry {
        const char* handler;
        void (S::*fn)();
        const char* caption;
    };
    static const Entry entries[] = {
        {"onAboutTalveroClicked", &S::onAboutTalveroClicked, "About Talvero"},
        {"onwhatisUpvc", &S::onwhatisUpvc, "What is uPVC"},
        {"onBenefitsofupvc", &S::onBenefitsofupvc, "Benefits of uPVC"},
        {"onInnovations", &S::onInnovations, "Innovations"},
        {"onAwards", &S::onAwards, "Awards and accreditation"},
        {"onGreen", &S::onGreen, "Green windows"},
        {"onservice", &S::onservice, "Service infrastructure"},
    };
    auto& list = ui::area(panel, "entries", Place::fill(30, 30, 30, 200));
    ui::vertical(list, 16).controlChildWidth = true;
    for (const auto& e : entries) {
        auto fn = e.fn;
        colouredButton(
            list, e.handler, [&screen, fn] { (screen.*fn)(); }, Place::sized(700, 120), e.caption,
            Color::rgba8(240, 243, 247), kInk);
    }
}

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

SceneObject& loaderBadge(SceneObject& parent, const std::string& name, const Place& place) {
    auto& badge = ui::panel(parent, name, Color::rgba8(34, 40, 49, 220), place);
    auto& text = ui::label(badge, "Text", "Loading...", Place::fill(), 40, Align::Centre);
    text.color = Color::white();
    // A loader tells; it does not stop the user pressing what is behind it.
    if (auto* bg = badge.getComponent<platform::Image>())
        bg->catchesPointer = false;
    return badge;
}

platform::TextLabel& statusLabel(SceneObject& parent, const Place& place, const std::string& name) {
    auto& label = ui::label(parent, name, "", place, 42, Align::Centre);
    label.color = kMuted;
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

platform::SceneObject& titledCardTemplate(platform::SceneObject& parent, const std::string& name) {
    auto& card = ui::listTemplate(parent, name, Place::sized(1000, 150));
    card.addComponent<platform::Image>(kCard);
    auto& heading = ui::area(card, "HeadingText", Place::top(80, 20, 30));
    auto& title = ui::label(heading, "Text", "", Place::fill(), 46);
    title.bold = true;
    title.color = kInk;
    title.wrap = false;
    auto& body = ui::area(card, "DescriptionText", Place::fill(30, 20, 30, 110));
    ui::label(body, "Text", "", Place::fill(), 38).color = kMuted;
    return card;
}

} // namespace talvero::content
