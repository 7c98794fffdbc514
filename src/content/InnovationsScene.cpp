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
    auto& screen = engine.createObject("Innovations").addComponent<Innovations>();
    auto frame = content::informationPage(engine, "Innovations");
    content::backButton<&Innovations::onBackPressed>(frame, screen);
    auto& column =
        content::scrollingColumn(*frame.body, "listScrollView", Place::fill(40, 0, 40, 0));
    screen.listScrollView = column.parent()->parent();
    screen.gridContentLayout = &column;
    column.setName("gridContentLayout");
    screen.innovationViewPanel = &content::titledCardTemplate(*frame.body, "innovationViewPanel");
    screen._loaderView =
        &content::loaderBadge(*frame.body, "_loaderView", Place::at(Align::Top, 0, -200, 360, 110));
    screen.statusText =
        &content::statusLabel(*frame.body, Place::at(Align::Top, 0, -200, 960, 200));
    content::addInformationSideMenu(frame, screen);
}

} // namespace talvero
