/*
 * Runs the live door customiser: its constructor lays out the steps, resets, edits and final
 * screen as a table, and the other methods set the starting scene and react to picks. A pick sets
 * one door flag in the shared statics, shows that door and sets isInternalDoorSelected. That flag
 * then steers the journey: uPVC doors go through texture, handles and the glass to bars steps,
 * while internal doors go to a finish step of their own and then the final screen.
 */
#include "customise/live_door/stepsManager_LiveDoor.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/live/LiveSteps.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/DoorSteps.h"
#include "customise/common/steps/GlassToBarsSteps.h"
#include "customise/common/steps/JourneyEdits.h"
#include "customise/common/steps/JourneyTables.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/device/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <span>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using steps::EventTime;
using steps::FlagText;
using Self = stepsManager_LiveDoor;
using ObjField = SceneObject* Self::*;

// Where the journey panel stands while an internal door is chosen.
constexpr float kInternalPanelX = 312;

// The catalogue's doors and the two internal doors: only the flags of the doors this scene
// offers name the door.
const std::vector<FlagText> kModelJourney = [] {
    // Starts from the shared uPVC table and appends the two internal doors. These journey texts
    // have no space, "Internal1", while the pick table writes "Internal 1" to the door label.
    std::vector<FlagText> table = steps::upvcDoorJourney();
    table.push_back({&S::_internalKitchen1, "Internal1"});
    table.push_back({&S::_internalKitchen2, "Internal2"});
    return table;
}();

using FamilyRow = choices::FamilyRow<Self>;
// In the order the handle step reads the family marks.
const std::array<FamilyRow, 5> kFamilyRows =
    choices::upvcDoorFamilyRows<Self>("Casement", {{{0}, {3}, {0}, {6}, {2, 1, 4, 5, 7}}});
// A view of the static array above, which doorFamilies hands out; the array must therefore keep
// static lifetime.
const std::span<const FamilyRow> kFamilies{kFamilyRows};

// What the mesh step offers for a door. pick turns it into shown buttons, and None brings up the
// mesh message instead.
enum class Mesh { Pleated, Normal, NormalAndPullDown, None };

// One door pick: its texts and flag, its door (or none), and what it offers later.
struct PickRow {
    const char* text;
    steps::Flag flag;
    int family;
    ObjField door; // null for the pick without a door
    Mesh mesh;
    // Whether the triple glass button is shown for this door.
    bool triple;
};
constexpr int LS = Self::liftSlideFamily, CA = Self::casementFamily, IN = Self::internalFamily,
              SF = Self::slideFoldFamily, SL = Self::slidingFamily;
// The position of a row is the index given to pick. beforeFirstFrame also uses internal1 as a
// position here, so the internal doors must follow all the uPVC ones, and the row without a door
// must stay last.
const std::array<PickRow, 18> kPicks{{
    {"Casement1", &S::_Casement1Sel, CA, &Self::_CasementDoor1, Mesh::Pleated, true},
    {"Casement2", &S::_Casement2Sel, CA, &Self::_casementDoor2, Mesh::Pleated, true},
    {"Casement3", &S::_Casement3Sel, CA, &Self::_casementDoor3, Mesh::Pleated, true},
    {"Casement4", &S::_Casement4Sel, CA, &Self::_CasementDoor4, Mesh::Pleated, true},
    {"L&SD1", &S::_Sliding1Sel, LS, &Self::_liftAndSlideDoor1, Mesh::Pleated, true},
    {"L&SD2", &S::_Sliding2Sel, LS, &Self::_liftAndSlideDoor2, Mesh::Pleated, true},
    {"L&SD3", &S::_Sliding3Sel, LS, &Self::_liftAndSlideDoor3, Mesh::Pleated, true},
    {"S&FD1", &S::_Comb1Sel, SF, &Self::_SlideFoldDoor1, Mesh::Pleated, true},
    {"S&FD2", &S::_Comb2Sel, SF, &Self::_SlideFoldDoor2, Mesh::Pleated, true},
    {"S&FD3", &S::_Comb3Sel, SF, &Self::_SlideFoldDoor3, Mesh::Pleated, true},
    {"S&FD4", &S::_Comb4Sel, SF, &Self::_SildeFoldDoor4, Mesh::Pleated, true},
    {"Sliding1", &S::_Villa1Sel, SL, &Self::_slidingDoor1, Mesh::None, false},
    {"Sliding2", &S::_Villa2Sel, SL, &Self::_slidingDoor2, Mesh::Normal, true},
    {"Sliding3", &S::_Villa3Sel, SL, &Self::_slidingDoor3, Mesh::Normal, false},
    {"Sliding4", &S::_Villa4Sel, SL, &Self::_slidingDoor4, Mesh::Normal, false},
    {"Internal 1", &S::_internalKitchen1, IN, &Self::_InternalDoor1, Mesh::None, false},
    {"Internal 2", &S::_internalKitchen2, IN, &Self::_InternalDoor2, Mesh::None, false},
    {"SLIDING 4", &S::_Sliding4Sel, LS, nullptr, Mesh::NormalAndPullDown, false},
}};
// The rows that have a door. Row 17, "SLIDING 4", has a null member pointer, which must not be
// applied to the object, so loops over doors stop before it.
constexpr size_t kDoors = 17;

} // namespace

