/*
 * Drives the uPVC balcony door customiser from two tables: the steps the user walks through and
 * the models that can be picked. The constructor fills the step table with its rows, resets, exits
 * and edits, and beforeFirstFrame() then puts the scene into its starting state. pick() applies
 * one row of `kPicks`: it shows the door, moves the cameras and sets which mesh, glass and grill
 * options the later steps offer. `shownDoor_` remembers the last pick that had a door, and the
 * wall colour step reads it to bring back that door's family.
 */
#include "customise/balcony_door/stepsManagerDoor.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/room/RoomCameras.h"
#include "customise/common/steps/DoorSteps.h"
#include "customise/common/steps/GlassToBarsSteps.h"
#include "customise/common/steps/JourneyEdits.h"
#include "customise/common/steps/JourneyTables.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <span>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using steps::EventTime;
using Self = stepsManagerDoor;
using ObjField = SceneObject* Self::*;

using FamilyRow = choices::FamilyRow<Self>;
// In the order the handle step reads the family flags.
const std::array<FamilyRow, 5> kFamilyRows =
    choices::upvcDoorFamilyRows<Self>("CASEMENT", {{{0}, {5}, {0}, {8}, {2, 3, 4, 6, 7}}});
// This is a view of the array above, not a copy; doorFamilies() can hand it out because the array
// lives as long as the program.
const std::span<const FamilyRow> kFamilies{kFamilyRows};

// Which mesh options a pick offers later. `None` brings up `messageMesh` in their place.
enum class Mesh { Pleated, Normal, NormalAndPullDown, None };

// One model pick: its texts and flag, its door (or none), and what it offers later.
struct PickRow {
    // Ends up in `windowTypeText`, which the door step reports as its "DoorType" event value, so
    // rewording it changes the reported events too.
    const char* text;
    // Points into the shared selection state, which other steps and screens can read, not into
    // this class.
    steps::Flag flag;
    int family;
    ObjField door, wall; // null for a pick without a door
    Mesh mesh;
    bool triple;
    bool hidesGrill;
};
constexpr int LS = Self::liftSlideFamily, CA = Self::casementFamily, IN = Self::internalFamily,
              SF = Self::slideFoldFamily, SL = Self::slidingFamily;
// pick() uses its argument as the row number here. Rows 0 to 14 have a door and follow the order
// of the built models and camera places; rows 15 to 17 have none. Index 3 is "Casement4", 4 is
// "L&SD1" and 15 is "TILT 1".
const std::array<PickRow, 18> kPicks{{
    {"Casement1", &S::_Casement1Sel, CA, &Self::_casementDoor1, &Self::_casement1Wall,
     Mesh::Pleated, true, false},
    {"Casement2", &S::_Casement2Sel, CA, &Self::_casementDoor2, &Self::_casement2Wall,
     Mesh::Pleated, true, false},
    {"Casement3", &S::_Casement3Sel, CA, &Self::_casementDoor3, &Self::_casement3Wall,
     Mesh::Pleated, true, false},
    {"Casement4", &S::_Casement4Sel, CA, &Self::_casementDoor4, &Self::_casement4Wall,
     Mesh::Pleated, true, false},
    {"L&SD1", &S::_Sliding1Sel, LS, &Self::_LiftSlideDoor1, &Self::_LiftSlideWall1, Mesh::Pleated,
     true, false},
    {"L&SD2", &S::_Sliding2Sel, LS, &Self::_LiftSlideDoor2, &Self::_LiftSlideWall2, Mesh::Pleated,
     true, false},
    {"L&SD3", &S::_Sliding3Sel, LS, &Self::_LiftSlideDoor3, &Self::_LiftSlideWall3, Mesh::Pleated,
     true, false},
    {"S&FD1", &S::_Comb1Sel, SF, &Self::_SlideFoldDoor1, &Self::_SlideFoldWall1, Mesh::Pleated,
     true, false},
    {"S&FD2", &S::_Comb2Sel, SF, &Self::_SlideFoldDoor2, &Self::_SlideFoldWall2, Mesh::Pleated,
     true, false},
    {"S&FD3", &S::_Comb3Sel, SF, &Self::_SlideFoldDoor3, &Self::_SlideFoldWall3, Mesh::Pleated,
     true, false},
    {"S&FD4", &S::_Comb4Sel, SF, &Self::_SildeFoldDoor4, &Self::_SlideFoldWall4, Mesh::Pleated,
     true, false},
    {"Sliding1", &S::_Villa1Sel, SL, &Self::_slidingDoor1, &Self::_slidingDoor1Wall, Mesh::None,
     false, true},
    {"Sliding2", &S::_Villa2Sel, SL, &Self::_slidingDoor2, &Self::_slidingDoor2Wall, Mesh::None,
     false, true},
    {"Sliding3", &S::_Villa3Sel, SL, &Self::_slidingDoor3, &Self::_slidingDoor3Wall, Mesh::Normal,
     false, true},
    {"Sliding4", &S::_Villa4Sel, SL, &Self::_slidingDoor4, &Self::_slidingDoor4Wall, Mesh::Normal,
     false, true},
    {"TILT 1", &S::_TandT1Sel, IN, nullptr, nullptr, Mesh::None, true, false},
    {"TILT 2", &S::_TandT2Sel, IN, nullptr, nullptr, Mesh::None, true, false},
    {"L&SD4", &S::_Sliding4Sel, LS, nullptr, nullptr, Mesh::NormalAndPullDown, false, false},
}};
// pick() goes through the door and wall fields of this many rows without testing them for null. A
// new door therefore goes in before "TILT 1", with this count raised to match.
constexpr size_t kDoors = 15;

} // namespace

