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
    // The fourth lift-and-slide door has no door in this scene, so its button is left out.
    auto families = upvcDoorFamilies<M>();
    families.push_back({{ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Internal",
                         &M::TiltTurnImageBgStyle, &M::TiltTurnImageColor, &M::TiltTurnTextColor},
                        &M::tiltTurnType,
                        "tiltTurnType",
                        {ui::action<&M::oninternal1Clicked>("Internal 1"),
                         ui::action<&M::oninternal2Clicked>("Internal 2")}});
    steps::scene::doorStep(panels, m, families, 200);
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