steps::Step stepsManager_LiveDoor::doorStep() {
    steps::Step door = live::firstStep(*this, {2, "Select Door", "DoorType", "LIVE VIEW"});
    door.hide.push_back(&internaldoortexturePanel);
    // Choosing an internal door sends no door event from this step.
    door.eventWhen = [this] { return !isInternalDoorSelected; };
    // Evaluated when asked, not when the table is built, so it follows the door picked last.
    door.next = [this] { return isInternalDoorSelected ? internalTextureRow : textureRow; };
    return door;
}

stepsManager_LiveDoor::stepsManager_LiveDoor() {
    using steps::Step;
    table.eventPrefix = "Customized_Door_";
    // Has to run before everyFrame is replaced below, since the replacement wraps the handler
    // found in the table at that point.
    live::cameraTable(*this, &_customisedWindowCategory, "Live_MenuSelDoor",
                      {.firstBack = {envReset, windowsReset},
                       .exitYes = {envReset, glassReset, barsReset, handlesReset, meshReset,
                                   texReset, trimsReset, windowsReset},
                       .home = {envReset, windowsReset, glassReset, handlesReset, meshReset,
                                trimsReset, texReset, internalTexReset, barsReset}});
    // The capture copies the old handler before the assignment overwrites it; calling
    // table.everyFrame inside the lambda instead would recurse without end. Placing the panel anew
    // each frame means that no pick has to move it back.
    table.everyFrame = [this, cameraStop = table.everyFrame] {
        // The journey panel stands aside for an internal door, without its later lines.
        if (_JourneyPanel)
            if (auto* r = _JourneyPanel->getComponent<platform::RectArea>())
                r->anchoredPosition.x = isInternalDoorSelected ? kInternalPanelX : 0;
        setShown(_InternalJourneyPanel, !isInternalDoorSelected);
        cameraStop();
    };

    // Row constants such as textureRow are positions in this list, so a step inserted or moved
    // here needs the constants changed with it.
    table.steps = {
        doorStep(),
        Step{.name = "texture",
             .id = 3,
             .header = "Select Texture",
             .panel = &texturePanel,
             .back = &_backFromTextureSelPanel,
             .forward = &_forwardFromTextureSelPanel,
             .interactable = {3},
             .onEnter = [this] { UpdateJourneyToWindow(); },
             .hide = {&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                      &TrimsPanel, &glassPanel, &internaldoortexturePanel},
             .onForward = [this] { handleOffer(); },
             .tick = steps::doorFinishTick(*this),
             .eventKey = "TextureType",
             .eventValue = &_DynamicTextureJourneyText,
             .eventTime = EventTime::After,
             .reset = texReset},
        steps::doorHandleStep(*this, [this] { defaultHandles(); }),
    };
    {
        auto later = steps::plainGlassToBarsSteps(
            *this, {"TrimsType", "MeshType", nullptr, "GrillsType", nullptr},
            {glassReset, trimsReset, meshReset, barsReset});
        // The fourth of these steps, the bars, jumps to the final screen; otherwise it would run
        // on into the internal finish step appended after it.
        later[3].next = [] { return steps::kFinalRow; };
        table.steps.insert(table.steps.end(), later.begin(), later.end());
    }
    Step internalFinish = steps::internalFinishStep(*this);
    // The internal finish is the last choice for an internal door, which skips handles, glass,
    // trims, mesh and bars.
    internalFinish.next = [] { return steps::kFinalRow; };
    // Back from the internal finish leaves the first segment a third full.
    internalFinish.onBack = [this] {
        if (_progressStep1)
            _progressStep1->setFillAmount(0.3f);
    };
    table.steps.push_back(std::move(internalFinish));

    // Each entry holds a name, the static flags it covers and the journey texts it covers. From
    // the handles on, an entry lists its own step's text and that of the step before: the glass
    // entry has the glass and handle texts.
    table.resets = {
        {"ResetAllStaticsEnv", {&S::_BalconySelected, &S::_LiveviewSelected}, {}},
        {"ResetAllStaticsWindows",
         {&S::_Sliding1Sel, &S::_Sliding2Sel, &S::_Sliding3Sel, &S::_Sliding4Sel,
          &S::_internalKitchen1, &S::_internalKitchen2},
         {}},
        {"ResetAllStaticsTex",
         {&S::_DarkOakSelected, &S::_WalnutSelected, &S::_FlemishGoldSelected,
          &S::_LightOakSelected, &S::_MahagonySelected, &S::_SilverBrushSelected,
          &S::_WhitePristineSelected},
         {&_SelectedWindowJourneyText}},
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
    // The final screen is reached from the bars or from the internal finish, so the panels and
    // arrows of both are hidden whichever way was taken.
    table.final.hide = {&_backFromBarPanel,
                        &_forwardFromBarPanel,
                        &barPanel,
                        &_backFromInternalTextureSelPanel,
                        &_forwardFromInternalTextureSelPanel,
                        &internaldoortexturePanel};
    table.final.extra = [this] {
        UpdateJourneyToTex();
        play(_HouseAnim, "DoorAnimationLive");
    };
    // Assigned whole here, so the addition to the door edit below has to come after it.
    table.edits = steps::modelToBarsEdits(
        {doorRow, textureRow, handleRow, trimsRow, glassRow, meshRow, barsRow},
        {&windowSelectionPanel, &windowTypeSelPanel, &_HandleColorPanel},
        [this] { UpdateJourneyToTex(); });
    // An edit of the door over the internal door's finish hides that finish's panel.
    table.edits[doorEdit].openHide.push_back({{3}, &internaldoortexturePanel});
}

// Sets the scene to its state before any pick. The shared start screen comes first, then the
// things particular to this scene, so that no door, handle or pleated mesh of the uPVC range shows
// until one is picked.
void stepsManager_LiveDoor::beforeFirstFrame() {
    initialScreen();
    for (const FamilyRow& f : kFamilies)
        setShown(this->*f.row, false);
    startState();
    setShown(_GyroScript, false);
    // The internal doors keep their scene state.
    for (size_t i = 0; i < internal1; ++i)
        setShown(this->*kPicks[i].door, false);
    for (SceneObject* o : {_meshSlidingDoor3, _meshSlidingDoor4, _meshSlidingDoor4Clone})
        setShown(o, false);
    setAll(pleatedMeshes, false);
    // -1 stands for no door on show, the same value pick stores for the row without a door.
    shownDoor_ = -1;
    setShown(Visualise, true);
    for (Objects* list :
         {&casementDoorHandle, &slideAndFoldDoorHandle, &liftAndSlideDoorHandle,
          &slidingDoorInlineHandles, &slidingDoorPullHandles, &slidingDoorFlushHandles,
          &slidingDoorPatioHandles, &slidingDoorDLineHandles})
        setAll(*list, false);
    isInternalDoorSelected = false;
    // Shown from the start because no door offers a mesh yet; pick hides it for a uPVC door that
    // has one.
    setShown(messageMesh, true);
    if (saver)
        setShown(saver->saveImageOnserver, false);
}

void stepsManager_LiveDoor::initialScreen() {
    live::startScreen(
        *this, "Select Door", "LIVE VIEW",
        {windowTypeSelPanel, texturePanel, _HandleColorPanel, glassPanel, TrimsPanel, meshPanel});
    hideStartObjects();
}

// Clears what the option steps may have put on the door: bars, grill, handles and family marks.
// The message bar is the exception and is turned on.
void stepsManager_LiveDoor::hideStartObjects() {
    setShown(_pulldownCasement1, false);
    setShown(_Grill, false);
    // No family has this index, so none is marked.
    setFamily(-1);
    setShown(_SingleGeorgian, false);
    setShown(_DoubleGeorgian, false);
    setShown(messageBar, true);
    for (Objects* list :
         {&SingleGeorgianCasement, &DoubleGeorgianCasement, &SingleGeorgianLiftAndSlideDoor,
          &DoubleGeorgianLiftAndSlideDoor, &SingleGeorgianSlideFold, &DoubleGeorgianSlideFold,
          &SingleGeorgianSliding, &DoubleGeorgianSliding})
        setAll(*list, false);
    _isHandleSelected = false;
    setShown(HandlePanel, false);
    setShown(_Handle, false);
    setShown(_HandleColorPanel, false);
}

// --- journey texts, edits and zoom ----------------------------------------------------------

void stepsManager_LiveDoor::UpdateJourneyToWindow() {
    writeLastSet(kModelJourney, {_SelectedWindowJourneyText});
}

void stepsManager_LiveDoor::UpdateJourneyToTex() {
    // The table covers uPVC and internal finishes together, so the same call serves both paths,
    // and the selected and dynamic texts get the same words.
    writeLastSet(steps::upvcAndInternalFinishJourney(),
                 {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
}

// Called after the door was changed through an edit. The edit is closed first, and only then is
// the row on screen read. If a uPVC door was on the texture step and an internal one is now
// chosen, the internal finish step is entered, and the reverse also holds. Any other step, and the
// final screen, stays as it is.
void stepsManager_LiveDoor::updatewindowChange() {
    closeEdit(doorEdit);
    // Back on a finish step: the finish that suits the door now chosen.
    const int row = rowOnScreen();
    if (!onFinalScreen() && (row == textureRow || row == internalTextureRow)) {
        const int wanted = isInternalDoorSelected ? internalTextureRow : textureRow;
        if (row != wanted)
            enter(wanted);
    }
}

void stepsManager_LiveDoor::onZoomClidked() {
    callLater(&Self::ZoomOut, 3);
}

// --- door catalogue -------------------------------------------------------------------------

std::span<const FamilyRow> stepsManager_LiveDoor::doorFamilies() {
    return kFamilies;
}

// The index must be 0 to 17, as it is used unchecked. Without the statics object the flags are
// skipped, but the door on screen still changes.
void stepsManager_LiveDoor::pick(int index) {
    const PickRow& p = kPicks[size_t(index)];
    const bool internal = p.family == internalFamily;
    setText(windowTypeText, p.text);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        // Every pick clears the door before it, the one without a door too.
        for (size_t i = 0; i < kPicks.size(); ++i)
            s->*kPicks[i].flag = i == size_t(index);
    }
    // For index 17 no position matches, so every door is hidden and shownDoor_ becomes -1.
    for (size_t i = 0; i < kDoors; ++i)
        setShown(this->*kPicks[i].door, i == size_t(index));
    shownDoor_ = p.door ? index : -1;
    // Set before the early return, because the panel position, the next step and the default
    // handles all read it.
    isInternalDoorSelected = internal;
    if (internal)
        return; // the options and family marks stay as the door before left them
    // Sliding2 shows just the normal mesh button, "SLIDING 4" the normal and pull-down ones, and
    // Sliding1 none but the message.
    setShown(_pleatedMesh, p.mesh == Mesh::Pleated);
    setShown(_NormalMesh, p.mesh == Mesh::Normal || p.mesh == Mesh::NormalAndPullDown);
    setShown(_PullDownMesh, p.mesh == Mesh::NormalAndPullDown);
    setShown(_slidingMesh, false);
    setShown(messageMesh, p.mesh == Mesh::None);
    setFamily(p.family);
    setShown(TripleGlass, p.triple);
    setShown(FrostedGlass, false);
}

} // namespace talvero
