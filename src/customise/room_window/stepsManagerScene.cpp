#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/room_window/RoomStepScene.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;
using room_scene::option;
using room_scene::titled;
using M = stepsManager;
using B = RoomStepController;
using Handler = void (M::*)();

platform::Image* image(SceneObject& o) {
    return o.getComponent<platform::Image>();
}

void stepPanels(SceneObject& panels, M& m, customiseCasement*& finishes) {
    room_scene::familyButtons(
        m, {{room_scene::row<&B::onCasementWindowClicked>(m), "Casement", "Casement",
             &m.CasementImageBgStyle, &m.CasementImageColor, &m.CasementTextColor},
            {room_scene::row<&B::onSlidingWindowClicked>(m), "sliding", "Sliding",
             &m.slidingImageBgStyle, &m.slidingImageColor, &m.slidingTextColor},
            {room_scene::row<&B::onTiltTurnClicked>(m), "TiltTurn", "Tilt & Turn",
             &m.TiltTurnImageBgStyle, &m.TiltTurnImageColor, &m.TiltTurnTextColor},
            {room_scene::row<&M::onCombinationClicked>(m), "Comb", "Combination",
             &m.CombImageBgStyle, &m.CombImageColor, &m.CombTextColor},
            {room_scene::row<&M::onVillaClicked>(m), "Villa", "Villa", &m.VillaImageBgStyle,
             &m.VillaImageColor, &m.VillaTextColor}});
    room_scene::modelButtons(m,
                             {{"casementType", &m.casementType},
                              {"tiltTurnType", &m.tiltTurnType},
                              {"slidingType", &m.slidingType},
                              {"combinationType", &m.combinationType},
                              {"villaType", &m.villaType}},
                             {
                                 {room_scene::row<&M::oncasement1Clicked>(m, "Casement 1"), 0},
                                 {room_scene::row<&M::oncasement2Clicked>(m, "Casement 2"), 0},
                                 {room_scene::row<&M::oncasement3Clicked>(m, "Casement 3"), 0},
                                 {room_scene::row<&M::oncasement4Clicked>(m, "Casement 4"), 0},
                                 {room_scene::row<&M::oncasement5Clicked>(m, "Casement 5"), 0},
                                 {room_scene::row<&M::oncasement6Clicked>(m, "Casement 6"), 0},
                                 {room_scene::row<&M::ontiltturn1Clicked>(m, "Tilt & Turn 1"), 1},
                                 {room_scene::row<&M::ontiltturn2Clicked>(m, "Tilt & Turn 2"), 1},
                                 {room_scene::row<&M::onsliding1Clicked>(m, "Sliding 1"), 2},
                                 {room_scene::row<&M::onsliding2Clicked>(m, "Sliding 2"), 2},
                                 {room_scene::row<&M::onsliding3Clicked>(m, "Sliding 3"), 2},
                                 {room_scene::row<&M::onsliding4Clicked>(m, "Sliding 4"), 2},
                                 {room_scene::row<&M::oncomb1Clicked>(m, "Combination 1"), 3},
                                 {room_scene::row<&M::oncomb2Clicked>(m, "Combination 2"), 3},
                                 {room_scene::row<&M::oncomb3Clicked>(m, "Combination 3"), 3},
                                 {room_scene::row<&M::oncomb4Clicked>(m, "Combination 4"), 3},
                                 {room_scene::row<&M::onVilla1Clicked>(m, "Villa 1"), 4},
                                 {room_scene::row<&M::onVilla2Clicked>(m, "Villa 2"), 4},
                                 {room_scene::row<&M::onVilla3Clicked>(m, "Villa 3"), 4},
                                 {room_scene::row<&M::onVilla4Clicked>(m, "Villa 4"), 4},
                             });

    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& finishObject =
        ui::area(*m.texturePanel, "customiseCasement", Place::fill(20, 20, 20, 90));
    finishes = &finishObject.addComponent<customiseCasement>();
    ui::grid(finishObject, {140, 260}, {8, 8}, 7);
    using F = customiseCasement;
    struct FinishButton {
        ui::Action<F> row;
        const char* caption;
        Color colour; // the finish's own colour
    };
    const std::array<FinishButton, 7> finishButtons{{
        {ui::action<&F::onDarkOakClicked>(""), "Dark Oak", Color::rgba8(92, 58, 36)},
        {ui::action<&F::onLightOakClicked>(""), "Light Oak", Color::rgba8(196, 150, 98)},
        {ui::action<&F::onWhitePristineClicked>(""), "White Pristine", Color::rgba8(246, 246, 244)},
        {ui::action<&F::onMahagonyClicked>(""), "Mahagony", Color::rgba8(120, 46, 32)},
        {ui::action<&F::onSilverBrushClicked>(""), "Silver Brush", Color::rgba8(176, 180, 186)},
        {ui::action<&F::onFlemishGoldClicked>(""), "Flemish Gold", Color::rgba8(190, 150, 70)},
        {ui::action<&F::onWalnutClicked>(""), "Walnut", Color::rgba8(110, 76, 50)},
    }};
    for (size_t i = 0; i < finishButtons.size(); ++i) {
        const FinishButton& f = finishButtons[i];
        SceneObject& cell =
            ui::area(finishObject, fmt::format("TextureFrame {}", i), Place::sized(140, 260));
        finishes->TextureFrame.push_back(
            &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 136, 136)));
        auto& b = ui::button(cell, *finishes, f.row, Place::at(Align::Top, 0, -8, 120, 120));
        b.object().getComponent<platform::Image>()->color = f.colour;
        ui::label(cell, "Text", f.caption, Place::at(Align::Bottom, 0, 0, 140, 110), 26).color =
            theme::muted;
    }

    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& styles = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::grid(styles, {230, 100}, {12, 12}, 4);
    struct StyleButton {
        const char* caption;
        const char* handler;
        Handler h;
    };
    const std::array<StyleButton, 9> styleButtons{{
        {"Inline", "onInlineClicked", &M::onInlineClicked},
        {"Flush", "onFlushClicked", &M::onFlushClicked},
        {"Pull", "onPullClicked", &M::onPullClicked},
        {"Scroll", "onScrollClicked", &M::onScrollClicked},
        {"Patio", "onPatioFlushClicked", &M::onPatioFlushClicked},
        {"D-Line", "onDLineClicked", &M::onDLineClicked},
        {"Bi-Fold", "onBiFoldClicked", &M::onBiFoldClicked},
        {"DSC", "onDSCClicked", &M::onDSCClicked},
        {"Offset", "onOffsetClicked", &M::onOffsetClicked},
    }};
    for (size_t i = 0; i < styleButtons.size(); ++i) {
        SceneObject& t = option(styles, m, styleButtons[i].handler, styleButtons[i].h,
                                styleButtons[i].caption, {230, 100});
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    // One row of colour buttons per style, in the style order.
    struct ColourButton {
        const char* caption;
        const char* handler;
        Handler h;
    };
    const std::array<std::vector<ColourButton>, 9> colourButtons{{
        {{"White", "onInline1Clicked", &M::onInline1Clicked},
         {"Black", "onInline2Clicked", &M::onInline2Clicked}},
        {{"Gold", "onFlush1Clicked", &M::onFlush1Clicked},
         {"Chrome", "onFlush2Clicked", &M::onFlush2Clicked},
         {"White", "onFlush3Clicked", &M::onFlush3Clicked},
         {"Black", "onFlush4Clicked", &M::onFlush4Clicked}},
        {{"Gold", "onPull1Clicked", &M::onPull1Clicked},
         {"Chrome", "onPull2Clicked", &M::onPull2Clicked},
         {"White", "onPull3Clicked", &M::onPull3Clicked},
         {"Black", "onPull4Clicked", &M::onPull4Clicked}},
        {{"Gold", "onScroll1Clicked", &M::onScroll1Clicked},
         {"Chrome", "onScroll2Clicked", &M::onScroll2Clicked},
         {"White", "onScroll3Clicked", &M::onScroll3Clicked},
         {"Black", "onScroll4Clicked", &M::onScroll4Clicked}},
        {{"Gold", "onPatioFlush1Clicked", &M::onPatioFlush1Clicked},
         {"Chrome", "onPatioFlush2Clicked", &M::onPatioFlush2Clicked},
         {"White", "onPatioFlush3Clicked", &M::onPatioFlush3Clicked},
         {"Black", "onPatioFlush4Clicked", &M::onPatioFlush4Clicked}},
        {{"Gold", "onDLine1Clicked", &M::onDLine1Clicked},
         {"Chrome", "onDline2Clicked", &M::onDline2Clicked},
         {"White", "onDline3Clicked", &M::onDline3Clicked},
         {"Black", "onDline4Clicked", &M::onDline4Clicked}},
        {{"Gold", "onBiFold1Clicked", &M::onBiFold1Clicked},
         {"Chrome", "onBiFold2Clicked", &M::onBiFold2Clicked}},
        {{"Gold", "onDSC1Clicked", &M::onDSC1Clicked},
         {"Chrome", "onDSC2Clicked", &M::onDSC2Clicked}},
        {{"Gold", "onOffset1Clicked", &M::onOffset1Clicked},
         {"Chrome", "onOffset2Clicked", &M::onOffset2Clicked},
         {"White", "onOffset3Clicked", &M::onOffset3Clicked},
         {"Black", "onOffset4Clicked", &M::onOffset4Clicked}},
    }};
    for (size_t i = 0; i < colourButtons.size(); ++i) {
        SceneObject& g = ui::area(*m._HandleColorPanel,
                                  fmt::format("_HandleColorTypes {}", i).c_str(), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const ColourButton& c : colourButtons[i])
            option(g, m, c.handler, c.h, c.caption, {200, 140});
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }

    m.glassPanel = &titled(panels, "glassPanel", "Glass", Place::fill());
    SceneObject& glassRow = ui::area(*m.glassPanel, "Glasses", Place::fill(20, 40, 20, 90));
    ui::horizontal(glassRow, 16, {}, Align::Centre);
    m._SingleGlass = image(option(glassRow, m, "onSingleGlassClicked", &M::onSingleGlassClicked,
                                  "Single", {220, 160}));
    m._DoubleGlass = image(option(glassRow, m, "onDoubleGlassClicked", &M::onDoubleGlassClicked,
                                  "Double", {220, 160}));
    m.TripleGlass = &option(glassRow, m, "onTripleGlassClicked", &M::onTripleGlassClicked, "Triple",
                            {220, 160});
    m.FrostedGlass =
        &option(glassRow, m, "onFrostedClicked", &M::onFrostedClicked, "Frosted", {220, 160});
    m.FrostedGlass->setActive(false);

    m.TrimsPanel = &titled(panels, "TrimsPanel", "Trims", Place::fill());
    SceneObject& trimRow = ui::area(*m.TrimsPanel, "Trims", Place::fill(20, 40, 20, 90));
    ui::horizontal(trimRow, 16, {}, Align::Centre);
    const std::array<StyleButton, 4> trimButtons{{
        {"Bullnose", "onBullNoseClicked", &M::onBullNoseClicked},
        {"L-Trim", "onLTrimClicked", &M::onLTrimClicked},
        {"Pencil", "onPencilTrimClidked", &M::onPencilTrimClidked},
        {"Quadrant", "onQuadrantClicked", &M::onQuadrantClicked},
    }};
    for (size_t i = 0; i < trimButtons.size(); ++i)
        m.trimsColor[i] = image(option(trimRow, m, trimButtons[i].handler, trimButtons[i].h,
                                       trimButtons[i].caption, {220, 160}));

    m.meshPanel = &titled(panels, "meshPanel", "Mesh", Place::fill());
    SceneObject& meshRow = ui::area(*m.meshPanel, "Meshes", Place::fill(20, 120, 20, 90));
    ui::horizontal(meshRow, 16, {}, Align::Centre);
    m._NormalMesh =
        &option(meshRow, m, "onNormalMeshClicked", &M::onNormalMeshClicked, "Normal", {220, 160});
    m._normalMesh = m._NormalMesh->getComponent<platform::Image>();
    m._PullDownMesh = &option(meshRow, m, "onPullDownMeshClicked", &M::onPullDownMeshClicked,
                              "Pull-down", {220, 160});
    m._pulldownMesh = m._PullDownMesh->getComponent<platform::Image>();
    m._pleatedMesh = &option(meshRow, m, "onPleatedMeshClicked", &M::onPleatedMeshClicked,
                             "Pleated", {220, 160});
    m._slidingMesh = &option(meshRow, m, "onSlidingMeshClicked", &M::onSlidingMeshClicked,
                             "Sliding", {220, 160});
    m._messageMesh = &ui::label(*m.meshPanel, "_messageMesh", "This window has no mesh option.",
                                Place::bottom(100, 20), 36)
                          .object();

    m.barPanel = &titled(panels, "barPanel", "Grills and bars", Place::fill());
    SceneObject& barRow = ui::area(*m.barPanel, "Bars", Place::fill(20, 120, 20, 90));
    ui::horizontal(barRow, 16, {}, Align::Centre);
    m._SingleGeorgian = &option(barRow, m, "onSingleGeorgianClicked", &M::onSingleGeorgianClicked,
                                "Single Georgian", {260, 160});
    m.SingleGeorgian = m._SingleGeorgian->getComponent<platform::Image>();
    m._DoubleGeorgian = &option(barRow, m, "onDoubleGeorgianClicked", &M::onDoubleGeorgianClicked,
                                "Double Georgian", {260, 160});
    m.DoubleGeorgian = m._DoubleGeorgian->getComponent<platform::Image>();
    m._Grill = &option(barRow, m, "onGrillClicked", &M::onGrillClicked, "Grill", {260, 160});
    m.grill = m._Grill->getComponent<platform::Image>();
    m._messageBar =
        &ui::label(*m.barPanel, "_messageBar", "Georgian bars come with single or double glass.",
                   Place::bottom(100, 20), 34)
             .object();
    // The first step leaves the bars panel as the scene has it.
    m.barPanel->setActive(false);
}

