/*
 * Builds the augmented-view screen: a casement window on a stage, a flat box behind it for the
 * camera picture, and a panel with the handle and finish choosers. The window's handle and wood
 * parts go to the CustoMiseARWind component, whose choosers act on them, while webCamScript and
 * webtest share the picture plane.
 */
#include "content/common/InformationLayout.h"
#include "legacy/BackFromDoorViz1.h"
#include "legacy/ChooserControls.h"
#include "legacy/CustoMiseARWind.h"
#include "legacy/LegacyScenes.h"
#include "legacy/LegacyStage.h"
#include "legacy/LegacyWindow.h"
#include "legacy/webCamScript.h"
#include "legacy/webtest.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;
using A = CustoMiseARWind;

} // namespace

void buildCustoMiseARWindScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& a = engine.createObject("CustoMiseARWind").addComponent<A>();
    auto& back = engine.createObject("BackFromDoorViz1").addComponent<BackFromDoorViz1>();
    auto& webcam = engine.createObject("webCamScript").addComponent<webCamScript>();
    auto& live = engine.createObject("webtest").addComponent<webtest>();

    auto& root = legacy::stage(engine, "Stage");
    legacy::stageCamera(engine, root, "ARCamera", {0, 1.0f, -3.6f}, {0, 1.0f, 0});
    auto window = legacy::LegacyWindow::build(engine, &root, "Casement3", false);
    a._Handles = window.handles;
    a.WoodObjects = window.wood;
    a.Textures = legacy::legacyFinishes();
    // The camera picture fills the view behind the window.
    auto& plane = ui::field<&webCamScript::webCameraPlane>(webcam, engine.createObject({}, &root));
    live.planeBg = &plane;
    // The plane lies at z 1.6, on the far side of the window from the camera at z -3.6; a plane
    // nearer than the window would cover it.
    plane.transform().setLocalPosition({0, 1.0f, 1.6f});
    plane.transform().setLocalScale({4.2f, 7.4f, 0.01f});
    plane.addComponent<platform::Renderer>(platform::MeshKind::Box,
                                           platform::Material::make("Camera", theme::ink));

    auto& canvas = ui::canvas(engine, "Canvas", 10);
    auto header = content::informationHeader(canvas, "Your window");
    content::backButton<&BackFromDoorViz1::onBackButtonClicked>(*header.bar, back);
    ui::style(ui::button<&webtest::onLiveViewClicked>(
                  canvas, live, Place::at(Align::TopRight, -30, -230, 320, 110), "Live view"),
              theme::button::primary);
    auto& panel = ui::panel(canvas, "CustomisePanel", theme::surface, Place::bottom(460));
    // The returned tabs are dropped because this controller does not keep them. Both choosers
    // start closed, through closeChoosers() in beforeFirstFrame.
    legacy::chooserControls(panel, a);
}

} // namespace talvero
