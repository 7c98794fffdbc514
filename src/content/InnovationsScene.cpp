/*
 * Builds the innovations page: the shared page frame, a scrolling column for the cards, a card
 * template, a loader and a status label. The controller clones the template into the column when
 * its list arrives.
 */
#include "content/ContentScenes.h"
#include "content/Innovations.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

void buildInnovationsScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    using I = Innovations;
    auto& screen = engine.createObject("Innovations").addComponent<I>();
    auto frame = content::informationPage(engine, "Innovations");
    content::backButton<&I::onBackPressed>(frame, screen);
    auto& column =
        content::scrollingColumn(*frame.body, "listScrollView", Place::fill(40, 0, 40, 0));
    // The column is the scrolled content; the scroll view itself is two levels above it.
    ui::field<&I::listScrollView>(screen, *column.parent()->parent());
    ui::field<&I::gridContentLayout>(screen, column);
    ui::field<&I::innovationViewPanel>(screen, content::titledCardTemplate(*frame.body, {}));
    // Shares its spot with the status label below; the controller hides the loader before it
    // writes a status.
    ui::field<&I::_loaderView>(
        screen, content::loaderBadge(*frame.body, {}, Place::at(Align::Top, 0, -200, 360, 110)));
    ui::field<&I::statusText>(
        screen, content::statusLabel(*frame.body, Place::at(Align::Top, 0, -200, 960, 200)));
    content::addInformationSideMenu(frame, screen);
}

} // namespace talvero
