/*
 * Assembles the aluminium room window screen around one stepsManager_AL component: its saver, the
 * panel of each step, the navigation and overlay controls, then the rooms and windows. The manager
 * is created first and passed by reference to the builders, which fill its public pointers as they
 * go. The texture step returns the finish component, which buildModels needs for handing over the
 * window parts, so panels come before models and the default finish comes after both. The save
 * controls are built near the end, when the fields they share with the manager are set.
 */
#include "customise/common/choices/AluminiumWindowPanels.h"
#include "customise/common/models/ModelCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager_AL.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"

#include <fmt/format.h>

#include <array>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;
using steps::scene::option;
using steps::scene::titled;
using M = stepsManager_AL;

// The rooms with their cameras and the twelve windows with their parts.
void buildModels(platform::Engine& engine, M& m, CustomizeSelectTexture_AL& fin) {
    using room::Room;
    // A balcony visit (no room of the set-up) gets the balcony alone, whose two views stand
    // in for the room cameras, as in the uPVC balcony scene.
    auto* s = Statics_NonDestructables::inst.get();
    // True only when the balcony flag stands alone. With the balcony and kitchen flags both set,
    // for example, or with no statics object at all, the four ordinary rooms are built instead.
    const bool balcony = s && s->_BalconySelected && !s->_BedroomSelected &&
                         !s->_BathroomSelected && !s->_KitchenSelected && !s->_DrawingRoomSelected;
    SceneObject& root = engine.createObject(balcony ? "Balcony" : "Rooms");
    auto rooms = balcony ? room::RoomSet::build(engine, &root, {Room::Balcony})
                         : room::RoomSet::build(
                               engine, &root,
                               {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
    auto cat = models::ModelCatalogue::build(engine, &root, rooms, models::aluminiumWindowTable(),
                                             models::ModelCatalogue::aluminiumWindowParts());
    // Each camera field falls back to the balcony's view on its own, so code that switches by room
    // finds a camera in every field even when the balcony is the only room built.
    m.interiorDrawing = rooms.interiorDrawing ? rooms.interiorDrawing : rooms.balconyInterior;
    m.interiorBed = rooms.interiorBed ? rooms.interiorBed : rooms.balconyInterior;
    m.interiorBath = rooms.interiorBath ? rooms.interiorBath : rooms.balconyInterior;
    m.interiorKitchen = rooms.interiorKitchen ? rooms.interiorKitchen : rooms.balconyInterior;
    m.exteriorDrawing = rooms.exteriorDrawing ? rooms.exteriorDrawing : rooms.balconyExterior;
    m.exteriorBed = rooms.exteriorBed ? rooms.exteriorBed : rooms.balconyExterior;
    m.exteriorBath = rooms.exteriorBath ? rooms.exteriorBath : rooms.balconyExterior;
    m.exxteriorKitchen = rooms.exxteriorKitchen ? rooms.exxteriorKitchen : rooms.balconyExterior;
    m.activeSurfaces = rooms.activeSurfaces;
    m.wallColors = rooms.wallColors;

    // In the catalogue's table order.
    const std::array<std::pair<SceneObject * M::*, M::Positions M::*>, M::modelCount> fields{{
        {&M::_casementWindow1, &M::_casement1Pos},
        {&M::_casementWindow2, &M::_casement2Pos},
        {&M::_casementWindow3, &M::_casement3Pos},
        {&M::_casementWindow4, &M::_casement4Pos},
        {&M::_casementWindow5, &M::_casement5Pos},
        {&M::_tiltTurnWindow1, &M::_tiltTurn1Pos},
        {&M::_tiltTurnWindow2, &M::_tiltTurn2Pos},
        {&M::_tiltTurnWindow3, &M::_tiltTurn3Pos},
        {&M::_slidingWindow1, &M::_sliding1Pos},
        {&M::_slidingWindow2, &M::_sliding2Pos},
        {&M::_slidingWindow3, &M::_sliding3Pos},
        {&M::_slidingWindow4, &M::_sliding4Pos},
    }};
    // Windows are matched to fields by index alone, so the table above has to keep the catalogue's
    // order; a swap would put one window under another's name without any error. The loop stops at
    // the shorter list, leaving later fields null, and a window without a position entry keeps its
    // empty Positions list.
    for (size_t i = 0; i < fields.size() && i < cat.windows.size(); ++i) {
        m.*fields[i].first = cat.windows[i];
        if (i < cat.windowPositions.size())
            m.*fields[i].second = {cat.windowPositions[i].begin(), cat.windowPositions[i].end()};
    }
    // The finish component receives its window parts here, which is why DefaultState() is called
    // after buildModels and not straight after the texture step.
    choices::aluminium::panels::takeParts(m, cat, fin);
}

// The back and forward buttons of the six steps; the trims and bars pairs exist, never shown.
void stepButtons(SceneObject& root, M& m) {
    steps::scene::stepButtons<M>(root, m, steps::scene::colourToMeshPairs<M>());
    choices::aluminium::panels::unusedStepPairs(root, m);
}

} // namespace

void buildRoomWindowAluminiumScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& m = engine.createObject("stepsManager_AL").addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
    // The record is produced when the saver calls this, not now, so it reflects the manager's
    // state at that time. The lambda holds a reference, so the manager has to live as long as the
    // saver.
    saver.settings.record = [&m] { return m.record(); };
    saver.settings.logUpload = true;
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    steps::scene::viewControls(root, m);
    steps::scene::header(root, m);
    const Place area =
        Place::at(Align::Bottom, 0, steps::scene::kBottomBar, 1080, steps::scene::kPanelArea);
    SceneObject& panels = ui::area(root, "StepPanels", area);
    // The panel pointer has to be set before the next line, which dereferences it to put the
    // swatches inside.
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    steps::scene::colourSwatches(*m._ColorPanel, m, true);
    namespace al = choices::aluminium::panels;
    al::windowStep(panels, m);
    CustomizeSelectTexture_AL& fin = al::textureStep(panels, m);
    al::handleStep(panels, m);
    al::glassAndMeshSteps(panels, m);
    steps::scene::finalScreen(root, m, "Your window is ready");
    stepButtons(root, m);
    steps::scene::journeyPanel(root, m);
    steps::scene::editBars(root, m);
    steps::scene::overlays(engine, m);
    buildModels(engine, m, fin);
    // The customiser hides the texture panel in its first frame, before the panel's own first
    // frame would come: the default goes on the windows now.
    fin.DefaultState();
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedWindowNameInput");
    // The input field is read back from the saver after buildSaveControls has run, so that manager
    // and saver share one name input. The line below copies the manager's _gyroTouchUi pointer as
    // it stands now; setting that field later would not reach the saver.
    m.customisedWindowNameInput = saver.nameInput;
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace talvero
