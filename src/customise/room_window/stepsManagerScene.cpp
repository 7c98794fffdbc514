#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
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

using namespace steps::scene;
using M = stepsManager;

void stepPanels(SceneObject& root, M& m, customiseCasement*& finishes) {
    const Place area = Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea);
    SceneObject& panels = ui::area(root, "StepPanels", area);

    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);

    // Window step: families below, models above.
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a window family", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    // In the order of `windowSelections`: casement, sliding, tilt & turn, comb, villa.
    const std::array<FamilyButton<M>, 5> familyButtons{{
        {ui::action<&M::onCasementWindowClicked>(""), "Casement", "Casement",
         &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
        {ui::action<&M::onSlidingWindowClicked>(""), "sliding", "Sliding", &M::slidingImageBgStyle,
         &M::slidingImageColor, &M::slidingTextColor},
        {ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Tilt & Turn", &M::TiltTurnImageBgStyle,
         &M::TiltTurnImageColor, &M::TiltTurnTextColor},
        {ui::action<&M::onCombinationClicked>(""), "Comb", "Combination", &M::CombImageBgStyle,
         &M::CombImageColor, &M::CombTextColor},
        {ui::action<&M::onVillaClicked>(""), "Villa", "Villa", &M::VillaImageBgStyle,
         &M::VillaImageColor, &M::VillaTextColor},
    }};
    for (const FamilyButton<M>& f : familyButtons)
        m.windowSelections.push_back(&familyButton(families, m, f, 200));

    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    struct ModelButton {
        ui::Action<M> row;
        int family;
    };
    const std::array<ModelButton, 20> models{{
        {ui::action<&M::oncasement1Clicked>("Casement 1"), 0},
        {ui::action<&M::oncasement2Clicked>("Casement 2"), 0},
        {ui::action<&M::oncasement3Clicked>("Casement 3"), 0},
        {ui::action<&M::oncasement4Clicked>("Casement 4"), 0},
        {ui::action<&M::oncasement5Clicked>("Casement 5"), 0},
        {ui::action<&M::oncasement6Clicked>("Casement 6"), 0},
        {ui::action<&M::ontiltturn1Clicked>("Tilt & Turn 1"), 1},
        {ui::action<&M::ontiltturn2Clicked>("Tilt & Turn 2"), 1},
        {ui::action<&M::onsliding1Clicked>("Sliding 1"), 2},
        {ui::action<&M::onsliding2Clicked>("Sliding 2"), 2},
        {ui::action<&M::onsliding3Clicked>("Sliding 3"), 2},
        {ui::action<&M::onsliding4Clicked>("Sliding 4"), 2},
        {ui::action<&M::oncomb1Clicked>("Combination 1"), 3},
        {ui::action<&M::oncomb2Clicked>("Combination 2"), 3},
        {ui::action<&M::oncomb3Clicked>("Combination 3"), 3},
        {ui::action<&M::oncomb4Clicked>("Combination 4"), 3},
        {ui::action<&M::onVilla1Clicked>("Villa 1"), 4},
        {ui::action<&M::onVilla2Clicked>("Villa 2"), 4},
        {ui::action<&M::onVilla3Clicked>("Villa 3"), 4},
        {ui::action<&M::onVilla4Clicked>("Villa 4"), 4},
    }};
    const std::array<std::pair<const char*, SceneObject * M::*>, 5> familyPanels{{
        {"casementType", &M::casementType},
        {"tiltTurnType", &M::tiltTurnType},
        {"slidingType", &M::slidingType},
        {"combinationType", &M::combinationType},
        {"villaType", &M::villaType},
    }};
    for (const auto& [name, field] : familyPanels) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, name, Place::fill(20, 20, 20, 90));
        ui::grid(p, {196, 84}, {8, 8}, 5);
        m.*field = &p;
    }
    for (const ModelButton& b : models) {
        auto& button = ui::button(*(m.*familyPanels[size_t(b.family)].second), m, b.row,
                                  Place::sized(196, 84));
        button.object().getComponent<platform::Image>()->color = theme::pale;
        if (auto* t = button.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = 28;
        m.WindowTypeSelections.push_back(&button.object());
    }

    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& finishObject =
        ui::area(*m.texturePanel, "customiseCasement", Place::fill(20, 20, 20, 90));
    finishes = &finishObject.addComponent<customiseCasement>();
    upvcFinishCells(finishObject, *finishes);

    upvcHandlePanel<M>(panels, m,
                       {{{"Gold", "onPatioFlush1Clicked", &M::onPatioFlush1Clicked},
                         {"Chrome", "onPatioFlush2Clicked", &M::onPatioFlush2Clicked},
                         {"White", "onPatioFlush3Clicked", &M::onPatioFlush3Clicked},
                         {"Black", "onPatioFlush4Clicked", &M::onPatioFlush4Clicked}}});

    steps::scene::optionPanels(panels, m);
    m._normalMesh = image(*m._NormalMesh);
    m._pulldownMesh = image(*m._PullDownMesh);
}

