/*
 * Takes the user from a wall colour through a door, its finish and its options to the final
 * screen. The constructor describes the journey as a table of steps, resets and edits, and the
 * handlers here fill in what is special to these rooms and doors. The chosen room and door live as
 * flags in `Statics_NonDestructables`, which the constant tables `kRooms` and `kDoors` link to
 * objects and texts. The view has to be chosen before the cameras are updated, and a room has to
 * be set up before the zoom range is taken from its camera.
 */
#include "customise/internal_door/stepsManagerInternal.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/room/WallColours.h"
#include "customise/common/steps/DoorSteps.h"
#include "customise/common/steps/GlassToBarsSteps.h"
#include "customise/common/steps/JourneyEdits.h"
#include "customise/common/steps/JourneyTables.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <span>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::Color;
using platform::SceneObject;
using steps::EventTime;
using Self = stepsManagerInternal;
using ObjField = SceneObject* Self::*;

// Where the journey panel's content stands while an internal door is on show.
constexpr float kInternalPanelShift = 312;

// The handle step offers its handles by door itself, so the rows offer no handle types.
const std::array<choices::FamilyRow<Self>, 2> kFamilyRows{{
    {"CASEMENT",
     &Self::casementType,
     &Self::CasementImageBgStyle,
     &Self::CasementImageColor,
     &Self::CasementTextColor,
     &Self::isCasementDoorSelected,
     {}},
    {"Internal",
     &Self::internalType,
     &Self::TiltTurnImageBgStyle,
     &Self::TiltTurnImageColor,
     &Self::TiltTurnTextColor,
     &Self::isInternalDoorSelected,
     {}},
}};
// Only views `kFamilyRows`, whose order has to follow `Family`: the casement row is 0 and the
// internal row 1.
const std::span<const choices::FamilyRow<Self>> kFamilies{kFamilyRows};

// Ties a model to its flag, its texts and its objects. Door and wall are member pointers, because
// the table is constant and shared while the objects belong to one controller and are filled in
// later; `this->*d.door` gives the object.
struct DoorRow {
    const char* text;    // the model text, saved
    const char* journey; // shown in the journey panel
    steps::Flag flag;
    int family;
    ObjField door, wall;
    const char* category; // an internal pick names the analytics category
};
// The order has to follow `Model`, since `model()` uses the enumerator as an index without a range
// check: `internal2` is 5 and picks "Internal 2". Both internal doors name the same wall.
const std::array<DoorRow, 6> kDoors{{
    {"Casement1", "Casement1", &S::_caseDoor1Sel, Self::casementFamily, &Self::_CasementDoor1,
     &Self::_Casement1Wall, nullptr},
    {"Casement2", "Casement2", &S::_caseDoor2Sel, Self::casementFamily, &Self::_CasementDoor2,
     &Self::_Casement2Wall, nullptr},
    {"Casement3", "Casement3", &S::_caseDoor3Sel, Self::casementFamily, &Self::_CasementDoor3,
     &Self::_Casement3Wall, nullptr},
    {"Casement4", "Casement4", &S::_caseDoor4Sel, Self::casementFamily, &Self::_CasementDoor4,
     &Self::_Casement4Wall, nullptr},
    {"Internal 1", "Internal1", &S::_internalKitchen1, Self::internalFamily,
     &Self::_InternalKitchenDoor1, &Self::_InternalKitchenWall, "Internal1"},
    {"Internal 2", "Internal2", &S::_internalKitchen2, Self::internalFamily,
     &Self::_InternalKitchenDoor2, &Self::_InternalKitchenWall, "Internal2"},
}};

