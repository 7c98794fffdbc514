/*
 * Builds the window-selection scene: a bedroom bay with its walls and two window models, then the
 * canvas with three step panels and the live view. The three behaviours are created first, because
 * the helpers store the objects they make in the behaviours' fields. The families() table drives
 * both the walls and the selection panel, so a family is described in one place. Which wall, model
 * and panel is seen first is left to CustomiseUiEnvironment::beforeFirstFrame.
 */
#include "content/common/InformationLayout.h"
#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "customise/common/room/RoomSet.h"
#include "legacy/ChooserControls.h"
#include "legacy/CustomiseUiEnvironment.h"
#include "legacy/CustomiseWindow.h"
#include "legacy/CustomiseWindow1.h"
#include "legacy/LegacyScenes.h"
#include "legacy/LegacyWindow.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <array>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using ui::Place;
using E = CustomiseUiEnvironment;
using W = CustomiseWindow;
using ObjectField = SceneObject* E::*;

// Shared by the three step panels. The margins in the helpers below are worked out against this
// height, so check them when it changes.
constexpr float kPanelHeight = 840;

// One window family as data. The pointers to members name the fields of E to fill, so one loop can
// serve all five families without a branch for each.
struct Family {
    const char* caption;
    ui::Action<E> button;
    ObjectField group;
    const char* groupName;
    ObjectField wall;
    const char* wallName;
    const char* wallModel; // the model whose opening the family's wall has
    std::vector<ui::Action<E>> models;
};

// The table is built on the first call and then kept, so the references that callers take into it
// stay valid. Row order is also the order of the family buttons, and the order within models is
// that of the model buttons.
const std::vector<Family>& families() {
    static const std::vector<Family> f{
        {"Casement",
         ui::action<&E::onCasementWindowClicked>("Casement"),
         &E::casementType,
         "casementType",
         &E::casementWall,
         "casementWall",
         "Casement5",
         {ui::action<&E::oncasement1Clicked>("Casement 1"),
          ui::action<&E::oncasement2Clicked>("Casement 2"),
          ui::action<&E::oncasement3Clicked>("Casement 3"),
          ui::action<&E::oncasement4Clicked>("Casement 4"),
          ui::action<&E::oncasement5Clicked>("Casement 5"),
          ui::action<&E::oncasement6Clicked>("Casement 6")}},
        {"Tilt & Turn",
         ui::action<&E::onTiltTurnClicked>("Tilt & Turn"),
         &E::tiltTurnType,
         "tiltTurnType",
         &E::tiltTurnWall,
         "tiltTurnWall",
         "TILT 2",
         {ui::action<&E::ontiltturn1Clicked>("Tilt & Turn 1"),
          ui::action<&E::ontiltturn2Clicked>("Tilt & Turn 2")}},
        {"Sliding",
         ui::action<&E::onSlidingWindowClicked>("Sliding"),
         &E::slidingType,
         "slidingType",
         &E::slidingWall,
         "slidingWall",
         "SLIDING 1",
         {ui::action<&E::onsliding1Clicked>("Sliding 1"),
          ui::action<&E::onsliding2Clicked>("Sliding 2"),
          ui::action<&E::onsliding3Clicked>("Sliding 3"),
          ui::action<&E::onsliding4Clicked>("Sliding 4")}},
        {"Combination",
         ui::action<&E::onCombinationClicked>("Combination"),
         &E::combinationType,
         "combinationType",
         &E::combinationWall,
         "combinationWall",
         "COMB 1",
         {ui::action<&E::oncomb1Clicked>("Combination 1"),
          ui::action<&E::oncomb2Clicked>("Combination 2"),
          ui::action<&E::oncomb3Clicked>("Combination 3"),
          ui::action<&E::oncomb4Clicked>("Combination 4")}},
        {"Villa",
         ui::action<&E::onVillaClicked>("Villa"),
         &E::villaType,
         "villaType",
         &E::villaWall,
         "villaWall",
         "VILLA 1",
         {ui::action<&E::onVilla1Clicked>("Villa 1"), ui::action<&E::onVilla2Clicked>("Villa 2"),
          ui::action<&E::onVilla3Clicked>("Villa 3"), ui::action<&E::onVilla4Clicked>("Villa 4")}},
    };
    return f;
}

void walls(platform::Engine& engine, SceneObject& bay, E& e, const room::RoomSet& rooms) {
    // The last of the room's wall colours is used, or a plain material when the room brings none,
    // since back() must not be called on an empty vector.
    auto material =
        rooms.wallColors.empty() ? platform::Material::make("Wall") : rooms.wallColors.back();
    auto& plane = engine.createObject("planeWall", &bay);
    // A box centred on its own origin needs lifting by half its height to stand on the bay's
    // floor: a wall 3 high is placed at 1.5.
    plane.transform().setLocalPosition({0, rooms.bay.height / 2, 0});
    plane.transform().setLocalScale({rooms.bay.width, rooms.bay.height, rooms.bay.thickness});
    plane.addComponent<platform::Renderer>(platform::MeshKind::Box, material);
    e.planeWall = &plane;

    models::ModelBuilder builder(engine, rooms.bay);
    for (const Family& f : families()) {
        // A family whose model is not in the table gets no wall, and its field in E stays null;
        // the other families are still built.
        const models::ModelRow* row = models::upvcWindowTable().find(f.wallModel);
        if (!row)
            continue;
        // Writes through the pointer to member, so the Casement row fills e.casementWall and the
        // Villa row e.villaWall.
        e.*f.wall = &builder.wallSection(*row, f.wallName, &bay, material);
    }
}

