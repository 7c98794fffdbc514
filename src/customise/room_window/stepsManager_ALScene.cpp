#include "customise/common/finishes/AluminiumFinishStep.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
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
using steps::scene::image;
using steps::scene::option;
using steps::scene::titled;
using M = stepsManager_AL;
using B = RoomStepController;

// A button of a table: named after its handler, which it calls on the controller.
struct Row {
    std::string name;
    std::function<void()> handler;
    const char* caption;
};
template <auto Handler> Row row(M& m, const char* caption = "") {
    return {ui::nameOf<Handler>(), [&m] { (m.*Handler)(); }, caption};
}

void familyButtons(M& m, SceneObject& parent) {
    struct FamilyButton {
        Row row;
        const char* prefix; // of the button's three parts' names
        const char* caption;
        platform::Image** bg;
        platform::Image** icon;
        platform::TextLabel** text;
    };
    const std::array<FamilyButton, 3> buttons{{
        {row<&B::onCasementWindowClicked>(m), "Casement", "Casement", &m.CasementImageBgStyle,
         &m.CasementImageColor, &m.CasementTextColor},
        {row<&B::onTiltTurnClicked>(m), "TiltTurn", "Tilt & Turn", &m.TiltTurnImageBgStyle,
         &m.TiltTurnImageColor, &m.TiltTurnTextColor},
        {row<&B::onSlidingWindowClicked>(m), "sliding", "Sliding", &m.slidingImageBgStyle,
         &m.slidingImageColor, &m.slidingTextColor},
    }};
    for (const FamilyButton& f : buttons) {
        auto& b =
            ui::button(parent, f.row.name, f.row.handler, Place::sized(200, 160), f.row.caption);
        b.object().getComponent<platform::Image>()->color = theme::clear;
        *f.bg = &ui::image(b.object(), fmt::format("{}ImageBgStyle", f.prefix), theme::clear,
                           Place::fill());
        *f.icon = &ui::image(b.object(), fmt::format("{}ImageColor", f.prefix), Color::white(),
                             Place::at(Align::Top, 0, -12, 70, 70));
        *f.text = &ui::label(b.object(), fmt::format("{}TextColor", f.prefix), f.caption,
                             Place::at(Align::Bottom, 0, 8, 196, 56), 30);
        (*f.text)->color = Color::rgba8(147, 149, 149);
        for (auto* g :
             {static_cast<platform::Graphic*>(*f.bg), static_cast<platform::Graphic*>(*f.icon),
              static_cast<platform::Graphic*>(*f.text)})
            g->catchesPointer = false;
        m.windowSelections.push_back(&b.object());
    }
}

