/*
 * Builds a page with two panels in the same area, about and options, and binds both to the
 * TalveroEdge component. The button on each panel calls the component to switch to the other,
 * while the back button of the page leaves the scene from either one.
 */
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
    using E = TalveroEdge;
    // The component has an object of its own, so switching a panel off does not switch the
    // component off with it.
    auto& edge = engine.createObject("TalveroEdge").addComponent<E>();
    auto frame = content::informationPage(engine, "The Talvero Edge");
    content::backButton<&E::onBackFromTalveroEdge>(frame, edge);

    auto& about = ui::field<&E::aboutImage>(
        edge, ui::panel(*frame.body, {}, theme::surface, Place::fill(40, 40, 40, 40)));
    ui::style(ui::label(about, "Heading", "Why Talvero", Place::top(120, 40, 40)),
              theme::textStyle::heading);
    // The text ends 220 above the bottom of the panel, 50 clear of the button, which spans 40 to
    // 170.
    ui::label(about, "Text",
              "Windows and doors made to measure in uPVC and aluminium, fitted by our own teams "
              "and looked after for years.",
              Place::fill(40, 220, 40, 200), theme::size::body)
        .color = theme::ink;
    ui::style(ui::button<&E::onOptionsFromTalveroEdge>(
                  about, edge, Place::at(Align::Bottom, 0, 40, 600, 130), "See the options"),
              theme::button::primary);

    // Not hidden here: TalveroEdge::beforeFirstFrame switches it off before it would cover the
    // about panel.
    auto& options = ui::field<&E::optionImage>(
        edge, ui::panel(*frame.body, {}, theme::surface, Place::fill(40, 40, 40, 40)));
    ui::style(ui::label(options, "Heading", "The options", Place::top(120, 40, 40)),
              theme::textStyle::heading);
    ui::label(options, "Text",
              "Casement, sliding, tilt and turn and combination windows; balcony, casement and "
              "internal doors; finishes, handles, glass, trims, mesh and grills to choose from.",
              Place::fill(40, 220, 40, 200), theme::size::body)
        .color = theme::ink;
    ui::style(ui::button<&E::onBackFromOption>(
                  options, edge, Place::at(Align::Bottom, 0, 40, 600, 130), "Back to about"),
              theme::button::primary);
}

} // namespace talvero