void buildScene(platform::Engine& engine, bool balcony) {
    auto& m = engine.createObject("stepsManager").addComponent<M>();
    customiseCasement* finishes = nullptr;
    room_scene::RoomSceneParts parts{.trimsBack = [&m] { m.onBackfromTrimClick(); },
                                     .trimsForward = [&m] { m.onforwardFromTrimsClick(); },
                                     .barsBack = [&m] { m.onBackfromGrillsBarsSel(); },
                                     .barsForward = [&m] { m.onforwardFromGrillsBarsClick(); },
                                     .trimsEdit = [&m] { m.onUpdateTrimsChange(); },
                                     .barsEdit = [&m] { m.onUpdateBarChange(); },
                                     .trimsUpdate = [&m] { m.UpdateTrims(); },
                                     .barsUpdate = [&m] { m.UpdateBar(); },
                                     .trimsAndBarsSaved = true};
    room_scene::build(
        engine, m, parts, [&](SceneObject& panels) { stepPanels(panels, m, finishes); },
        [&] { buildRoomWindowModels(engine, m, *finishes, balcony); });
}

} // namespace

void buildRoomWindowScene(platform::Engine& engine) {
    buildScene(engine, false);
}

void buildRoomWindowBalconyScene(platform::Engine& engine) {
    buildScene(engine, true);
}

void registerRoomWindowScenes(platform::SceneRegistry& registry) {
    registry.add("New_AllComplete Customise 1", buildRoomWindowScene);
    registry.add("New_AllComplete CustomiseBal", buildRoomWindowBalconyScene);
    registry.add("New_AllComplete Customise_AL", buildRoomWindowAluminiumScene);
}

} // namespace talvero
