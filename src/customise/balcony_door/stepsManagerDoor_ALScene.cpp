#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor_AL.h"
#include "customise/common/choices/AluminiumWindowPanels.h"
#include "customise/common/finishes/AluminiumFinishStep.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/room/RoomSceneParts.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/AluminiumDoorSceneParts.h"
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
using M = stepsManagerDoor_AL;

void stepPanels(SceneObject& root, M& m, CustomizeSelectTexture_AL*& finishes) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);
    aluminiumDoorStep(panels, m);
    auto finish = aluminiumFinishStep(panels, m.texturePanel);
    finishes = &finish.finishes;
    m._whitePristineTexture = finish.whitePristine;
    aluminiumDoorHandleStep(panels, m);
    // No door carries a handle outside the families' groups.
    m._Handle = &ui::area(*m.HandlePanel, "_Handle");
    m._Handle->setActive(false);
    auto shared = aluminiumOptionPanels(panels, m, "This door has no mesh option.");
    m.FrostedGlass = shared.frosted;
    m.messageMesh = shared.noMesh;
    m._normalMeshImg = image(*m._NormalMesh);
    m._pulldownMeshImg = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
}

// The back and forward buttons of the six steps; the trims and bars pairs exist, never shown.
void stepButtons(SceneObject& root, M& m) {
    steps::scene::stepButtons<M>(root, m, colourToMeshPairs<M>());
    choices::aluminium::panels::unusedStepPairs(root, m);
}

} // namespace

void buildBalconyDoorAluminiumScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto made = room::scene_parts::begin<M>(engine, "stepsManagerDoor_AL", "1");
    M& m = made.m;
    CustomizeSelectTexture_AL* finishes = nullptr;
    stepPanels(made.root, m, finishes);
    finalScreen(made.root, m, "Your door is ready");
    stepButtons(made.root, m);
    room::scene_parts::doorJourney(engine, made);
    buildBalconyDoorAluminiumModels(engine, m, *finishes);
    // The customiser hides the texture panel in its first frame, before the panel's own first
    // frame would come: the default goes on the doors now.
    finishes->DefaultState();
    room::scene_parts::finish(engine, made);
}

} // namespace talvero