void stepButtons(SceneObject& panel, E& e, const ui::Action<E>& back, const ui::Action<E>& next) {
    ui::style(ui::button(panel, e, back, Place::at(Align::BottomLeft, 40, 30, 300, 120)),
              theme::button::secondary);
    ui::style(ui::button(panel, e, next, Place::at(Align::BottomRight, -40, 30, 300, 120)),
              theme::button::primary);
}

// Makes a titled panel along the bottom of the canvas. Successive panels cover the same area, and
// the title takes the top 90 units (20 down plus 70 high).
SceneObject& stepPanel(SceneObject& canvas, const char* title) {
    auto& panel = ui::panel(canvas, {}, theme::surface, Place::bottom(kPanelHeight));
    ui::style(ui::label(panel, "Title", title, Place::at(Align::Top, 0, -20, 1000, 70)),
              theme::textStyle::heading);
    return panel;
}

void selectionPanel(SceneObject& canvas, E& e) {
    auto& panel = ui::field<&E::windowSelectionPanel>(e, stepPanel(canvas, "Choose a window"));
    auto& row = ui::area(panel, "Families", Place::at(Align::Top, 0, -100, 1000, 230));
    // Three columns fill the width exactly, 3 * 320 + 2 * 20 = 1000, and five families make two
    // rows, 2 * 105 + 20 = 230, the height of the area. A seventh family would need a third row
    // and so a taller area.
    ui::grid(row, {320, 105}, {20, 20}, 3);
    for (const Family& f : families())
        ui::style(ui::button(row, e, f.button, Place::sized(320, 105)), theme::button::secondary);

    // The margins keep this panel clear of its neighbours: 170 at the bottom passes the step
    // buttons, which end at 30 + 120 = 150, and 340 at the top passes the family buttons, which
    // end at 100 + 230 = 330. That leaves 840 - 170 - 340 = 330 units of height.
    auto& types = ui::field<&E::windowTypeSelPanel>(
        e, ui::panel(panel, {}, theme::pale, Place::fill(20, 170, 20, 340)));
    for (const Family& f : families()) {
        auto& group = ui::area(types, f.groupName, Place::fill(10, 10, 10, 10));
        // Six models, the most in the table, make two rows of 2 * 120 + 14 = 254 units, which fit
        // in the 310 left inside the margins.
        ui::grid(group, {320, 120}, {14, 14}, 3);
        for (const auto& m : f.models)
            ui::style(ui::button(group, e, m, Place::sized(320, 120)), theme::button::plain);
        // The groups lie on top of each other in the same area; showFamily later leaves just one
        // of them visible.
        e.*f.group = &group;
    }
    stepButtons(panel, e, ui::action<&E::onLeft1Clicked>("< Back"),
                ui::action<&E::onRight1Clicked>("Next >"));
}

void finishAndGlass(SceneObject& canvas, E& e, W& w) {
    auto& texture = ui::field<&E::texturePanel>(e, stepPanel(canvas, "Handles and finish"));
    // The margins leave out the title above (90) and the step buttons below (170).
    auto& choosers = ui::area(texture, "Choosers", Place::fill(0, 170, 0, 90));
    legacy::choosersWithDropdown<&W::m_Dropdown, &W::DropDownChanged>(choosers, w);
    stepButtons(texture, e, ui::action<&E::onLeft2Clicked>("< Back"),
                ui::action<&E::onRight2Clicked>("Next >"));

    auto& glass = ui::field<&E::glassPanel>(e, stepPanel(canvas, "Glass"));
    ui::field<&W::m_GlassDropDown>(
        w, ui::dropdown(glass, {}, legacy::glassNames(), Place::at(Align::Top, 0, -160, 600, 130)));
    // Must follow the call above, which stores the dropdown in the field that is read here.
    ui::bind<&W::onGlassDropDownClicked>(w.m_GlassDropDown->onValueChanged, w);
}