// The rooms in the order their flags are read: bedroom, bathroom, kitchen, drawing room.
struct RoomRow {
    steps::Flag flag;
    // Not the row's own index: the bathroom is row 1 here but stands at element 3.
    int position; // element of `_InternalDoorPosition`
    bool preview; // the first internal door stands in the room as a preview
    const char* journey;
    const char* saved;
    ObjField interior, exterior;
    // When false the door step offers only the internal family.
    bool allDoorTypes;
};
// The loops over these rows don't stop at the first flag that is set, so if two rooms were flagged
// the later row would have the last word on the texts.
const std::array<RoomRow, 4> kRooms{{
    {&S::_BedroomSelectedDoor, 1, true, "Bedroom", "BEDROOM", &Self::interiorBed,
     &Self::exteriorBed, false},
    {&S::_BathroomSelectedDoor, 3, true, "Bathroom", "BATHROOM", &Self::interiorBath,
     &Self::exteriorBath, false},
    {&S::_KitchenSelectedDoor, 2, false, "Kitchen", "KITCHEN", &Self::interiorKitchen,
     &Self::exxteriorKitchen, true},
    {&S::_DrawingRoomSelectedDoor, 0, true, "Drawing", "DRAWING", &Self::interiorDrawing,
     &Self::exteriorDrawing, false},
}};
// `showRoomCamera()` hides what is listed here and isn't wanted. The order is of no account, but a
// camera used in `kRooms` and left out here would be neither shown nor hidden.
const std::array<ObjField, 8> kCameras{
    &Self::interiorDrawing, &Self::interiorBed, &Self::interiorBath, &Self::interiorKitchen,
    &Self::exteriorDrawing, &Self::exteriorBed, &Self::exteriorBath, &Self::exxteriorKitchen};

void tint(platform::Image* i, Color c) {
    if (i)
        i->color = c;
}

} // namespace

