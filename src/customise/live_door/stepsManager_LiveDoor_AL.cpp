/*
 * Fills the step table of the aluminium live door customiser and sets its state at the start. The
 * constructor only describes the steps, resets, edits and ways out. The work on scene objects
 * waits for beforeFirstFrame, which shows the first screen and then hides the doors and sets the
 * starting marks.
 */
#include "customise/live_door/stepsManager_LiveDoor_AL.h"

#include "customise/common/live/LiveSteps.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using steps::Step;

// Journey buttons: 0 the photo, 1 and 2 the door, 3 the finish, 4 and 5 the handles, 7 glass,
// 8 mesh, 10 the panel's own close.
const std::vector<int> kAllButLast{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

stepsManager_LiveDoor_AL::stepsManager_LiveDoor_AL() {
    makeMeshOptions();
    currentactivehierarchy = -1; // the first screen, before any step is entered
    table.eventPrefix = "AL_Customized_LiveDoor_";
    live::cameraTable(
        *this, &_customisedWindowCategory, "Live_MenuSelDoor_AL",
        {.firstBack = {envReset},
         .exitYes = {envReset, glassReset, barsReset, handlesReset, meshReset, texReset,
                     trimsReset},
         .home = {envReset, glassReset, handlesReset, meshReset, trimsReset, texReset, barsReset}});

    // Going back from the finish leaves the first segment a third full.
    table.steps = {live::firstStep(*this, {1, "Select Door", "DoorType", "Live View", 0.3f})};
    // The row can be indexed only after the assignment above has created it.
    table.steps[doorRow].editsUpTo = 2;
    // The row constants index this list, so the finish, handle, glass and mesh steps must follow
    // the door in that order. Their ids 2, 4, 5 and 6 are not their positions, which are 1 to 4.
    for (steps::Step& s :
         finishToMeshSteps({2, 4, 5, 6}, texReset, [this] { UpdateHandleSelectionText(); }))
        table.steps.push_back(std::move(s));

    // The environment comes first to match envReset, which is 0. The shared resets have to follow
    // in the order of ResetRow.
    table.resets = {{"ResetAllStaticsEnv", {&S::_LiveviewSelected}, {}}};
    for (steps::ResetMember& r : finishToBarsResets())
        table.resets.push_back(std::move(r));
    // The animator is read when the final screen opens, so the scene can set it after
    // construction.
    table.final.extra = [this] { play(_HouseAnim, "DoorAnimationLive"); };

    table.edits = doorEdits({doorRow, textureRow, handleRow, glassRow, meshRow}, 1, 4, {4, 5, 6});
}

void stepsManager_LiveDoor_AL::beforeFirstFrame() {
    initialScreen();
    // The lift-and-slide row keeps its scene state.
    hideFamilyRows(true);
    hideDoors();
    startState();
    setShown(Visualise, true);
    _noGlassSelected = _noMeshSelected = true;
    setShown(messageMesh, true);
}

void stepsManager_LiveDoor_AL::initialScreen() {
    live::startScreen(*this, "Select Door", "Live View",
                      {windowTypeSelPanel, texturePanel, _HandleColorPanel, glassPanel, meshPanel});
    // The value -1 stands for no family chosen.
    setFamily(-1);
    for (const Objects* list : {&_glasses.singleGlass, &_glasses.doubleGlass, &_glasses.tripleGlass,
                                &_normalMeshes, &_pullDownMeshes, &_pleatedMeshes})
        HandleOnOff(*list, false);
    _isHandleSelected = false;
    setShown(HandlePanel, false);
    setShown(_HandleColorPanel, false);
    choices::startDoorHandles(*this);
    // Buttons 0 to 9 are locked, while button 10 stays usable so that the journey panel can still
    // be closed.
    for (int i : kAllButLast)
        setInteractable(i, false);
}

} // namespace talvero
