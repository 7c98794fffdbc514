/*
 * Builds two pages from one template: they differ in the screen component, the name of its object
 * and the title. Inside the page frame, one scrolling column holds the header picture, the short
 * text and the container for the cards, and the parts are bound to the screen's members as they
 * are made.
 */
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
// Screen must offer the members bound below under the same names, such as gridLayout and
// statusText, or the instantiation does not compile.
template <class Screen>
void buildServicePage(platform::Engine& engine, const char* controllerName, const char* title) {
    addSurvivingObjects(engine);
    auto& screen = engine.createObject(controllerName).addComponent<Screen>();
    auto frame = content::informationPage(engine, title);
    content::backButton<&Screen::onBackPressed>(frame, screen);
    auto& column = content::scrollingColumn(*frame.body, "scrollView", Place::fill(40, 0, 40, 0));
    // The column lies two levels below the object bound as scrollView, so this line depends on how
    // scrollingColumn nests its objects.
    ui::field<&Screen::scrollView>(screen, *column.parent()->parent());
    auto& header = ui::image(column, "headerFrame", theme::tint, Place::sized(1000, 520)).object();
    ui::field<&Screen::serviceInfraImage>(screen, ui::picture(header, {}, Place::fill()));
    // Sits inside the picture's frame, so it is centred on the picture and scrolls with it.
    ui::field<&Screen::imageLoader>(screen,
                                    content::loaderBadge(header, {}, Place::centre(360, 110)));
    ui::field<&Screen::serviceInfraText>(
        screen, ui::label(column, {}, "", Place::sized(1000, 180), theme::size::body))
        .color = theme::ink;
    // The cards stack in their own container, under the short text.
    auto& grid = ui::area(column, {}, Place::sized(1000, 0));
    auto& stack = ui::vertical(grid, 30);
    // The container is made with height 0 and has to grow with its cards to take up room in the
    // column.
    stack.fitContent = true;
    stack.childAlignment = Align::Top;
    ui::field<&Screen::gridLayout>(screen, grid);
    // Kept in the page body, outside the container, so that the template does not take a place
    // among the cards.
    ui::field<&Screen::serviceInfraPanel>(screen, content::titledCardTemplate(*frame.body, {}));
    ui::field<&Screen::statusText>(
        screen, content::statusLabel(*frame.body, Place::at(Align::Top, 0, -760, 960, 200)));
    content::addInformationSideMenu(frame, screen);
}
} // namespace

void buildServiceInfrastructureScene(platform::Engine& engine) {
    buildServicePage<ServiceInfrastructure>(engine, "ServiceInfrastructure",
                                            "Service infrastructure");
}

void buildGreenWindowScene(platform::Engine& engine) {
    buildServicePage<GreenWindow>(engine, "GreenWindow", "Green windows");
}

} // namespace talvero