// The table keeps addresses of this object's fields, not their values, so it can be filled while
// the fields are still null and the scene can set them afterwards. The lambdas capture `this` as
// well, so the controller must stay at its address for as long as the table is used.
stepsManagerInternal::stepsManagerInternal() {
    using steps::Step;
    table.eventPrefix = "Customized_Door_";
    // Passed by address, so the category written later by a room or an internal door is the one
    // that gets read.
    table.category = &_customisedWindowCategory;
    // The slider belongs to the interior view. Its parent is switched, so whatever stands beside
    // the slider under that parent goes with it.
    table.everyForward = [this] {
        if (_Slider)
            setShown(_Slider->object().parent(), isInteriorClicked);
    };
    table.everyFrame = [this] { panelShift(); };

    // Rows are addressed by position through constants such as `textureRow`, so adding or moving a
    // step means changing those too. The list is not complete here: the steps from glass to bars
    // are inserted further down.
    table.steps = {
        Step{.name = "wall colour",
             .id = 1,
             .header = "Select Wall Color",
             .panel = &_ColorPanel,
             .back = &_backFromColorPanel,
             .forward = &_forwardFromColorPanel,
             .onEnter =
                 [this] {
                     _isHandleSelected = false;
                     roomSetUp();
                 },
             .hide = {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
                      &glassPanel, &TrimsPanel, &meshPanel, &_rightpanelClose},
             .show = {&_JourneyPanel, &_rightPanelSideButton},
             .levelStart = true,
             .afterEnter = [this] { hideFirstStepOptions(); },
             .onForward =
                 [this] {
                     // White is written as the starting choice; the door step calls
                     // `UpdateColorSelection()` when it is entered.
                     setText(_wallColor, "White");
                     tint(_wallColorimg, Color::rgba8(249, 249, 249));
                     setShown(_ColorPanel, false);
                 },
             .tick = {.segment = &_progressStep1, .fill = 0.3f},
             .eventKey = "WallColor",
             .eventValue = &_wallColor,
             .eventTime = EventTime::After},
        Step{.name = "door",
             .id = 2,
             .header = "Select Door",
             .panel = &windowSelectionPanel,
             .back = &_backFromWindowSelPanel,
             .forward = &_forwardFromWindowSelPanel,
             .nonInteractable = {3, 4, 5, 6, 7, 8, 9},
             .onEnter =
                 [this] {
                     UpdateColorSelection();
                     doorOffer();
                 },
             .hide = {&windowTypeSelPanel, &texturePanel, &internaldoortexturePanel, &glassPanel,
                      &_HandleColorPanel},
             .show = {&_JourneyPanel},
             .refuseWhile = &S::_noWindowSelected,
             .onForward =
                 [this] {
                     // Forward is refused while `_noWindowSelected` is set, and `model()` clears
                     // that flag. The two warnings are hidden here so that one raised earlier
                     // doesn't stay on the next step.
                     setInteractable(1, true);
                     setInteractable(2, true);
                     setShown(_gyroTouchUi, true);
                     setShown(_WarningPanel, false);
                     setShown(_wrongSelection, false);
                 },
             .tick = {.segment = &_progressStep1,
                      .fill = 1,
                      .circle = &ThirdCircle,
                      .undoFill = 0.3f,
                      .undoEnabled = true},
             .eventKey = "DoorType",
             .eventValue = &windowTypeText,
             .eventTime = EventTime::BeforeCheck,
             .next = [this] { return isInternalDoorSelected ? internalTextureRow : textureRow; },
             // The room stays chosen, so the room, its cameras and door buttons keep working.
             .reset = windowsReset},
        Step{.name = "finish",
             .id = 3,
             .header = "Select Texture",
             .panel = &texturePanel,
             .back = &_backFromTextureSelPanel,
             .forward = &_forwardFromTextureSelPanel,
             .interactable = {3},
             .onEnter = [this] { UpdateJourneyToWindow(); },
             .hide = {&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                      &TrimsPanel, &glassPanel, &internaldoortexturePanel},
             .nothingChosen = {.shared = &S::_noTextureSelectedDoor},
             .defaults = {{&_SelectedTextureJourneyText, "WhitePristine"},
                          {&_DynamicTextureJourneyText, "WhitePristine"}},
             .onForward =
                 [this] {
                     // Hide all styles first, then bring back the scroll handles, element 3, for a
                     // casement door. The other way round would hide them again; an internal door
                     // is left with none.
                     setAll(_handlesType, false);
                     if (isCasementDoorSelected)
                         setShown(_handlesType, scrollStyle, true);
                 },
             .tick = steps::doorFinishTick(*this),
             .eventKey = "TextureType",
             .eventValue = &_DynamicTextureJourneyText,
             .eventTime = EventTime::After,
             .reset = texReset},
        steps::doorHandleStep(*this, [this] { defaultHandles(); }),
        steps::internalFinishStep(*this),
    };
    {
        auto later =
            steps::glassToBarsSteps(*this, {"TrimsType", "MeshType", "None", "GrillType", "None"},
                                    {glassReset, trimsReset, meshReset, barsReset});
        // The casement door's last step ends on the final screen; the internal finish follows.
        later[3].next = [] { return steps::kFinalRow; };
        // Inserting at `glassRow` pushes the internal door's finish to the end. With four steps
        // before it and four inserted, that row moves from index 4 to 8, which is the place
        // `internalTextureRow` has to name.
        table.steps.insert(table.steps.begin() + glassRow, later.begin(), later.end());
    }

    // A finish that gets a flag of its own has to be added here too, or resetting the finishes
    // would leave it set.
    const std::vector<steps::Flag> finishes{&S::_DarkOakSelected,      &S::_WalnutSelected,
                                            &S::_FlemishGoldSelected,  &S::_LightOakSelected,
                                            &S::_MahagonySelected,     &S::_SilverBrushSelected,
                                            &S::_WhitePristineSelected};
    // Each row gives a name, the flags to clear and the texts to clear. Constants such as
    // `envReset` refer to rows by number, so the order here and the constants have to stay in
    // step.
    table.resets = {
        {"ResetAllStaticsEnv",
         {&S::_BedroomSelectedDoor, &S::_BathroomSelectedDoor, &S::_DrawingRoomSelectedDoor,
          &S::_KitchenSelectedDoor, &S::_BalconySelectedDoor},
         {}},
        {"ResetAllStaticsWindows",
         {&S::_caseDoor1Sel, &S::_caseDoor2Sel, &S::_caseDoor3Sel, &S::_caseDoor4Sel,
          &S::_internalKitchen1, &S::_internalKitchen2},
         {}},
        {"ResetAllStaticsTex", finishes, {&_SelectedWindowJourneyText}},
        {"ResetAllStaticsInternalTex",
         {&S::_NaturalOakSelected, &S::_WalnutIntSelected, &S::_TeakSelected,
          &S::_WhiteOakSelected},
         {&_SelectedWindowJourneyText}},
        {"ResetAllStaticsHandles", {}, {&_SelectedTextureJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsGlass", {}, {&_SelectedGlassJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsTrims", {}, {&_SelectedTrimJourneyText, &_SelectedGlassJourneyText}},
        {"ResetAllStaticsMesh", {}, {&_SelectedTrimJourneyText, &_SelectedMeshJourneyText}},
        {"ResetAllStaticsBars", {}, {&_SelectedMeshJourneyText, &_SelectedBarJourneyText}},
    };
    // Used when the user leaves the journey altogether, so it has to name each reset in the table:
    // nine rows, nine entries. A new reset belongs here as well.
    const std::vector<int> all{envReset,   windowsReset, glassReset,       handlesReset, meshReset,
                               trimsReset, texReset,     internalTexReset, barsReset};
    // Going back from the first step drops only the room; the resets of the later choices are not
    // run.
    table.firstBack = {{envReset}, "Live_MenuSelDoor", {}};
    table.exitYes = {all, "Live_MenuSelDoor", {}};
    table.home = {all, "Menu 1", {}};
    table.final.nonInteractable = {10};
    // The final screen is reached from the bars or from the internal door's finish, so the buttons
    // and panels of both are hidden.
    table.final.hide = {&_backFromBarPanel,
                        &_forwardFromBarPanel,
                        &_backFromInternalTextureSelPanel,
                        &_forwardFromInternalTextureSelPanel,
                        &internaldoortexturePanel,
                        &barPanel};
    table.final.extra = [this] { UpdateJourneyToTex(); };

    table.blocks = {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}};
    // Trims stand before glass in this list although the steps run glass first. The rows are
    // passed by constant, so the two orders need not agree.
    table.edits = steps::modelToBarsEdits(
        {doorRow, textureRow, handleRow, trimsRow, glassRow, meshRow, barsRow},
        {&windowSelectionPanel, &windowTypeSelPanel, &_HandleColorPanel},
        [this] { UpdateJourneyToTex(); });
    // An edit of the door over the internal door's finish hides that finish's panel.
    table.edits[doorEdit].openHide.push_back({{3}, &internaldoortexturePanel});
    // While the colour is being edited only entry 0 of these three stays usable, and closing the
    // edit frees all three again.
    table.colourEdit = {
        .openNonInteractable = {1, 2},
        .openInteractable = {0},
        .closeInteractable = {0, 1, 2},
        .controls = {&bottompanelUpdate, &_RightColorPanel, &cancelfromColor, &updatefromColor},
        .onUpdate = [this] { UpdateColorSelection(); }};
}

