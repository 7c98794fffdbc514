/*
 * Builds the older visualise scene: a selection canvas, a 3D casement window with its choosers,
 * and a background-photo screen with a second window in front of a camera plane. Three controllers
 * share the work: Visualise switches between the views, CustomiseWindow changes the first window
 * and CustomiseBgPhoto runs the photo screen. The builder creates them first, then the helper
 * functions make the controls and store pointers to them in the controllers' fields. Some objects
 * are known to two controllers, so the second pointer is copied once the first is set.
 */
#include "content/common/InformationLayout.h"
#include "legacy/ChooserControls.h"
#include "legacy/CustomiseBgPhoto.h"
#include "legacy/CustomiseWindow.h"
#include "legacy/LegacyScenes.h"
#include "legacy/LegacyStage.h"
#include "legacy/LegacyWindow.h"
#include "legacy/Visualise.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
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
using B = CustomiseBgPhoto;

// The window stands in the middle of the view, above the controls at the bottom.
constexpr platform::Vec3 kCameraAt{0, 1.0f, -3.6f};
// Same height as the camera, so the view is level and looks along z from 3.6 units away.
constexpr platform::Vec3 kCameraTarget{0, 1.0f, 0};

// The object must carry a Canvas, as the result is dereferenced without a check.
platform::Canvas& canvasOf(SceneObject& o) {
    return *o.getComponent<platform::Canvas>();
}

void selection(platform::Engine& engine, V& v, B& b) {
    auto& canvas = ui::canvas(engine, "_SelectionCanvas", 10);
    ui::field<&V::_SelectionCanvas>(v, canvasOf(canvas));
    // Copied after the field above is set, so that both controllers switch the same canvas.
    b.SelectionCanvas = v._SelectionCanvas;
    ui::panel(canvas, "background", theme::page);
    auto header = content::informationHeader(canvas, "Visualise");
    content::backButton<&V::onBackFromSelectionClicked>(*header.bar, v);
    // The title and the window choice sit in one area, which lets the photo controller reach the
    // choices apart from the canvas and its header.
    auto& choices = ui::field<&B::Scriptsel>(b, ui::area(canvas, {}, Place::fill(0, 0, 0, 200)));
    ui::label(choices, "Intro", "Pick a window to see it in 3D.",
              Place::at(Align::Top, 0, -60, 940, 80), theme::size::lead, Align::Centre);
    ui::style(ui::button<&V::onCasementWindowClicked>(
                  choices, v, Place::at(Align::Top, 0, -180, 940, 260), "Casement window"),
              theme::button::primary);
}

// The background-photo screen: a window of its own in front of the camera plane.
void backgroundScreen(platform::Engine& engine, SceneObject& root, V& v, B& b) {
    auto& pivot = ui::field<&V::pivotbg>(v, engine.createObject({}, &root));
    b.pivotbg = &pivot;
    // The pivot is 1.6 units behind the window's origin and the camera 3.6 in front of it, so the
    // plane is 5.2 units from the camera.
    pivot.transform().setLocalPosition({0, 1.0f, 1.6f});
    auto& plane = ui::field<&B::planeBg>(b, engine.createObject({}, &pivot));
    plane.transform().setLocalScale({4.2f, 7.4f, 0.01f});
    // A thin box in a plain dark colour serves as the plane until another picture or material is
    // put on it.
    plane.addComponent<platform::Renderer>(platform::MeshKind::Box,
                                           platform::Material::make("Background", theme::ink));
    // The window is a child of the controller's object, so showing or hiding pivotbgscript takes
    // the window with it. It is built without a wall section, which leaves the plane visible
    // around it.
    auto window = legacy::LegacyWindow::build(engine, v.pivotbgscript, "Casement3", false);
    // This controller gets the handles and the wood alone; the panes keep their clear glass and
    // the trims stay at "No trim".
    b._Handles = window.handles;
    b.WoodObjects = window.wood;
    b.Textures = legacy::legacyFinishes();

    auto& canvas = ui::canvas(engine, "casementBgCanvas", 10);
    ui::field<&V::casementBgCanvas>(v, canvasOf(canvas));
    b.casementbg = v.casementBgCanvas;
    auto header = content::informationHeader(canvas, "Your view");
    content::backButton<&B::onBackFrombgCanClicked>(*header.bar, b);
    // Both view buttons fill this one chip and so cover the same place.
    auto& chip = ui::area(canvas, "ViewChip", Place::at(Align::TopRight, -30, -230, 320, 110));
    // Scripts find the two view buttons by their handlers' names.
    b.Interior = &ui::style(ui::button<&B::onInterior>(chip, b, Place::fill(), "Interior"),
                            theme::button::plain)
                      .object();
    b.Exterior = &ui::style(ui::button<&B::onExteriorClicked>(chip, b, Place::fill(), "Exterior"),
                            theme::button::plain)
                      .object();

    auto& panel = ui::panel(canvas, "BackgroundPanel", theme::surface, Place::bottom(460));
    legacy::choosersWithDropdown<&B::m_DropdownBg, &B::onDropDownvalueChanged>(panel, b);
    b.UploadMain =
        &ui::style(ui::button<&B::onuploadMainClicked>(
                       panel, b, Place::at(Align::TopLeft, 680, -10, 340, 110), "Background"),
                   theme::button::secondary);
    // The 140 units left free at the top hold the row with the "Background" button, which ends 120
    // below the panel's edge.
    auto& upload = ui::field<&B::uploadchild>(
        b, ui::panel(panel, {}, theme::pale, Place::fill(20, 20, 20, 140)));
    ui::horizontal(upload, 24, {30, 30, 20, 20}, Align::Centre);
    b.gallery =
        &ui::style(ui::button<&B::openGallery>(upload, b, Place::sized(280, 140), "Gallery"),
                   theme::button::plain);
    b.camera = &ui::style(ui::button<&B::openCamera>(upload, b, Place::sized(280, 140), "Camera"),
                          theme::button::plain);
    ui::style(ui::button<&B::onLiveViewClicked>(upload, b, Place::sized(280, 140), "Live view"),
              theme::button::primary);
}

