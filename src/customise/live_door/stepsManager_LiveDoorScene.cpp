/*
 * Builds the uPVC live door scene and registers both live door scenes. buildLiveDoorScene starts
 * with the customiser, its root and its background, then adds the step panels, the final screen,
 * the step buttons, the journey panel and the door models. The builders write what they create
 * into the customiser's public fields, so later calls rely on earlier ones. The two finish panels
 * travel through local pointers to the door models.
 */
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/live/LiveSceneParts.h"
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
    // The internal doors use the tilt-and-turn members for their button, pictures and text, so a
    // change to those members changes the internal family here.
    families.push_back({{ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Internal",
                         &M::TiltTurnImageBgStyle, &M::TiltTurnImageColor, &M::TiltTurnTextColor},
                        &M::tiltTurnType,
                        "tiltTurnType",
                        {ui::action<&M::oninternal1Clicked>("Internal 1"),
                         ui::action<&M::oninternal2Clicked>("Internal 2")}});
    // The qualifier is needed because the function of the same name in this file hides the shared
    // one in ordinary lookup.
    steps::scene::doorStep(panels, m, families, 200);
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

// Both finish pointers are passed by reference and set here. The caller starts them at null and
// dereferences them later, so neither assignment may be skipped.
void stepPanels(SceneObject& root, M& m, F*& finishes, F*& internalFinishes) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    doorStep(panels, m);
    finishes = &upvcFinishPanel<F>(panels, m);
    internalFinishes = &internalFinishPanel<F>(panels, m);
    handleStep(panels, m);
    optionPanels(panels, m,
                 {.noMesh = "This door has no mesh option.",
                  .barsNeedGlass = "Georgian bars come with the glass this door offers them in."});
    // The mesh buttons must exist by now, as they are dereferenced without a test. They start
    // hidden because which mesh is offered depends on the door picked.
    m._NormalMesh->setActive(false);
    m._PullDownMesh->setActive(false);
    m._pleatedMesh->setActive(false);
    m._slidingMesh->setActive(false);
    m._NormalMeshImg = image(*m._NormalMesh);
    m._pulldownMesh = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
    // These are second names for the same two message objects. The pointers are copied once, so
    // replacing one later would not change the other.
    m.messageMesh = m._messageMesh;
    m.messageBar = m._messageBar;
    // Only the door step shows until the steps move on.
    for (SceneObject* p : {m.texturePanel, m.internaldoortexturePanel, m.HandlePanel, m.glassPanel,
                           m.TrimsPanel, m.meshPanel, m.barPanel, m.windowTypeSelPanel})
        p->setActive(false);
    m._GyroScript = &ui::area(panels, "_GyroScript", Place::fill());
}

void stepButtons(SceneObject& root, M& m) {
    // Door, finish, the internal door's finish, then handles to bars.
    auto pairs = modelToBarsPairs<M>();
    // Position 2 lies behind the door (0) and the finish (1), so the internal finish becomes pair
    // 2 and the handles move to 3. The insertion needs at least two pairs in the list.
    pairs.insert(pairs.begin() + 2, internalFinishPair<M>());
    // This call has to come before the two lines below, which dereference the internal finish's
    // back and forward controls.
    steps::scene::stepButtons<M>(root, m, pairs);
    // The internal finish's controls show only on its own step.
    m._backFromInternalTextureSelPanel->setActive(false);
    m._forwardFromInternalTextureSelPanel->setActive(false);
}

} // namespace

void buildLiveDoorScene(platform::Engine& engine) {
    // The result holds the customiser, the root and the background, and the same object goes on to
    // doorJourney and finish.
    auto made =
        live::scene_parts::begin<M>(engine, "stepsManager_LiveDoor",
                                    live::LiveBackground::Variant::StopOnPicker, {.category = "1"});
    M& m = made.m;
    SceneObject& root = made.root;
    F* finishes = nullptr;
    F* internalFinishes = nullptr;
    stepPanels(root, m, finishes, internalFinishes);
    finalScreen(root, m, "Your door is ready");
    stepButtons(root, m);
    // The extra argument receives the journey panel of the internal doors, which the aluminium
    // scene does without.
    live::scene_parts::doorJourney(engine, made, &m._InternalJourneyPanel);
    // Has to follow stepPanels, as both finish pointers are null until then.
    buildLiveDoorModels(engine, m, made.bg, *finishes, *internalFinishes);
    live::scene_parts::finish(engine, made);
}

void registerLiveDoorScenes(platform::SceneRegistry& registry) {
    registry.add("NewLiveViewSelectionDoorPelvar", buildLiveDoorScene);
    registry.add("NewLiveViewSelectionDoorPelvar_AL", buildLiveDoorAluminiumScene);
}

} // namespace talvero