// Sets the starting state before anything is drawn. Both model groups are hidden, so no models are
// offered until a family is opened.
void stepsManagerInternal::beforeFirstFrame() {
    initialScreen();
    setShown(casementType, false);
    setShown(internalType, false);
    startState();
    // These start as false in the class and become true only here, which marks the later steps as
    // not yet chosen.
    _noBarSelected = _noHandleSelected = _noTrimsSelected = _noGlassSelected = _noMeshSelected =
        true;
    // Has to come before `camerasFollowView()`, which reads the view flags to decide between an
    // interior and an exterior camera.
    room::chooseView(*this, true);
    setShown(Visualise, true);
    camerasFollowView();
}

// --- journey texts -------------------------------------------------------------------------

void stepsManagerInternal::UpdateJourneyToWindow() {
    // Only the doors this scene offers count (a flag left by another customiser never does).
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    // `model()` leaves exactly one of these flags set. A casement row has no category, so
    // "Casement2" in the kitchen keeps the category "Kitchen", while "Internal 1" replaces it with
    // "Internal1".
    for (const DoorRow& d : kDoors)
        if (s->*d.flag) {
            setText(_SelectedWindowJourneyText, d.journey);
            if (d.category)
                _customisedWindowCategory = d.category;
        }
}

void stepsManagerInternal::UpdateJourneyToTex() {
    // Both labels get their text from one list that covers the uPVC and the internal finishes, so
    // the same call serves either door family.
    writeLastSet(steps::upvcAndInternalFinishJourney(),
                 {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
}

// Runs every frame, so code that changes the family need not move the panel itself. With neither
// family marked, as while a preview door stands in a room, the panel stays as it was.
void stepsManagerInternal::panelShift() {
    auto* area = _JourneyPanel ? _JourneyPanel->getComponent<platform::RectArea>() : nullptr;
    if (isInternalDoorSelected) {
        if (area)
            area->anchoredPosition.x = kInternalPanelShift;
        // `_InternalJourneyPanel` goes with the casement door: it is hidden here and shown in the
        // branch below.
        setShown(_InternalJourneyPanel, false);
    }
    if (isCasementDoorSelected) {
        if (area)
            area->anchoredPosition.x = 0;
        setShown(_InternalJourneyPanel, true);
    }
}

// --- first step ----------------------------------------------------------------------------

void stepsManagerInternal::roomSetUp() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    // Sets the scene for the flagged room: places the internal doors, shows the preview, switches
    // the interior camera and writes the texts. With no flag set nothing changes.
    for (const RoomRow& r : kRooms) {
        if (!(s->*r.flag))
            continue;
        // The positions are filled from outside, so the index is checked. If one is missing the
        // doors stay where they are, the error is logged and the rest of the room is still set up.
        if (size_t(r.position) < _InternalDoorPosition.size()) {
            for (SceneObject* o :
                 {_InternalKitchenDoor1, _InternalKitchenDoor2, _InternalKitchenWall})
                if (o)
                    o->transform().setLocalPosition(_InternalDoorPosition[size_t(r.position)]);
        } else {
            platform::log::error("stepsManagerInternal: no door position {}", r.position);
        }
        // The preview leaves `shownModel_` and the door flags alone, so it never counts as a
        // choice. The kitchen has none, because casement doors are offered there as well.
        if (r.preview) {
            setShown(_InternalKitchenDoor1, true);
            setShown(_InternalKitchenWall, true);
            setShown(_InternalKitchenDoor2, false);
        }
        for (ObjField c : {&Self::interiorBed, &Self::interiorBath, &Self::interiorDrawing,
                           &Self::interiorKitchen})
            setShown(this->*c, c == r.interior);
        setText(_EnvSelJourneytext, r.journey);
        setText(_selectedEnvironment, r.saved);
        // Stands until an internal door is picked and puts its own category in place of the room.
        _customisedWindowCategory = r.journey;
    }
}

void stepsManagerInternal::hideFirstStepOptions() {
    // Called after the first step has been entered, also on a return from a later step, so it
    // takes off what was put on the door since. An option group is cleared only if something is
    // chosen in it; `current(0)` is negative otherwise.
    for (SceneObject* o : {_pleatedCasement1, _pleatedCasement2, _pleatedCasement3,
                           _pleatedCasement4, _Grill, _SingleGeorgian, _DoubleGeorgian})
        setShown(o, false);
    // Mesh and bars put on earlier are off the door now, and their texts say so.
    if (meshOptions_.current(0) >= 0)
        meshOptions_.clear();
    meshClickCount = 0;
    if (barOptions_.current(0) >= 0)
        barOptions_.clear();
    // The door still on show keeps its family (the preview door of a room is no choice).
    setFamily(shownModel_ >= 0 ? kDoors[size_t(shownModel_)].family : -1);
    if (hasMessageBar())
        setShown(_messageBar, true);
    setAll(SingleGeorgianCasement, false);
    setAll(DoubleGeorgianCasement, false);
    setShown(HandlePanel, false);
    setAll(casementDoorHandle, false);
    setShown(_HandleColorPanel, false);
    // By now `roomSetUp()` has shown the room's interior camera, so the range is taken from the
    // right one.
    cameraRange();
}

// Centres the slider's range on the recorded field of view: with a field of view of 60 and an
// offset of 20 it runs from 40 to 80.
void stepsManagerInternal::cameraRange() {
    room::recordActiveCamera(interiors(), activeCamera, intCameraFieldOfView);
    _minCameraValue = intCameraFieldOfView - _viewOffSet;
    _maxCameraValue = intCameraFieldOfView + _viewOffSet;
}

void stepsManagerInternal::doorOffer() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    for (const RoomRow& r : kRooms) {
        if (!(s->*r.flag))
            continue;
        setText(_EnvSelJourneytext, r.journey);
        // In the kitchen this shows both families. In the other rooms it hides both, and the next
        // lines bring back the internal one.
        setAll(windowSelections, r.allDoorTypes);
        if (!r.allDoorTypes)
            setShown(windowSelections, internalFamily, true);
    }
}

