#include "content/ContentScenes.h"
#include "content/GreenWindow.h"
#include "content/ServiceInfrastructure.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

namespace {
template <class Screen>
void buildServicePage(platform::Engine& engine, const char* controllerName, const char* title) {
    addSurvivingObjects(engine);
    auto& screen = engine.createObject(controllerName).addComponent<Screen>();
    auto frame = content::informationPage(engine, title);
    content::backButton<&Screen::onBackPressed>(frame, screen);
    auto& column = content::scrollingColumn(*frame.body, "scrollView", Place::fill(40, 0, 40, 0));
    screen.scrollView = column.parent()->parent();
    auto& header = ui::image(column, "headerFrame", theme::tint, Place::sized(1000, 520)).object();
    screen.serviceInfraImage = &ui::picture(header, "serviceInfraImage", Place::fill());
    screen.imageLoader = &content::loaderBadge(header, "imageLoader", Place::centre(360, 110));
    screen.serviceInfraText =
        &ui::label(column, "serviceInfraText", "", Place::sized(1000, 180), 42);
    screen.serviceInfraText->color = theme::ink;
    // The cards stack in their own container, under the short text.
    auto& grid = ui::area(column, "gridLayout", Place::sized(1000, 0));
    auto& stack = ui::vertical(grid, 30);
    stack.fitContent = true;
    stack.childAlignment = Align::Top;
    screen.gridLayout = &grid;
    screen.serviceInfraPanel = &content::titledCardTemplate(*frame.body, "serviceInfraPanel");
    screen.statusText =
        &content::statusLabel(*frame.body, Place::at(Align::Top, 0, -760, 960, 200));
    content::addInformationSideMenu(frame, screen);
}
} // namespace

void buildServiceInfrastructureScene(platform::Engine& engine) {
    buildServicePage<ServiceInfrastructure>(engine, "ServiceInfrastructure",
                                            "Service Infrastructure");
}

void buildGreenWindowScene(platform::Engine& engine) {
    buildServicePage<GreenWindow>(engine, "GreenWindow", "Green Windows");
}

} // namespace talvero
