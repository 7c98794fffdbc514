#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor.h"
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <array>

namespace talvero {

namespace {

using namespace steps::scene;
using M = stepsManagerDoor;
using F = CustomiseWoodTexBalcony;

void doorStep(SceneObject& panels, M& m) {
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a door type", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    struct Family {
        FamilyButton<M> button;
        SceneObject* M::*panel;
        const char* panelName;
        std::vector<ui::Action<M>> models;
    };
    // The internal family and the fourth lift-and-slide door have no door in this scene, so
    // their buttons are left out.
    const std::array<Family, 4> buttons{{
        {{ui::action<&M::onCasementWindowClicked>(""), "Casement", "Casement",
          &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
         &M::casementType,
         "casementType",
         {ui::action<&M::oncasement1Clicked>("Casement 1"),
          ui::action<&M::oncasement2Clicked>("Casement 2"),
          ui::action<&M::oncasement3Clicked>("Casement 3"),
          ui::action<&M::oncasement4Clicked>("Casement 4")}},
        {{ui::action<&M::onSlidingWindowClicked>(""), "sliding", "Lift & Slide",
          &M::slidingImageBgStyle, &M::slidingImageColor, &M::slidingTextColor},
         &M::slidingType,
         "slidingType",
         {ui::action<&M::onsliding1Clicked>("Lift & Slide 1"),
          ui::action<&M::onsliding2Clicked>("Lift & Slide 2"),
          ui::action<&M::onsliding3Clicked>("Lift & Slide 3")}},
        {{ui::action<&M::onCombinationClicked>(""), "Comb", "Slide & Fold", &M::CombImageBgStyle,
          &M::CombImageColor, &M::CombTextColor},
         &M::combinationType,
         "combinationType",
         {ui::action<&M::oncomb1Clicked>("Slide & Fold 1"),
          ui::action<&M::oncomb2Clicked>("Slide & Fold 2"),
          ui::action<&M::oncomb3Clicked>("Slide & Fold 3"),
          ui::action<&M::oncomb4Clicked>("Slide & Fold 4")}},
        {{ui::action<&M::onVillaClicked>(""), "Villa", "Sliding", &M::VillaImageBgStyle,
          &M::VillaImageColor, &M::VillaTextColor},
         &M::villaType,
         "villaType",
         {ui::action<&M::onVilla1Clicked>("Sliding 1"),
          ui::action<&M::onVilla2Clicked>("Sliding 2"),
          ui::action<&M::onVilla3Clicked>("Sliding 3"),
          ui::action<&M::onVilla4Clicked>("Sliding 4")}},
    }};
    for (const Family& f : buttons)
        familyButton(families, m, f.button, 240);

    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    for (const Family& f : buttons) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, f.panelName, Place::fill(20, 20, 20, 90));
        ui::grid(p, {230, 84}, {8, 8}, 4);
        m.*f.panel = &p;
        for (const auto& row : f.models) {
            auto& button = ui::button(p, m, row, Place::sized(230, 84));
            button.object().getComponent<platform::Image>()->color = theme::pale;
        }
    }
    // The internal family's model panel stays empty.
    m.tiltTurnType = &ui::area(*m.windowTypeSelPanel, "tiltTurnType", Place::fill(20, 20, 20, 90));
}

void finishStep(SceneObject& panels, M& m, F*& finishes) {
    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& holder =
        ui::area(*m.texturePanel, "CustomiseWoodTexBalcony", Place::fill(20, 20, 20, 90));
    finishes = &holder.addComponent<F>();
    upvcFinishCells(holder, *finishes);
}

void handleStep(SceneObject& panels, M& m) {
    using B = OptionButton<M>;
    // By element of `_handlesType`: what each door family is offered.
    const std::vector<B> types{
        {"DSC", "onDSCClicked", &M::onDSCClicked},
        {"Offset", "onOffsetClicked", &M::onOffsetClicked},
        {"Inline", "onInlineClicked", &M::onInlineClicked},
        {"Flush", "onFlushClicked", &M::onFlushClicked},
        {"Pull", "onPullClicked", &M::onPullClicked},
        {"Scroll", "onScrollClicked", &M::onScrollClicked},
        {"Patio", "onPatioFlushClicked", &M::onPatioFlushClicked},
        {"D Line", "onDLineClicked", &M::onDLineClicked},
        {"Bi-Fold", "onBiFoldClicked", &M::onBiFoldClicked},
    };
    // Row k + 1 holds the colours of type k; row 0 the offset colours.
    auto rows = doorHandleColourRows<M>();
    rows.insert(rows.begin(), {{"Gold", "onOffset1Clicked", &M::onOffset1Clicked},
                               {"Chrome", "onOffset2Clicked", &M::onOffset2Clicked},
                               {"White", "onOffset3Clicked", &M::onOffset3Clicked},
                               {"Black", "onOffset4Clicked", &M::onOffset4Clicked}});
    doorHandlePanel(panels, m, types, rows);
}

void stepPanels(SceneObject& root, M& m, F*& finishes) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);
    doorStep(panels, m);
    finishStep(panels, m, finishes);
    handleStep(panels, m);
    optionPanels(panels, m,
                 {.noMesh = "This door has no mesh option.",
                  .barsNeedGlass = "Georgian bars come with the glass this door offers them in."});
    m._NormalMeshImg = image(*m._NormalMesh);
    m._pulldownMesh = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
    m.messageMesh = m._messageMesh;
    m.messageBar = m._messageBar;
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

} // namespace

void buildBalconyDoorScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    SceneObject& controller = engine.createObject("stepsManagerDoor");
    M& m = controller.addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "1";
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    F* finishes = nullptr;
    viewControls(root, m);
    header(root, m);
    stepPanels(root, m, finishes);
    finalScreen(root, m, "Your door is ready");
    stepButtons(root, m);
    journeyPanel(root, m, {.title = "Your door", .modelCaption = "Door"});
    editBars(root, m);
    overlays(engine, m,
             {.pickFirst = "Please select a door to continue.",
              .leave = "Leave this door? Your choices will be cleared."});
    buildBalconyDoorModels(engine, m, *finishes);
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedDoorNameInput");
    m.customisedDoorNameInput = saver.nameInput;
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

void registerBalconyDoorScenes(platform::SceneRegistry& registry) {
    registry.add("New_AllComplete CustomisePelvarDoor", buildBalconyDoorScene);
}

} // namespace talvero