// --- rooms and cameras ---------------------------------------------------------------------

void stepsManagerInternal::showRoomCamera() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    // If neither view flag is set the cameras are left alone. The interior pass comes second, so
    // it would win if both were set.
    for (bool exterior : {true, false}) {
        if (exterior ? !isExteriorClicked : !isInteriorClicked)
            continue;
        for (const RoomRow& r : kRooms) {
            if (!(s->*r.flag))
                continue;
            const ObjField keep = exterior ? r.exterior : r.interior;
            // Compares member pointers, not objects, so the right camera is kept even when some of
            // the fields are null.
            for (ObjField c : kCameras)
                setShown(this->*c, c == keep);
            if (!exterior && r.flag == &S::_BathroomSelectedDoor)
                setText(_EnvSelJourneytext, "Bathroom");
        }
    }
}

void stepsManagerInternal::InitializeCameraState() {
    showRoomCamera();
}

// The hook for derived controllers that want the cameras to react to a view change in another way.
void stepsManagerInternal::camerasFollowView() {
    InitializeCameraState();
}

void stepsManagerInternal::onInteriorClicked() {
    room::chooseView(*this, true);
    camerasFollowView();
}

void stepsManagerInternal::onExteriorClicked() {
    room::chooseView(*this, false);
    camerasFollowView();
}