// The camera picture outside the window, in place of the garden, with its own controls.
void liveView(platform::Engine& engine, SceneObject& bay, CustomiseWindow1& live) {
    using L = CustomiseWindow1;
    // The backdrop that receives the camera picture, as CustomiseWindow1 passes planeBg to its
    // captures.
    auto& plane = ui::field<&L::planeBg>(live, engine.createObject({}, &bay));
    plane.transform().setLocalPosition({0, 1.4f, 2.5f});
    plane.transform().setLocalScale({6, 4, 0.01f});
    plane.addComponent<platform::Renderer>(platform::MeshKind::Box,
                                           platform::Material::make("Outside", theme::pale));
    // Sits 0.1 in front of planeBg as seen from the window and has the same size, so it would
    // cover the camera picture while shown; showLiveView hides it for that reason.
    auto& picture = ui::field<&L::imgPlane>(live, engine.createObject({}, &bay));
    picture.transform().setLocalPosition({0, 1.4f, 2.4f});
    picture.transform().setLocalScale({6, 4, 0.01f});
    live.imageRenderer = &picture.addComponent<platform::Renderer>(
        platform::MeshKind::Box, platform::Material::make("Picture", theme::pale));

    auto& canvas = ui::canvas(engine, "LiveView3DCan", 12);
    ui::field<&L::LiveView3DCan>(live, *canvas.getComponent<platform::Canvas>());
    // Room for two buttons of 300 with a gap of 20, hence 620 wide and the second button at 320.
    auto& bar = ui::area(canvas, "LiveBar", Place::at(Align::TopLeft, 30, -230, 620, 110));
    ui::style(ui::button<&L::onLiveViewClicked>(bar, live, Place::at(Align::Left, 0, 0, 300, 110),
                                                "Live view"),
              theme::button::primary);
    ui::style(ui::button<&L::onbackfromLiveClicked>(
                  bar, live, Place::at(Align::Left, 320, 0, 300, 110), "Close"),
              theme::button::secondary);
    // Starts at 660, just past the bar's right edge at 30 + 620 = 650.
    auto& fitted = ui::area(canvas, {}, Place::at(Align::TopLeft, 660, -230, 110, 110));
    ui::field<&L::imageFitter>(live, fitted.addComponent<platform::AspectRatioFitter>());
}

} // namespace

void buildCustomiseUiEnvironmentScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& e = engine.createObject("CustomiseUiEnvironment").addComponent<E>();
    auto& w = engine.createObject("CustomiseWindow").addComponent<W>();
    auto& live = engine.createObject("CustomiseWindow1").addComponent<CustomiseWindow1>();

    auto& root = engine.createObject("Stage");
    auto rooms = room::RoomSet::build(engine, &root, {room::Room::Bedroom});
    auto& bay = engine.createObject("Bay", &root);
    // The bay is moved to the bedroom's place once, and the walls, windows and live-view planes
    // are then positioned relative to it.
    bay.transform().setLocalPosition(rooms.bays[size_t(room::Room::Bedroom)]);
    walls(engine, bay, e, rooms);
    ui::field<&E::interiorCam>(e, *rooms.interiorBed);
    ui::field<&E::extCam>(e, *rooms.exteriorBed);

    // The two models; a handle pair is the same handle on both, and the finish and glass go on
    // both, so the one in view shows what was chosen.
    auto casement = legacy::LegacyWindow::build(engine, &bay, "Casement5", false, 1);
    // Both models are built in the same bay, so only one may be visible at a time; the model click
    // handlers see to that.
    auto tiltTurn = legacy::LegacyWindow::build(engine, &bay, "TILT 2", false, 1);
    ui::field<&E::casementWindow5>(e, *casement.window);
    ui::field<&E::tiltTurnWindow2>(e, *tiltTurn.window);
    // Handles are interleaved so that pair k of the chooser is handle k on both models: handle 3
    // lands in elements 6 and 7, which showHandlePair(3) shows together. Stopping at the shorter
    // list keeps each pair complete; pushing one model's handles after the other's would break the
    // pairing.
    for (size_t k = 0; k < casement.handles.size() && k < tiltTurn.handles.size(); ++k) {
        w._Handles.push_back(casement.handles[k]);
        w._Handles.push_back(tiltTurn.handles[k]);
    }
    // Only the first wooden part of each model takes the finish, so both models must bring at
    // least one.
    w.WoodObjects = {casement.wood.front(), tiltTurn.wood.front()};
    // The panes of both models go into one list, so a single glass choice reaches the hidden
    // window as well.
    w.Glasses = casement.glass;
    w.Glasses.insert(w.Glasses.end(), tiltTurn.glass.begin(), tiltTurn.glass.end());
    w.Textures = legacy::legacyFinishes();
    w._materials = legacy::glassLooks();
    // The trims of both models are switched off, as the panels built here offer no choice of trim.
    for (auto* t : casement.trims)
        t->setActive(false);
    for (auto* t : tiltTurn.trims)
        t->setActive(false);

    auto& canvas = ui::canvas(engine, "Canvas", 10);
    auto header = content::informationHeader(canvas, "Visualise");
    auto& chip = ui::panel(canvas, "ViewChip", theme::surface,
                           Place::at(Align::TopRight, -30, -230, 420, 110));
    // Starts on with the caption "Interior", the same state that beforeFirstFrame sets; everyFrame
    // rewrites the caption from then on.
    ui::field<&E::_intToggle>(e,
                              ui::toggle(chip, {}, true, "Interior", Place::fill(10, 10, 10, 10)));
    selectionPanel(canvas, e);
    finishAndGlass(canvas, e, w);
    liveView(engine, bay, live);
}

} // namespace talvero