stepsManagerDoor::stepsManagerDoor() {
    using steps::Step;
    table.eventPrefix = "Customized_Door_";
    // The table keeps the field's address, so a category set later, as the wall colour step does,
    // reaches it without further work.
    table.category = &_customisedWindowCategory;
    // Brings the slider's visibility back in line with the chosen view after a move forward.
    table.everyForward = [this] { sliderParent(); };

    // Row positions matter, because the edits further down refer to rows by index. Four rows are
    // listed here, and those from glass to bars are inserted afterwards.
    table.steps = {
        Step{.name = "wall colour",
             .id = 1,
             .header = "Select Wall Color",
             .panel = &_ColorPanel,
             .back = &_backFromColorPanel,
             .forward = &_forwardFromColorPanel,
             .onEnter =
                 [this] {
                     // Entered without the balcony selected, the step leaves the view, the texts
                     // and the category as they were.
                     auto* s = Statics_NonDestructables::inst.get();
                     if (s && s->_BalconySelected) {
                         setShown(interiorDrawing, true);
                         setText(_EnvSelJourneytext, "Balcony");
                         setText(_selectedEnvironment, "BALCONY");
                         _customisedWindowCategory = "Balcony";
                     }
                 },
             .hide = {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
                      &glassPanel, &TrimsPanel, &meshPanel, &_rightpanelClose},
             .show = {&_JourneyPanel, &_rightPanelSideButton},
             .levelStart = true,
             .afterEnter =
                 [this] {
                     setShown(_pulldownCasement1, false);
                     setShown(_Grill, false);
                     // The family of the door still shown stays, for the handle offer,
                     // the defaults and the bars rule.
                     setFamily(shownDoor_ >= 0 ? kPicks[size_t(shownDoor_)].family : -1);
                     setShown(_SingleGeorgian, false);
                     setShown(_DoubleGeorgian, false);
                     setShown(messageBar, true);
                     hideBars();
                     // Sets the slider's limits and the active camera, which OnSliderChange()
                     // depends on.
                     cameraRange();
                     // False means that no handle is chosen, the reverse of the `_no...Selected`
                     // flags, where true means nothing is chosen.
                     _isHandleSelected = false;
                     setShown(HandlePanel, false);
                     setShown(_Handle, false);
                     setShown(_HandleColorPanel, false);
                     // One view on screen, whichever was chosen last.
                     InitializeCameraState();
                 },
             .onForward = [this] { setShown(_ColorPanel, false); },
             .tick = {.segment = &_progressStep1, .fill = 0.3f},
             .eventKey = "WallColor",
             .eventValue = &_wallColor,
             .eventTime = EventTime::Before},
        doorStepRow(2, {3, 4, 5, 6, 7, 8, 9}, "BALCONY"),
        Step{.name = "texture",
             .id = 3,
             .header = "Select Texture",
             .panel = &texturePanel,
             .back = &_backFromTextureSelPanel,
             .forward = &_forwardFromTextureSelPanel,
             .interactable = {3},
             .onEnter = [this] { UpdateJourneyToWindow(); },
             .hide = {&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                      &TrimsPanel, &glassPanel},
             .nothingChosen = {.shared = &S::_noTextureSelectedDoor},
             .defaults = {{&_SelectedTextureJourneyText, "WhitePristine"}},
             .onForward =
                 [this] {
                     setText(_DynamicTextureJourneyText, "WhitePristine");
                     // The offer depends on the door's family, so it is worked out on the way to
                     // the handle step, when the door is settled.
                     handleOffer();
                 },
             .tick = steps::doorFinishTick(*this),
             .eventKey = "TextureType",
             .eventValue = &_DynamicTextureJourneyText,
             .eventTime = EventTime::After,
             .reset = texReset},
        steps::doorHandleStep(*this, [this] { defaultHandles(); }),
    };
    {
        auto later =
            steps::glassToBarsSteps(*this, {"TrimsType", "MeshType", "None", "GrillsType", "None"},
                                    {glassReset, trimsReset, meshReset, barsReset});
        // The table holds four rows at this point, so `glassRow` can be at most 4, which appends
        // the new rows at the end.
        table.steps.insert(table.steps.begin() + glassRow, later.begin(), later.end());
    }

    // Each entry has a name, the shared flags it covers and the journey texts it covers. From the
    // handles on, an entry takes in its own step's text and that of the step before: the trims
    // entry, for one, lists the trim and glass texts.
    table.resets = {
        {"ResetAllStaticsEnv", {&S::_BalconySelected}, {}},
        {"ResetAllStaticsWindows", {}, {}},
        {"ResetAllStaticsTex",
         {&S::_DarkOakSelected, &S::_WalnutSelected, &S::_FlemishGoldSelected,
          &S::_LightOakSelected, &S::_MahagonySelected, &S::_SilverBrushSelected,
          &S::_WhitePristineSelected},
         {&_SelectedWindowJourneyText}},
        {"ResetAllStaticsHandles", {}, {&_SelectedTextureJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsGlass", {}, {&_SelectedGlassJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsTrims", {}, {&_SelectedTrimJourneyText, &_SelectedGlassJourneyText}},
        {"ResetAllStaticsMesh", {}, {&_SelectedTrimJourneyText, &_SelectedMeshJourneyText}},
        {"ResetAllStaticsBars", {}, {&_SelectedMeshJourneyText, &_SelectedBarJourneyText}},
    };
    // Going back from the first step needs only the environment cleared, since nothing later has
    // been chosen on the usual way there.
    table.firstBack = {{envReset}, "Live_MenuSelDoor", {}};
    // Leaving for good runs the reset groups of all the steps except the windows one, which has no
    // flags or texts to clear.
    table.exitYes = {
        {envReset, glassReset, barsReset, handlesReset, meshReset, texReset, trimsReset},
        "Live_MenuSelDoor",
        {}};
    // The reset list is empty, so going home by this route leaves the shared selections as they
    // are.
    table.home = {{}, "Menu 1", {}};
    table.final.nonInteractable = {10};
    table.final.extra = [this] { play(_HouseAnim, "DoorAnimate"); };

    table.blocks = {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}};
    table.edits = steps::modelToBarsEdits(
        {doorRow, textureRow, handleRow, trimsRow, glassRow, meshRow, barsRow},
        {&windowSelectionPanel, &windowTypeSelPanel, &_HandleColorPanel},
        [this] { UpdateJourneyToTex(); });
    table.colourEdit = {
        .openInteractable = {0},
        .closeInteractable = {0, 1, 2},
        .controls = {&bottompanelUpdate, &_RightColorPanel, &cancelfromColor, &updatefromColor},
        .onUpdate = [this] { UpdateColorSelection(); }};
}