void visualisation(platform::Engine& engine, V& v, W& w) {
    auto& canvas = ui::canvas(engine, "_VisualisationCanvas", 10);
    ui::field<&V::_VisualisationCanvas>(v, canvasOf(canvas));
    auto header = content::informationHeader(canvas, "Casement window");
    content::backButton<&V::onBackFrom3DVizClicked>(*header.bar, v);
    ui::style(ui::button<&V::onUploadBackgroundClicked>(
                  canvas, v, Place::at(Align::TopRight, -30, -230, 420, 110), "Your background"),
              theme::button::primary);

    auto& panel = ui::panel(canvas, "CustomisePanel", theme::surface, Place::bottom(700));
    // Leaves 260 units at the bottom for the glass and trim dropdowns, whose labels reach up to
    // 230.
    auto& choosers = ui::area(panel, "Choosers", Place::fill(0, 260, 0, 0));
    legacy::choosersWithDropdown<&W::m_Dropdown, &W::DropDownChanged>(choosers, w);

    ui::label(panel, "GlassLabel", "Glass", Place::at(Align::BottomLeft, 40, 170, 460, 60),
              theme::size::small, Align::Left)
        .color = theme::muted;
    // The entries follow the order of glassLooks, which fills the controller's _materials, so one
    // index fits both.
    ui::field<&W::m_GlassDropDown>(w, ui::dropdown(panel, {}, legacy::glassNames(),
                                                   Place::at(Align::BottomLeft, 40, 40, 470, 120)));
    ui::label(panel, "TrimsLabel", "Trims", Place::at(Align::BottomRight, -40, 170, 460, 60),
              theme::size::small, Align::Left)
        .color = theme::muted;
    // Entry 0 is "No trim" and matches the empty first object in the window's trims.
    ui::field<&W::m_TrimsDropdown>(w,
                                   ui::dropdown(panel, {}, legacy::trimNames(),
                                                Place::at(Align::BottomRight, -40, 40, 470, 120)));
    // Binding comes after both dropdowns are made, because it goes through the controller's
    // pointers to them.
    ui::bind<&W::onGlassDropDownClicked>(w.m_GlassDropDown->onValueChanged, w);
    ui::bind<&W::onTrimsdropdownChanged>(w.m_TrimsDropdown->onValueChanged, w);
}

} // namespace

void buildVisualiseScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& v = engine.createObject("Visualise").addComponent<V>();
    auto& w = engine.createObject("CustomiseWindow").addComponent<W>();
    // The background-photo screen's object carries its controller.
    auto& screen = ui::field<&V::pivotbgscript>(v, engine.createObject({}));
    // The controller sits on the object that Visualise hides at the start and shows with the photo
    // screen.
    auto& b = screen.addComponent<B>();
    b.pivotBgScript = &screen;

    auto& root = legacy::stage(engine, "Stage");
    legacy::stageCamera(engine, root, "VisualiseCamera", kCameraAt, kCameraTarget);
    // The first window stands under the stage root with its wall as a child, so switching
    // CasementWindow switches both.
    auto window = legacy::LegacyWindow::build(engine, &root, "Casement3", true);
    ui::field<&V::CasementWindow>(v, *window.window);
    // The lists keep the index order that LegacyWindow::build gave them, which is also the order
    // of the dropdown texts.
    w._Handles = window.handles;
    w.WoodObjects = window.wood;
    w.Glasses = window.glass;
    w.trims = window.trims;
    w.Textures = legacy::legacyFinishes();
    w._materials = legacy::glassLooks();

    // Copied after CasementWindow is set above; earlier it would still be null.
    b.casementWindow = v.CasementWindow;

    selection(engine, v, b);
    visualisation(engine, v, w);
    // Needs v.pivotbgscript to be set already, since the second window is built under it.
    backgroundScreen(engine, root, v, b);
}

} // namespace talvero
