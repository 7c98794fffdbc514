/*
 * Builds the awards screen: two tabs, a scrolling grid, a hidden-spinner card template, a loading
 * badge and a status label, and stores them in the AwardsAccreditation component's fields. The
 * component finds parts of a copied card by object name, so the names given here and those it
 * looks up must stay the same.
 */
#include "content/AwardsAccreditation.h"
#include "content/ContentScenes.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

namespace {
// The template for a card. Its 350 height holds the 300 picture with 25 above and below, and
// equals the least height cardHeight gives.
platform::SceneObject& awardTemplate(platform::SceneObject& parent) {
    auto& card = ui::listTemplate(parent, "awardsPanel", Place::sized(1000, 350));
    card.addComponent<platform::Image>(theme::surface);
    auto& picture =
        ui::image(card, "AwardImage", theme::tint, Place::at(Align::TopLeft, 30, -25, 300, 300))
            .object();
    ui::picture(picture, "RawImage", Place::fill());
    auto& spinner = content::loaderBadge(picture, "Loading Round Wait (7)", Place::centre(260, 90));
    // Hidden from the start, so a card that has no picture to load shows no spinner.
    spinner.setActive(false);
    // The text starts at 360: a 30 margin, the 300 picture and a 30 gap.
    auto& text = ui::area(card, "DescriptionText", Place::fill(360, 25, 30, 25));
    ui::label(text, "Text", "", Place::fill(), theme::size::small).color = theme::ink;
    return card;
}

platform::Sprite tabLook(Color colour, const char* name) {
    platform::Sprite s;
    s.texture = platform::Texture::solid(colour, name);
    s.name = name;
    return s;
}
} // namespace

void buildAwardsAccreditationScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    using A = AwardsAccreditation;
    auto& screen = engine.createObject("AwardsAccreditation").addComponent<A>();
    auto frame = content::informationPage(engine, "Awards & Accreditation");
    content::backButton<&A::onBackPressed>(frame, screen);
    // Idle look first, chosen look second, the order colourTabs indexes. This must be filled
    // before the tabs below take their sprites from it.
    screen._buttonSprites = {tabLook(theme::tint, "tabIdle"), tabLook(theme::accent, "tabChosen")};

    // The awards tab looks chosen at the start, as its cards come first.
    auto& tabs = ui::area(*frame.body, "tabs", Place::top(140, 30, 40));
    auto& awards = ui::style(ui::button<&A::onAwardsClicked>(
                                 tabs, screen, Place::at(Align::Left, 0, 0, 490, 120), "Awards"),
                             theme::button::primary);
    auto& accreditation =
        ui::style(ui::button<&A::onAccreditationClicked>(
                      tabs, screen, Place::at(Align::Right, 0, 0, 490, 120), "Accreditation"),
                  theme::button::plain);
    awards.object().getComponent<platform::Image>()->sprite = screen._buttonSprites[1];
    accreditation.object().getComponent<platform::Image>()->sprite = screen._buttonSprites[0];
    screen.AwardsBtn = &awards;
    screen.AccreditationBtn = &accreditation;
    // Same order as the numbers the click handlers pass to colourTabs: 0 awards, 1 accreditations.
    screen._buttonImages = {&awards, &accreditation};

    auto& column =
        content::scrollingColumn(*frame.body, "listScrollView", Place::fill(40, 0, 40, 190));
    ui::field<&A::listScrollView>(screen, *column.parent()->parent());
    ui::field<&A::gridLayout>(screen, column);
    // The template is placed in the page body, not in the grid, because resetLayout destroys the
    // grid's children.
    ui::field<&A::awardsPanel>(screen, awardTemplate(*frame.body));
    ui::field<&A::_loaderView>(
        screen, content::loaderBadge(*frame.body, {}, Place::at(Align::Top, 0, -300, 360, 110)));
    // Shares its top position with the loading badge, which is hidden before the reply's outcome
    // is shown.
    ui::field<&A::statusText>(
        screen, content::statusLabel(*frame.body, Place::at(Align::Top, 0, -300, 960, 200)));
    content::addInformationSideMenu(frame, screen);
}

} // namespace talvero
