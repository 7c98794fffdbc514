/*
 * Builds the aluminium live door scene, from the customiser and its step panels to the doors in
 * front of the background. The finish chooser made with the panels is passed on to liveDoors,
 * which connects it with the door parts, and only then is its default finish applied. The last
 * call completes what the first one began.
 */
#include "customise/common/finishes/AluminiumFinishStep.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/live/LiveSceneParts.h"
#include "customise/common/live/LiveStage.h"
#include "customise/common/models/AluminiumDoorParts.h"
#include "customise/common/models/DoorCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/steps/AluminiumDoorSceneParts.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor_AL.h"
#include "platform/core/Engine.h"

namespace talvero {

namespace {

using namespace steps::scene;
using M = stepsManager_LiveDoor_AL;

// Returns the finish chooser, because the doors and the default finish need it after the panels
// are done.
CustomizeSelectTexture_AL& stepPanels(SceneObject& root, M& m) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    aluminiumDoorStep(panels, m);
    auto finish = aluminiumFinishStep(panels, m.texturePanel);
    m._whitePristineTexture = finish.whitePristine;
    aluminiumDoorHandleStep(panels, m);
    auto shared = aluminiumOptionPanels(panels, m, "This door has no mesh option.");
    // The shared builder returns these two objects in its result, so they are stored in the
    // customiser by hand.
    m.FrostedGlass = shared.frosted;
    m.messageMesh = shared.noMesh;
    // The pictures are looked up on the mesh buttons, which therefore have to exist already.
    m._normalMeshImg = image(*m._NormalMesh);
    m._pulldownMeshImg = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
    // Only the door step shows until the steps move on.
    for (SceneObject* p :
         {m.texturePanel, m.HandlePanel, m.glassPanel, m.meshPanel, m.windowTypeSelPanel})
        p->setActive(false);
    return finish.finishes;
}

// The sixteen doors in front of the background; no wall stands in front of a live picture.
void liveDoors(platform::Engine& engine, M& m, live::LiveBackground& background,
               CustomizeSelectTexture_AL& finishes) {
    SceneObject& root = live::buildStage(engine, background, live::kDoorView);
    // The catalogue builder asks for a room, so it gets an empty one.
    room::RoomSet none;
    auto doors = models::DoorCatalogue::build(engine, &root, none, models::aluminiumDoorTable(),
                                              models::DoorCatalogue::aluminiumParts());
    // The catalogue can deliver walls along with the doors, and these are removed. Entries may be
    // null and are skipped. The pointers left in doors.walls must not be used afterwards.
    for (SceneObject* w : doors.walls)
        if (w)
            engine.destroy(w);
    models::takeAluminiumDoorParts(m, doors, finishes);
    // The name has to match the one that the customiser plays on its final screen.
    doorAnimation(m, "DoorAnimationLive");
}

} // namespace

void buildLiveDoorAluminiumScene(platform::Engine& engine) {
    auto made = live::scene_parts::begin<M>(engine, "stepsManager_LiveDoor_AL",
                                            live::LiveBackground::Variant::StopAfterLoad,
                                            {.category = "1"});
    made.bg.logCameraStart = false;
    made.bg.logLoadedFile = true;
    M& m = made.m;
    SceneObject& root = made.root;
    CustomizeSelectTexture_AL& finishes = stepPanels(root, m);
    finalScreen(root, m, "Your door is ready");
    // These pairs end at the mesh step, as this customiser has no trims or bars step.
    stepButtons<M>(root, m, modelToMeshPairs<M>());
    live::scene_parts::doorJourney(engine, made);
    // Has to run before the default finish is applied below, since it gives the chooser the parts
    // of the doors.
    liveDoors(engine, m, made.bg, finishes);
    // The customiser hides the finish panel in its first frame, before the panel's own first
    // frame would come: the default finish goes on the doors now.
    finishes.DefaultState();
    live::scene_parts::finish(engine, made);
}

} // namespace talvero
