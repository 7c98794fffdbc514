#include "content/common/InformationLayout.h"
#include "legacy/ChooserControls.h"
#include "legacy/CustomiseWindow.h"
#include "legacy/LegacyScenes.h"
#include "legacy/LegacyStage.h"
#include "legacy/LegacyWindow.h"
#include "legacy/Visualise.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using ui::Place;
using V = Visualise;
using W = CustomiseWindow;

// The window stands in the middle of the view, above the controls at the bottom.
constexpr platform::Vec3 kCameraAt{0, 1.0f, -3.6f};
constexpr platform::Vec3 kCameraTarget{0, 1.0f, 0};

platform::Canvas& canvasOf(SceneObject& o) {
    return *o.getComponent<platform::Canvas>();
}

void selection(platform::Engine& engine, V& v) {
    auto& canvas = ui::canvas(engine, "_SelectionCanvas", 10);
    ui::field<&V::_SelectionCanvas>(v, canvasOf(canvas));
    ui::panel(canvas, "background", theme::page);
    auto header = content::informationHeader(canvas, "Visualise");
    content::backButton<&V::onBackFromSelectionClicked>(*header.bar, v);
    ui::label(canvas, "Intro", "Pick a window to see it in 3D.",
              Place::at(Align::Top, 0, -260, 940, 80), theme::size::lead, Align::Centre);
    ui::style(ui::button<&V::onCasementWindowClicked>(
                  canvas, v, Place::at(Align::Top, 0, -380, 940, 260), "Casement window"),
              theme::button::primary);
}

void visualisation(platform::Engine& engine, V& v, W& w) {
    auto& canvas = ui::canvas(engine, "_VisualisationCanvas", 10);
    ui::field<&V::_VisualisationCanvas>(v, canvasOf(canvas));
    auto header = content::informationHeader(canvas, "Casement window");
    content::backButton<&V::onBackFrom3DVizClicked>(*header.bar, v);

    auto& panel = ui::panel(canvas, "CustomisePanel", theme::surface, Place::bottom(700));
    auto& choosers = ui::area(panel, "Choosers", Place::fill(0, 260, 0, 0));
    legacy::choosersWithDropdown<&W::m_Dropdown, &W::DropDownChanged>(choosers, w);

    ui::label(panel, "GlassLabel", "Glass", Place::at(Align::BottomLeft, 40, 170, 460, 60),
              theme::size::small, Align::Left)
        .color = theme::muted;
    ui::field<&W::m_GlassDropDown>(w, ui::dropdown(panel, {}, legacy::glassNames(),
                                                   Place::at(Align::BottomLeft, 40, 40, 470, 120)));
    ui::label(panel, "TrimsLabel", "Trims", Place::at(Align::BottomRight, -40, 170, 460, 60),
              theme::size::small, Align::Left)
        .color = theme::muted;
    ui::field<&W::m_TrimsDropdown>(w,
                                   ui::dropdown(panel, {}, legacy::trimNames(),
                                                Place::at(Align::BottomRight, -40, 40, 470, 120)));
    ui::bind<&W::onGlassDropDownClicked>(w.m_GlassDropDown->onValueChanged, w);
    ui::bind<&W::onTrimsdropdownChanged>(w.m_TrimsDropdown->onValueChanged, w);
}

} // namespace

void buildVisualiseScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& v = engine.createObject("Visualise").addComponent<V>();
    auto& w = engine.createObject("CustomiseWindow").addComponent<W>();

    auto& root = legacy::stage(engine, "Stage");
    legacy::stageCamera(engine, root, "VisualiseCamera", kCameraAt, kCameraTarget);
    auto window = legacy::LegacyWindow::build(engine, &root, "Casement3", true);
    ui::field<&V::CasementWindow>(v, *window.window);
    w._Handles = window.handles;
    w.WoodObjects = window.wood;
    w.Glasses = window.glass;
    w.trims = window.trims;
    w.Textures = legacy::legacyFinishes();
    w._materials = legacy::glassLooks();

    // The background-photo screen's objects.
    ui::field<&V::pivotbg>(v, engine.createObject({}, &root));
    ui::field<&V::pivotbgscript>(v, engine.createObject({}, &root));

    selection(engine, v);
    visualisation(engine, v, w);
    auto& bg = ui::canvas(engine, "casementBgCanvas", 10);
    ui::field<&V::casementBgCanvas>(v, canvasOf(bg));
}

} // namespace talvero