// Zoom is given the interior cameras only.
void stepsManagerInternal::onZoomClidked() {
    room::zoomIn(interiors());
}

void stepsManagerInternal::ZoomOut() {
    room::zoomOut(interiors());
}

// Sets the field of view from the slider's position within the range, not by steps. It relies on
// `cameraRange()` having recorded the camera and both limits.
void stepsManagerInternal::OnSliderChange() {
    if (_Slider)
        room::absoluteSlider(activeCamera, intCameraFieldOfView, _minCameraValue, _maxCameraValue,
                             _Slider->value());
}

// --- door catalogue ------------------------------------------------------------------------

void stepsManagerInternal::familyStyle(int index, bool active) {
    choices::styleFamily(*this, kFamilies, index, active);
}

void stepsManagerInternal::family(int index) {
    choices::openFamily(*this, kFamilies, index);
}

// Takes -1 for no family, as `hideFirstStepOptions()` passes before the first pick. The marks are
// the two flags that `panelShift()` and the step table read.
void stepsManagerInternal::setFamily(int familyIndex) {
    choices::setFamilyMark(*this, kFamilies, familyIndex);
}

// Puts one door on show and records it as the choice.
void stepsManagerInternal::model(int index) {
    const DoorRow& d = kDoors[size_t(index)];
    setText(windowTypeText, d.text);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        // Lets the door step go forward. Without the statics object this and the flags are
        // skipped, but the door is still shown.
        s->_noWindowSelected = false;
        // Sets the picked door's flag and clears the other five in one pass, so
        // `UpdateJourneyToWindow()` finds a single match.
        for (const DoorRow& other : kDoors)
            s->*other.flag = &other == &d;
    }
    // Objects are compared, not rows, so nothing the picked door uses is hidden. Going from
    // "Internal 1" to "Internal 2" hides the first door but keeps the wall they share.
    for (const DoorRow& other : kDoors)
        if (this->*other.door != this->*d.door) {
            setShown(this->*other.door, false);
            if (this->*other.wall != this->*d.wall)
                setShown(this->*other.wall, false);
        }
    setShown(this->*d.door, true);
    setShown(this->*d.wall, true);
    setFamily(d.family);
    if (d.category)
        _customisedWindowCategory = d.category;
    if (index == casement1) {
        setShown(_pleatedMesh, true);
        for (SceneObject* o :
             {_NormalMesh, _slidingMesh, _PullDownMesh, _messageMesh, FrostedGlass, _Grill})
            setShown(o, false);
        setShown(TripleGlass, true);
    }
    // Remembered so that a return to the first step can mark the family of the door still on show;
    // it is -1 until the first pick.
    shownModel_ = index;
}

} // namespace talvero
