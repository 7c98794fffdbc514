#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/live/LiveStage.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <array>

namespace talvero {

namespace {

using namespace steps::scene;
using M = stepsManager_LiveDoor;
using F = CustomiseWoodTexBalcony;

void doorStep(SceneObject& panels, M& m) {
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a door type", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    struct Family {
        FamilyButton<M> button;
        SceneObject* M::*row;
        const char* rowName;
        std::vector<ui::Action<M>> models;
    };
    // The fourth lift-and-slide door has no door in this scene, so its button is left out.
    const std::array<Family, 5> buttons{{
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
        {{ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Internal", &M::TiltTurnImageBgStyle,
          &M::TiltTurnImageColor, &M::TiltTurnTextColor},
         &M::tiltTurnType,
         "tiltTurnType",
         {ui::action<&M::oninternal1Clicked>("Internal 1"),
          ui::action<&M::oninternal2Clicked>("Internal 2")}},
    }};
    for (const Family& f : buttons)
        m.windowSelections.push_back(&familyButton(families, m, f.button, 200));

    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    for (const Family& f : buttons) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, f.rowName, Place::fill(20, 20, 20, 90));
        ui::grid(p, {230, 84}, {8, 8}, 4);
        m.*f.row = &p;
        for (const auto& row : f.models) {
            auto& button = ui::button(p, m, row, Place::sized(230, 84));
            button.object().getComponent<platform::Image>()->color = theme::pale;
        }
    }
}

void finishSteps(SceneObject& panels, M& m, F*& finishes, F*& internalFinishes) {
    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& casement =
        ui::area(*m.texturePanel, "CustomiseWoodTexBalcony", Place::fill(20, 20, 20, 90));
    finishes = &casement.addComponent<F>();
    upvcFinishCells(casement, *finishes);
    m.internaldoortexturePanel =
        &titled(panels, "internaldoortexturePanel", "Choose a finish", Place::fill());
    SceneObject& internal = ui::area(*m.internaldoortexturePanel, "CustomiseWoodTexBalcony",
                                     Place::fill(20, 20, 20, 90));
    internalFinishes = &internal.addComponent<F>();
    internalFinishCells(internal, *internalFinishes);
}

void handleStep(SceneObject& panels, M& m) {
    // By element of `_handlesType`: lift-and-slide 0, casement 3, slide-and-fold 6, sliding
    // 1, 2, 4, 5 and 7.
    doorHandlePanel<M>(panels, m,
                       {{"DSC", "onDSCClicked", &M::onDSCClicked},
                        {"Flush", "onFlushClicked", &M::onFlushClicked},
                        {"Inline", "onInlineClicked", &M::onInlineClicked},
                        {"Scroll", "onScrollClicked", &M::onScrollClicked},
                        {"Pull", "onPullClicked", &M::onPullClicked},
                        {"Patio", "onPatioFlushClicked", &M::onPatioFlushClicked},
                        {"Bi-Fold", "onBiFoldClicked", &M::onBiFoldClicked},
                        {"D Line", "onDLineClicked", &M::onDLineClicked}},
                       doorHandleColourRows<M>());
}

void stepPanels(SceneObject& root, M& m, F*& finishes, F*& internalFinishes) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    doorStep(panels, m);
    finishSteps(panels, m, finishes, internalFinishes);
    handleStep(panels, m);
    optionPanels(panels, m,
                 {.noMesh = "This door has no mesh option.",
                  .barsNeedGlass = "Georgian bars come with the glass this door offers them in."});
    m._NormalMesh->setActive(false);
    m._PullDownMesh->setActive(false);
    m._pleatedMesh->setActive(false);
    m._slidingMesh->setActive(false);
    m._NormalMeshImg = image(*m._NormalMesh);
    m._pulldownMesh = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
    m.messageMesh = m._messageMesh;
    m.messageBar = m._messageBar;
    // Only the door step shows until the steps move on.
    for (SceneObject* p : {m.texturePanel, m.internaldoortexturePanel, m.HandlePanel, m.glassPanel,
                           m.TrimsPanel, m.meshPanel, m.barPanel, m.windowTypeSelPanel})
        p->setActive(false);
    m._GyroScript = &ui::area(panels, "_GyroScript", Place::fill());
}

void stepButtons(SceneObject& root, M& m) {
    steps::scene::stepButtons<M>(
        root, m,
        {{"_backFromWindowSelPanel", &M::onbackFromWinSelClick, &M::_backFromWindowSelPanel,
          "_forwardFromWindowSelPanel", &M::onforwardFromSelClick, &M::_forwardFromWindowSelPanel},
         {"_backFromTextureSelPanel", &M::onBackfromTextureSel, &M::_backFromTextureSelPanel,
          "_forwardFromTextureSelPanel", &M::onForwardFromTextureSel,
          &M::_forwardFromTextureSelPanel},
         {"_backFromInternalTextureSelPanel", &M::onBackFromInternalTexture,
          &M::_backFromInternalTextureSelPanel, "_forwardFromInternalTextureSelPanel",
          &M::onForwardFromInternalTextureSelection, &M::_forwardFromInternalTextureSelPanel},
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
    // The internal finish's controls show only on its own step.
    m._backFromInternalTextureSelPanel->setActive(false);
    m._forwardFromInternalTextureSelPanel->setActive(false);
}

} // namespace

void buildLiveDoorScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    // The background starts before the customiser's own start-up.
    auto& bg = engine.createObject("LiveBackground").addComponent<live::LiveBackground>();
    bg.variant = live::LiveBackground::Variant::StopOnPicker;
    SceneObject& controller = engine.createObject("stepsManager_LiveDoor");
    M& m = controller.addComponent<M>();
    m.background = &bg;
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    bg.imagectr = m.imagectr;
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "1";
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    header(root, m);
    live::backgroundButtons(root, m);
    F* finishes = nullptr;
    F* internalFinishes = nullptr;
    stepPanels(root, m, finishes, internalFinishes);
    finalScreen(root, m, "Your door is ready");
    stepButtons(root, m);
    JourneyTexts journey{.title = "Your door",
                         .environmentCaption = "Background",
                         .modelCaption = "Door",
                         .laterBlock = &m._InternalJourneyPanel};
    // Journey button 0 picks another photo.
    journey.environmentEdit = [&m](SceneObject& line) -> platform::Button& {
        return ui::button<&M::OnPressShowPicker>(line, m, Place::at(Align::Right, -10, 0, 130, 70),
                                                 "Photo");
    };
    journeyPanel(root, m, journey);
    editBars(root, m);
    overlays(engine, m,
             {.pickFirst = "Please select a door to continue.",
              .leave = "Leave this door? Your choices will be cleared."});
    buildLiveDoorModels(engine, m, bg, *finishes, *internalFinishes);
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedDoorNameInput");
    m.customisedDoorNameInput = saver.nameInput;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

void registerLiveDoorScenes(platform::SceneRegistry& registry) {
    registry.add("NewLiveViewSelectionDoorPelvar", buildLiveDoorScene);
}

} // namespace talvero
