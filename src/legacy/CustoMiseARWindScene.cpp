#include "content/common/InformationLayout.h"
#include "legacy/BackFromDoorViz1.h"
#include "legacy/ChooserControls.h"
#include "legacy/CustoMiseARWind.h"
#include "legacy/LegacyScenes.h"
#include "legacy/LegacyStage.h"
#include "legacy/LegacyWindow.h"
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

    auto& root = legacy::stage(engine, "Stage");
    legacy::stageCamera(engine, root, "ARCamera", {0, 1.0f, -3.6f}, {0, 1.0f, 0});
    auto window = legacy::LegacyWindow::build(engine, &root, "Casement3", false);
    a._Handles = window.handles;
    a.WoodObjects = window.wood;
    a.Textures = legacy::legacyFinishes();

    auto& canvas = ui::canvas(engine, "Canvas", 10);
    auto header = content::informationHeader(canvas, "Your window");
    content::backButton<&BackFromDoorViz1::onBackButtonClicked>(*header.bar, back);
    auto& panel = ui::panel(canvas, "CustomisePanel", theme::surface, Place::bottom(460));
    legacy::chooserControls(panel, a);
}

} // namespace talvero
