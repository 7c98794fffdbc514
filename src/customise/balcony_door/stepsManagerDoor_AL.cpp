/*
 * Configures the step engine for the aluminium balcony door and sets the state the customiser
 * starts in. The constructor fills a table with steps, resets, exits and journey edits, and the
 * engine runs the journey from it through the callbacks stored there. beforeFirstFrame then hides
 * the families, glasses and meshes and selects the view. From then on a door pick moves the
 * cameras, and the view's camera is applied again on each frame. Camera, handle and glass state
 * live in the customiser's own fields, which the callbacks reach through `this`.
 */
#include "customise/balcony_door/stepsManagerDoor_AL.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/room/RoomCameras.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using steps::EventTime;
using steps::Step;
using Self = stepsManagerDoor_AL;
using ObjField = SceneObject* Self::*;

constexpr const char* kMenu = "Live_MenuSelDoor_AL";
// Every journey button but the last (the panel's own close).
const std::vector<int> kAllButLast{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Also false when the surviving statics object does not exist, so callers need no null check of
// their own.
bool balcony() {
    auto* s = Statics_NonDestructables::inst.get();
    return s && s->_BalconySelected;
}

} // namespace

stepsManagerDoor_AL::stepsManagerDoor_AL() {
    makeMeshOptions();
    currentactivehierarchy = -1; // before the first entry
    viewSwitchesCameras = false;
    table.eventPrefix = "AL_Customized_Door_";
    table.category = &_customisedWindowCategory;
    table.everyForward = [this] { sliderParent(); };
    // The view buttons choose; the frame puts the chosen view's camera on.
    table.everyFrame = [this] { InitializeCameraState(); };

    // Panels and buttons are given as addresses of the fields, not as their values: the scene
    // builder assigns those fields after this constructor has run, and the table has to see the
    // later values.
    table.steps = {
        Step{.name = "wall colour",
             .id = 0,
             .header = "Select Wall Color",
             .panel = &_ColorPanel,
             .back = &_backFromColorPanel,
             .forward = &_forwardFromColorPanel,
             .nonInteractable = kAllButLast,
             .onEnter =
                 [this] {
                     // Without the balcony choice, the view, the texts and the category keep what
                     // they had.
                     if (!balcony())
                         return;
                     setShown(interiorDrawing, true);
                     activeCamera = interiorDrawing;
                     setText(_EnvSelJourneytext, "Balcony");
                     setText(_selectedEnvironment, "Balcony");
                     // table.category points at this field, so the change reaches the engine
                     // without touching the table.
                     _customisedWindowCategory = "Balcony";
                 },
             .hide = {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
                      &glassPanel, &meshPanel, &_rightpanelClose},
             .show = {&_JourneyPanel, &_rightPanelSideButton},
             .levelStart = true,
             .afterEnter =
                 [this] {
                     // The family of the door still shown stays, for the handle offer and the
                     // defaults.
                     setFamily(familyOf(doorOnShow()));
                     // Without a camera on the drawing, the last known field of view stays and the
                     // limits below are built on that.
                     if (auto* cam = room::cameraOf(interiorDrawing))
                         intCameraFieldOfView = cam->fieldOfView;
                     // Coming back to the wall colour drops the handle choice: the flag is cleared
                     // and the handle panels are closed before startDoorHandles sets the handles
                     // up again.
                     _isHandleSelected = false;
                     setShown(HandlePanel, false);
                     setShown(_Handle, false);
                     setShown(_HandleColorPanel, false);
                     choices::startDoorHandles(*this);
                     // The zoom limits lie evenly around the camera's own field of view. With a
                     // field of view of 60 and an offset of 20 they are 40 and 80.
                     _minCameraValue = intCameraFieldOfView - _viewOffSet;
                     _maxCameraValue = intCameraFieldOfView + _viewOffSet;
                 },
             .onForward = [this] { setShown(_ColorPanel, false); },
             .tick = {.segment = &_progressStep1, .fill = 0.3f},
             .eventKey = "WallColor",
             .eventValue = &_wallColor,
             .eventTime = EventTime::Before,
             .editsUpTo = 0},
        doorStepRow(1, {}, "Balcony"),
    };
    // Appends finish, handles, glass and mesh after the two rows above. Position and id are
    // different things here: the ids run 0, 1, 3, 5, 6, 7, so the mesh step has id 7 but stands at
    // row 5, which is what meshRow has to equal.
    for (Step& s : finishToMeshSteps({3, 5, 6, 7}, texReset, [this] { defaultHandles(); }))
        table.steps.push_back(std::move(s));

    table.resets = {
        {"ResetAllStaticsEnv", {&S::_BalconySelected}, {}},
        {"ResetAllStaticsWindows", {}, {}},
    };
    for (steps::ResetMember& r : finishToBarsResets())
        table.resets.push_back(std::move(r));
    // Going back from the first step clears just the environment choice, while confirming the exit
    // clears the choices of the whole journey; both lead to the same menu. The home entry lists no
    // resets.
    table.firstBack = {{envReset}, kMenu, {}};
    table.exitYes = {
        {envReset, glassReset, barsReset, handlesReset, meshReset, texReset, trimsReset},
        kMenu,
        {}};
    table.home = {{}, "Menu 1", {}};
    // The reverse of kAllButLast: on the final screen the panel's own close, button 10, is the one
    // switched off.
    table.final.nonInteractable = {10};
    table.final.extra = [this] { play(_HouseAnim, "DoorAnimate"); };
    table.blocks = {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}};

    // Journey edits: buttons 1-2 door, 3 finish, 4-5 handles, 7 glass, 8 mesh; bars 0, 1, 2,
    // 4 and 5 (the trims and bars places stay empty).
    table.edits = doorEdits({doorRow, textureRow, handleRow, glassRow, meshRow}, 1, 5, {5, 6, 7});
    table.colourEdit = {
        .openNonInteractable = kAllButLast,
        .openInteractable = {0},
        .controls = {&bottompanelUpdate, &_RightColorPanel, &cancelfromColor, &updatefromColor},
        .onUpdate = [this] { UpdateColorSelection(); },
        .keepHeader = true,
        .closeUpToStepOnScreen = true};
}