void stepsManagerDoor::beforeFirstFrame() {
    askStoragePermission();
    initialScreen();
    // No family's models are listed until the user opens a family.
    for (const FamilyRow& f : kFamilies)
        setShown(this->*f.row, false);
    startState();
    setShown(_GyroScript, false);
    if (_Slider)
        platform::log::debug("{}", _Slider->value());
    // The interior has to be chosen before InitializeCameraState() runs at the end, because that
    // shows whichever view is marked as chosen.
    room::chooseView(*this, true);
    // placeCameras() sets the position of this object, so its own animator is kept from running.
    if (interiorDrawing)
        if (auto* a = interiorDrawing->getComponent<platform::Animator>())
            a->setEnabled(false);
    setShown(Visualise, true);
    hideHandles();
    // True stands for nothing chosen yet. The mesh message shown next fits that state, and stays
    // until a pick brings mesh options.
    _noBarSelected = _noTrimsSelected = _noGlassSelected = _noMeshSelected = true;
    setShown(messageMesh, true);
    InitializeCameraState();
}

// --- journey texts -------------------------------------------------------------------------

void stepsManagerDoor::UpdateJourneyToWindow() {
    writeLastSet(steps::upvcDoorJourney(), {_SelectedWindowJourneyText});
}

// Both texts are written together because the texture step's event reports the second one.
void stepsManagerDoor::UpdateJourneyToTex() {
    writeLastSet(steps::upvcFinishJourney(),
                 {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
}

// --- catalogue -----------------------------------------------------------------------------

std::span<const FamilyRow> stepsManagerDoor::doorFamilies() {
    return kFamilies;
}

// `index` must be a row of `kPicks`, 0 to 17, as it is used unchecked. A pick without a door still
// changes the text, the family and the later options, but leaves the door on show and its cameras
// alone.
void stepsManagerDoor::pick(int index) {
    const PickRow& p = kPicks[size_t(index)];
    const bool hasDoor = p.door != nullptr;
    setText(windowTypeText, p.text);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        // The fifteen door flags are cleared before the picked one is set, because the loop covers
        // that one too. Picking "S&FD2", row 8, leaves only `_Comb2Sel` set among them.
        if (hasDoor)
            for (size_t i = 0; i < kDoors; ++i)
                s->*kPicks[i].flag = false;
        s->*p.flag = true;
        if (index == internal2)
            s->_Casement5Sel = false;
    }
    if (hasDoor) {
        // If the camera places are missing, this logs an error and the door is still shown below.
        placeCameras(size_t(index), p.text);
        // Going through all the doors hides the previous one and its wall without having to know
        // which it was.
        for (size_t i = 0; i < kDoors; ++i) {
            setShown(this->*kPicks[i].door, i == size_t(index));
            setShown(this->*kPicks[i].wall, i == size_t(index));
        }
        // Stays put for picks without a door: after "L&SD1" and then "TILT 1" it is still 4, so
        // the wall colour step restores the lift and slide family.
        shownDoor_ = index;
    }
    // Each mesh option is set on every pick, so nothing lingers from the previous one. "L&SD4"
    // turns on the normal and pull-down meshes, while "Sliding1" turns on only the message.
    setShown(_pleatedMesh, p.mesh == Mesh::Pleated);
    setShown(_NormalMesh, p.mesh == Mesh::Normal || p.mesh == Mesh::NormalAndPullDown);
    setShown(_PullDownMesh, p.mesh == Mesh::NormalAndPullDown);
    setShown(_slidingMesh, false);
    setShown(messageMesh, p.mesh == Mesh::None);
    setFamily(p.family);
    setShown(TripleGlass, p.triple);
    setShown(FrostedGlass, false);
    // This only ever hides the grill; a pick without the mark leaves it as it is and does not
    // bring it back.
    if (p.hidesGrill)
        setShown(_Grill, false);
}

} // namespace talvero
