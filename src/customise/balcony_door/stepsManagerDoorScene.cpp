/*
 * Builds the uPVC balcony door scene and registers it together with the aluminium one. The builder
 * creates the customiser, then the step panels, final screen, step buttons, journey panel and door
 * models, and finishes the scene last. The panel functions store the objects they create in the
 * customiser's fields, which later calls and the step engine read, so panels come before whatever
 * uses them. The finish panel's component is passed back through a pointer because the model
 * builder needs it as well.
 */
#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor.h"
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/room/RoomSceneParts.h"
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
    // The internal family and the fourth lift-and-slide door have no door in this scene, so
    // their buttons are left out; the internal family's model row stays empty.
    steps::scene::doorStep(panels, m, upvcDoorFamilies<M>(), 240);
    // Dereferences windowTypeSelPanel, so it has to come after the shared doorStep.
    m.tiltTurnType = &ui::area(*m.windowTypeSelPanel, "tiltTurnType", Place::fill(20, 20, 20, 90));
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
    // Inserting at the front moves the shared rows up by one, which is what colourRow in kTypes
    // counts on: InLine is type 0 and opens row 1, Offset opens row 0. The buttons above follow
    // another order, with DSC first although it is type 7.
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
    finishes = &upvcFinishPanel<F>(panels, m);
    handleStep(panels, m);
    optionPanels(panels, m,
                 {.noMesh = "This door has no mesh option.",
                  .barsNeedGlass = "Georgian bars come with the glass this door offers them in."});
    // The three mesh images are read from the option objects, so these lines must follow
    // optionPanels.
    m._NormalMeshImg = image(*m._NormalMesh);
    m._pulldownMesh = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
    // Two names for one object: code that hides a message through either field affects both.
    m.messageMesh = m._messageMesh;
    m.messageBar = m._messageBar;
}

void stepButtons(SceneObject& root, M& m) {
    auto pairs = modelToBarsPairs<M>();
    // The colour step is the first of the journey but is not among the shared pairs, so its pair
    // goes in front of them.
    pairs.insert(pairs.begin(), colourPair<M>());
    steps::scene::stepButtons<M>(root, m, pairs);
}

} // namespace

void buildBalconyDoorScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto made = room::scene_parts::begin<M>(engine, "stepsManagerDoor", "1");
    M& m = made.m;
    // Stays null until stepPanels fills it in; the model builder dereferences it, so the panels
    // must be built first.
    F* finishes = nullptr;
    stepPanels(made.root, m, finishes);
    finalScreen(made.root, m, "Your door is ready");
    stepButtons(made.root, m);
    room::scene_parts::doorJourney(engine, made);
    buildBalconyDoorModels(engine, m, *finishes);
    room::scene_parts::finish(engine, made);
}

void registerBalconyDoorScenes(platform::SceneRegistry& registry) {
    // The string is the key the builder is stored under. The two keys differ in their use of
    // spaces and underscores and have to be kept exactly.
    registry.add("New_AllComplete CustomisePelvarDoor", buildBalconyDoorScene);
    registry.add("New_AllComplete_CustomiseBalconyDoor_AL", buildBalconyDoorAluminiumScene);
}

} // namespace talvero