void stepsManagerDoor_AL::beforeFirstFrame() {
    askStoragePermission();
    initialScreen();
    hideFamilyRows(true);
    startState();
    setShown(_GyroScript, false);
    room::chooseView(*this, true);
    if (interiorDrawing)
        if (auto* a = interiorDrawing->getComponent<platform::Animator>())
            a->setEnabled(false);
    setShown(Visualise, true);
    // These flags must agree with the lists hidden below: they say that nothing is chosen while no
    // glass or mesh is shown.
    _noGlassSelected = _noMeshSelected = true;
    // No glass and no mesh until one is chosen.
    for (const Objects* list : {&_glasses.singleGlass, &_glasses.doubleGlass, &_glasses.tripleGlass,
                                &_normalMeshes, &_pullDownMeshes, &_pleatedMeshes})
        HandleOnOff(*list, false);
    setShown(messageMesh, true);
    // Applies the view picked by chooseView at once, ahead of the first call from
    // table.everyFrame.
    InitializeCameraState();
}

void stepsManagerDoor_AL::doorPicked(int index) {
    // Uses the text windowTypeText holds at the moment of the call, along with the door's index.
    placeCameras(size_t(index), textOf(windowTypeText).c_str());
    // Set on each pick and not just for slim3, so changing from slim3 to another door brings the
    // wall back.
    setShown(_balconySideWall, index != slim3);
}

// --- handles, glass and mesh ---------------------------------------------------------------

void stepsManagerDoor_AL::defaultHandles() {
    // Slim sliders have black handles only.
    if (isSlimSliderSelected)
        SlimeLine_BlackHandle();
    // Runs for every family, and after the black handle is put on, so that the text is updated
    // from the final choice.
    UpdateHandleSelectionText();
}

} // namespace talvero