void stepButtons(SceneObject& root, M& m) {
    steps::scene::stepButtons<M>(
        root, m,
        {{"_backFromColorPanel", &M::onbackFromColorSelClick, &M::_backFromColorPanel,
          "_forwardFromColorPanel", &M::onforwardFromColorClick, &M::_forwardFromColorPanel},
         {"_backFromWindowSelPanel", &M::onbackFromWinSelClick, &M::_backFromWindowSelPanel,
          "_forwardFromWindowSelPanel", &M::onforwardFromSelClick, &M::_forwardFromWindowSelPanel},
         {"_backFromTextureSelPanel", &M::onBackfromTextureSel, &M::_backFromTextureSelPanel,
          "_forwardFromTextureSelPanel", &M::onForwardFromTextureSel,
          &M::_forwardFromTextureSelPanel},
         {"_backFromHandlePanel", &M::onBackfromHandlesSel, &M::_backFromHandlePanel,
          "_forwardFromHandlePanel", &M::onforwardFromHandlesClick, &M::_forwardFromHandlePanel},
         {"_backFromGlassPanel", &M::onBackfromGlassSel, &M::_backFromGlassPanel,
          "_forwardFromGlassPanel", &M::onforwardFromGlassClick, &M::_forwardFromGlassPanel},
         {"_backFromTrimPanel", &M::onBackfromTrimClick, &M::_backFromTrimPanel,
          "_forwardFromTrimPanel", &M::onforwardFromTrimsClick, &M::_forwardFromTrimPanel},
         {"_backFromMeshPanel", &M::onBackfromMeshSel, &M::_backFromMeshPanel,
          "_forwardFromMeshPanel", &M::onforwardFromMeshClick, &M::_forwardFromMeshPanel},
         {"_backFromBarPanel", &M::onBackfromGrillsBarsSel, &M::_backFromBarPanel,
          "_forwardFromBarPanel", &M::onforwardFromGrillsBarsClick, &M::_forwardFromBarPanel}});
}

void buildScene(platform::Engine& engine, bool balcony) {
    addSurvivingObjects(engine);
    SceneObject& controller = engine.createObject("stepsManager");
    M& m = controller.addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    customiseCasement* finishes = nullptr;
    steps::scene::viewControls(root, m);
    steps::scene::header(root, m);
    stepPanels(root, m, finishes);
    steps::scene::finalScreen(root, m, "Your window is ready");
    stepButtons(root, m);
    steps::scene::journeyPanel(root, m);
    steps::scene::editBars(root, m);
    steps::scene::overlays(engine, m);
    buildRoomWindowModels(engine, m, *finishes, balcony);
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedWindowNameInput");
    m.customisedWindowNameInput = saver.nameInput;
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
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