void windowStep(SceneObject& panels, M& m) {
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a window family", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    familyButtons(m, families);

    m.windowTypeSelPanel = &titled(panels, "windowTypeSelPanel", "Choose a model",
                                   Place::top(steps::scene::kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    const std::array<std::pair<const char*, SceneObject * M::*>, 3> familyPanels{{
        {"casementType", &M::casementType},
        {"tiltTurnType", &M::tiltTurnType},
        {"slidingType", &M::slidingType},
    }};
    for (const auto& [name, field] : familyPanels) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, name, Place::fill(20, 20, 20, 90));
        ui::grid(p, {196, 84}, {8, 8}, 5);
        m.*field = &p;
    }
    // In the order of the catalogue's table, which the room offers index.
    const std::array<std::pair<Row, SceneObject * M::*>, M::modelCount> models{{
        {row<&M::oncasement1Clicked>(m, "Casement 1"), &M::casementType},
        {row<&M::oncasement2Clicked>(m, "Casement 2"), &M::casementType},
        {row<&M::oncasement3Clicked>(m, "Casement 3"), &M::casementType},
        {row<&M::oncasement4Clicked>(m, "Casement 4"), &M::casementType},
        {row<&M::oncasement5Clicked>(m, "Casement 5"), &M::casementType},
        {row<&M::ontiltturn1Clicked>(m, "Tilt 1"), &M::tiltTurnType},
        {row<&M::ontiltturn2Clicked>(m, "Tilt 2"), &M::tiltTurnType},
        {row<&M::ontiltturn3Clicked>(m, "Tilt 3"), &M::tiltTurnType},
        {row<&M::onsliding1Clicked>(m, "Sliding 1"), &M::slidingType},
        {row<&M::onsliding2Clicked>(m, "Sliding 2"), &M::slidingType},
        {row<&M::onsliding3Clicked>(m, "Sliding 3"), &M::slidingType},
        {row<&M::onsliding4Clicked>(m, "Sliding 4"), &M::slidingType},
    }};
    for (const auto& [r, panel] : models) {
        auto& button = ui::button(*(m.*panel), r.name, r.handler, Place::sized(196, 84), r.caption);
        button.object().getComponent<platform::Image>()->color = theme::pale;
        if (auto* t = button.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = 28;
        m.WindowTypeSelections.push_back(&button.object());
    }
}

void handleStep(SceneObject& panels, M& m) {
    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& styles = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::horizontal(styles, 16, {}, Align::Centre);
    // By style index: flush (sliding), offset (casement), straight (tilt & turn).
    struct Button {
        const char* handler;
        void (M::*h)();
        const char* caption;
    };
    const std::array<Button, 3> styleButtons{{
        {"onFlushClicked", &M::onFlushClicked, "Flush"},
        {"onOffsetClicked", &M::onOffsetClicked, "Offset"},
        {"StraightClicked", &M::StraightClicked, "Straight"},
    }};
    for (const Button& b : styleButtons) {
        SceneObject& t = option(styles, m, b.handler, b.h, b.caption, {260, 100});
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    const std::array<std::vector<Button>, 3> colours{{
        {{"onSliderFlush1Clicked", &M::onSliderFlush1Clicked, "White"},
         {"onSliderFlush2Clicked", &M::onSliderFlush2Clicked, "Black"}},
        {{"OffSet1Clicked", &M::OffSet1Clicked, "White"},
         {"OffSet2Clicked", &M::OffSet2Clicked, "Black"},
         {"Offset3Clicked", &M::Offset3Clicked, "Titanium"}},
        {{"Straigh1Clicked", &M::Straigh1Clicked, "White"},
         {"Straigh2Clicked", &M::Straigh2Clicked, "Black"},
         {"Straigh3Clicked", &M::Straigh3Clicked, "Titanium"}},
    }};
    for (size_t i = 0; i < colours.size(); ++i) {
        SceneObject& g =
            ui::area(*m._HandleColorPanel, fmt::format("_HandleColorTypes {}", i), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const Button& b : colours[i])
            option(g, m, b.handler, b.h, b.caption, {220, 140});
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
}

void glassAndMeshSteps(SceneObject& panels, M& m) {
    auto shared = steps::scene::aluminiumOptionPanels(panels, m, "This window has no mesh option.");
    m.FrostedGlass = shared.frosted;
    m.FrostedGlass->setActive(false);
    m._messageMesh = shared.noMesh;
    m._normalMeshImg = image(*m._NormalMesh);
    m._pulldownMeshImg = image(*m._PullDownMesh);
    m._pleatedlMeshImg = image(*m._pleatedMesh);
    // Never offered: a label, not a button.
    SceneObject& meshRow = *m._NormalMesh->parent();
    m._slidingMesh = &ui::panel(meshRow, "_slidingMesh", Color::white(), Place::sized(220, 160));
    m._slidingMesh->setActive(false);
}

// The rooms with their cameras and the twelve windows with their parts.
void buildModels(platform::Engine& engine, M& m, CustomizeSelectTexture_AL& fin) {
    using room::Room;
    // A balcony visit (no room of the set-up) gets the balcony alone, whose two views stand
    // in for the room cameras, as in the uPVC balcony scene.
    auto* s = Statics_NonDestructables::inst.get();
    const bool balcony = s && s->_BalconySelected && !s->_BedroomSelected &&
                         !s->_BathroomSelected && !s->_KitchenSelected && !s->_DrawingRoomSelected;
    SceneObject& root = engine.createObject(balcony ? "Balcony" : "Rooms");
    auto rooms = balcony ? room::RoomSet::build(engine, &root, {Room::Balcony})
                         : room::RoomSet::build(
                               engine, &root,
                               {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
    auto cat = models::ModelCatalogue::build(engine, &root, rooms, models::aluminiumWindowTable(),
                                             models::ModelCatalogue::aluminiumWindowParts());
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
    for (size_t i = 0; i < fields.size() && i < cat.windows.size(); ++i) {
        m.*fields[i].first = cat.windows[i];
        if (i < cat.windowPositions.size())
            m.*fields[i].second = {cat.windowPositions[i].begin(), cat.windowPositions[i].end()};
    }
    m._casementHandles.offsetHandle.handles = cat.handles("Casement");
    m._slidingHandles.sliderWindowFlushHandle.handles = cat.handles("Sliding");
    m._tiltTurnHandles.straightHandle.handles = cat.handles("Tilt & Turn");
    m._glasses = {cat.singleGlass, cat.doubleGlass, cat.tripleGlass, cat.frostedGlassMat,
                  cat.normalGlassMat};
    m._normalMeshes = cat.normalMeshes;
    m._pullDownMeshes = cat.pullDownMeshes;
    m._pleatedMeshes = cat.pleatedMeshes;
    m._colors = cat._colors;

    fin._textures = cat.Textures;
    fin._casement = cat.frames("Casement");
    fin._tiltTurn = cat.frames("Tilt & Turn");
    fin._slider = cat.frames("Sliding");
}

// The back and forward buttons of the six steps; the trims and bars pairs exist, never shown.
void stepButtons(SceneObject& root, M& m) {
    using P = steps::scene::StepPair<M>;
    steps::scene::stepButtons<M>(
        root, m,
        {P{"_backFromColorPanel", &M::onbackFromColorSelClick, &M::_backFromColorPanel,
           "_forwardFromColorPanel", &M::onforwardFromColorClick, &M::_forwardFromColorPanel},
         P{"_backFromWindowSelPanel", &M::onbackFromWinSelClick, &M::_backFromWindowSelPanel,
           "_forwardFromWindowSelPanel", &M::onforwardFromSelClick, &M::_forwardFromWindowSelPanel},
         P{"_backFromTextureSelPanel", &M::onBackfromTextureSel, &M::_backFromTextureSelPanel,
           "_forwardFromTextureSelPanel", &M::onForwardFromTextureSel,
           &M::_forwardFromTextureSelPanel},
         P{"_backFromHandlePanel", &M::onBackfromHandlesSel, &M::_backFromHandlePanel,
           "_forwardFromHandlePanel", &M::onforwardFromHandlesClick, &M::_forwardFromHandlePanel},
         P{"_backFromGlassPanel", &M::onBackfromGlassSel, &M::_backFromGlassPanel,
           "_forwardFromGlassPanel", &M::onforwardFromGlassClick, &M::_forwardFromGlassPanel},
         P{"_backFromMeshPanel", &M::onBackfromMeshSel, &M::_backFromMeshPanel,
           "_forwardFromMeshPanel", &M::onforwardFromMeshClick, &M::_forwardFromMeshPanel}});
    SceneObject& unused = ui::area(root, "UnusedSteps");
    unused.setActive(false);
    for (SceneObject* M::*f : {&M::_backFromTrimPanel, &M::_forwardFromTrimPanel,
                               &M::_backFromBarPanel, &M::_forwardFromBarPanel})
        m.*f = &ui::area(unused, "");
    m._backFromTrimPanel->setName("_backFromTrimPanel");
    m._forwardFromTrimPanel->setName("_forwardFromTrimPanel");
    m._backFromBarPanel->setName("_backFromBarPanel");
    m._forwardFromBarPanel->setName("_forwardFromBarPanel");
}

} // namespace

void buildRoomWindowAluminiumScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& m = engine.createObject("stepsManager_AL").addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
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
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    steps::scene::colourSwatches(*m._ColorPanel, m, true);
    windowStep(panels, m);
    CustomizeSelectTexture_AL& fin = aluminiumFinishStep(panels, m.texturePanel).finishes;
    handleStep(panels, m);
    glassAndMeshSteps(panels, m);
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
    m.customisedWindowNameInput = saver.nameInput;
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace talvero
