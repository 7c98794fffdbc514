#include "content/ContentScenes.h"
#include "content/TalveroEdge.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

void buildTalveroEdgeScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& edge = engine.createObject("TalveroEdge").addComponent<TalveroEdge>();
    auto frame = content::informationPage(engine, "The Talvero Edge");
    content::backButton<&TalveroEdge::onBackFromTalveroEdge>(frame, edge);

    auto& about = ui::panel(*frame.body, "aboutImage", theme::surface, Place::fill(40, 40, 40, 40));
    ui::label(about, "Heading", "Why Talvero", Place::top(120, 40, 40), 56).bold = true;
    ui::label(about, "Text",
              "Windows and doors made to measure in uPVC and aluminium, fitted by our own teams "
              "and looked after for years.",
              Place::fill(40, 220, 40, 200), 44)
        .color = theme::ink;
    ui::style(ui::button<&TalveroEdge::onOptionsFromTalveroEdge>(
                  about, edge, Place::at(Align::Bottom, 0, 40, 600, 130), "See the options"),
              theme::button::primary);
    edge.aboutImage = &about;

    auto& options =
        ui::panel(*frame.body, "optionImage", theme::surface, Place::fill(40, 40, 40, 40));
    ui::label(options, "Heading", "The options", Place::top(120, 40, 40), 56).bold = true;
    ui::label(options, "Text",
              "Casement, sliding, tilt and turn and combination windows; balcony, casement and "
              "internal doors; finishes, handles, glass, trims, mesh and grills to choose from.",
              Place::fill(40, 220, 40, 200), 44)
        .color = theme::ink;
    ui::style(ui::button<&TalveroEdge::onBackFromOption>(
                  options, edge, Place::at(Align::Bottom, 0, 40, 600, 130), "Back to about"),
              theme::button::primary);
    edge.optionImage = &options;
}

} // namespace talvero
