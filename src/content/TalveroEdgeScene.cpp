#include "content/ContentScenes.h"
#include "content/TalveroEdge.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

void buildTalveroEdgeScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& edge = engine.createObject("TalveroEdge").addComponent<TalveroEdge>();
    auto frame = content::informationPage(engine, "The Talvero Edge", "onBackFromTalveroEdge",
                                          [&edge] { edge.onBackFromTalveroEdge(); });

    auto& about = ui::panel(*frame.body, "aboutImage", Color::white(), Place::fill(40, 40, 40, 40));
    ui::label(about, "Heading", "Why Talvero", Place::top(120, 40, 40), 56).bold = true;
    ui::label(about, "Text",
              "Windows and doors made to measure in uPVC and aluminium, fitted by our own teams "
              "and looked after for years.",
              Place::fill(40, 220, 40, 200), 44)
        .color = content::kInk;
    content::colouredButton(
        about, "onOptionsFromTalveroEdge", [&edge] { edge.onOptionsFromTalveroEdge(); },
        Place::at(Align::Bottom, 0, 40, 600, 130), "See the options", content::kAccent);
    edge.aboutImage = &about;

    auto& options =
        ui::panel(*frame.body, "optionImage", Color::white(), Place::fill(40, 40, 40, 40));
    ui::label(options, "Heading", "The options", Place::top(120, 40, 40), 56).bold = true;
    ui::label(options, "Text",
              "Casement, sliding, tilt and turn and combination windows; balcony, casement and "
              "internal doors; finishes, handles, glass, trims, mesh and grills to choose from.",
              Place::fill(40, 220, 40, 200), 44)
        .color = content::kInk;
    content::colouredButton(
        options, "onBackFromOption", [&edge] { edge.onBackFromOption(); },
        Place::at(Align::Bottom, 0, 40, 600, 130), "Back to about", content::kAccent);
    edge.optionImage = &options;
}

} // namespace talvero
