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

struct FamilyRow {
    const char* text;
    ObjField row;
    platform::Image* Self::*bg;
    platform::Image* Self::*icon;
    platform::TextLabel* Self::*label;
    bool Self::*flag;
};
// By `Self::Family`.
const std::array<FamilyRow, 5> kFamilies{{
    {"Casement", &Self::_casementType, &Self::CasementImageBgStyle, &Self::CasementImageColor,
     &Self::CasementTextColor, &Self::isCasementWindowSelected},
    {"L&SD", &Self::_liftAndSlide, &Self::liftSlideImageBgStyle, &Self::liftSlideImageColor,
     &Self::liftSlideTextColor, &Self::isLiftAndSlideSelected},
    {"S&FD", &Self::_biFold, &Self::slideFoldImageBgStyle, &Self::slideFoldImageColor,
     &Self::slideFoldTextColor, &Self::isSlideAndFoldSelected},
    {"SLIDING", &Self::_slidingType, &Self::SlidingImageBgStyle, &Self::SlidingImageColor,
     &Self::SlidingTextColor, &Self::isSlidingWindowSelected},
    {"S&S", &Self::_slimSlider, &Self::SlimSliderImageBgStyle, &Self::SlimSliderImageColor,
     &Self::SlimSliderTextColor, &Self::isSlimSliderSelected},
}};

enum class Mesh { Pleated, Normal, None };

// One door: its texts and flag, its family and what it offers later.
struct DoorRow {
    const char* text;
    steps::Flag flag;
    int family;
    ObjField door;
    Mesh mesh;
};
constexpr int CA = Self::casementFamily, LS = Self::liftSlideFamily, SF = Self::slideFoldFamily,
              SL = Self::slidingFamily, SS = Self::slimFamily;
const std::array<DoorRow, Self::doorCount> kDoors{{
    {"Casement1", &S::_Casement1Sel, CA, &Self::_casementDoor1, Mesh::Pleated},
    {"Casement2", &S::_Casement2Sel, CA, &Self::_casementDoor2, Mesh::Pleated},
    {"Casement3", &S::_Casement3Sel, CA, &Self::_casementDoor3, Mesh::Pleated},
    {"L&SD1", &S::_liftSlidedoor1Sel, LS, &Self::_liftSlideDoor1, Mesh::Pleated},
    {"L&SD2", &S::_liftSlidedoor2Sel, LS, &Self::_liftSlideDoor2, Mesh::Pleated},
    {"S&FD1", &S::_SlideFoldDoor1Sel, SF, &Self::_slideFoldDoor1, Mesh::Pleated},
    {"S&FD2", &S::_SlideFoldDoor2Sel, SF, &Self::_slideFoldDoor2, Mesh::Pleated},
    {"S&FD3", &S::_SlideFolddoor3Sel, SF, &Self::_slideFoldDoor3, Mesh::Pleated},
    {"S&FD4", &S::_SlideFolddoor4Sel, SF, &Self::_slideFoldDoor4, Mesh::Pleated},
    {"S&FD5", &S::_SlideFoldDoor5Sel, SF, &Self::_slideFoldDoor5, Mesh::Pleated},
    {"Sliding1", &S::_Sliding1Sel, SL, &Self::_slidingDoor1, Mesh::None},
    {"Sliding2", &S::_Sliding2Sel, SL, &Self::_slidingDoor2, Mesh::Normal},
    {"Sliding3", &S::_Sliding3Sel, SL, &Self::_slidingDoor3, Mesh::None},
    {"S&S1", &S::slimSlider1Sel, SS, &Self::_slimSliderDoor1, Mesh::None},
    {"S&S2", &S::slimSlider2Sel, SS, &Self::_slimSliderDoor2, Mesh::None},
    {"S&S3", &S::slimSlider3Sel, SS, &Self::_slimSliderDoor3, Mesh::None},
}};

// Only the flags of the doors offered here: a flag another customiser left set does not name
// this door.
const std::vector<steps::FlagText> kDoorJourney{
    {&S::_Casement1Sel, "Casement1"},  {&S::_Casement2Sel, "Casement2"},
    {&S::_Casement3Sel, "Casement3"},  {&S::_SlideFoldDoor1Sel, "S&FD1"},
    {&S::_SlideFoldDoor2Sel, "S&FD2"}, {&S::_SlideFolddoor3Sel, "S&FD3"},
    {&S::_SlideFolddoor4Sel, "S&FD4"}, {&S::_SlideFoldDoor5Sel, "S&FD5"},
    {&S::_Sliding1Sel, "Sliding1"},    {&S::_Sliding2Sel, "Sliding2"},
    {&S::_Sliding3Sel, "Sliding3"},    {&S::_liftSlidedoor1Sel, "L&S1"},
    {&S::_liftSlidedoor2Sel, "L&S2"},  {&S::slimSlider1Sel, "SL1"},
    {&S::slimSlider2Sel, "SL2"},       {&S::slimSlider3Sel, "SL3"},
};

const std::vector<steps::FlagText> kFinishJourney{
    {&S::_diamondGrey, "DiamondGrey"},      {&S::_LightOakSelected, "LightOak"},
    {&S::_champagneGold, "Champagne Gold"}, {&S::_WhitePristineSelected, "WhitePristine"},
    {&S::_WalnutSelected, "Walnut"},
};

bool balcony() {
    auto* s = Statics_NonDestructables::inst.get();
    return s && s->_BalconySelected;
}

} // namespace

stepsManagerDoor_AL::stepsManagerDoor_AL() {
    currentactivehierarchy = -1; // before the first entry
    viewSwitchesCameras = false;
    table.eventPrefix = "AL_Customized_Door_";
    table.category = &_customisedWindowCategory;
    table.everyForward = [this] { sliderParent(); };
    // The view buttons choose; the frame puts the chosen view's camera on.
    table.everyFrame = [this] { InitializeCameraState(); };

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
                     if (!balcony())
                         return;
                     setShown(interiorDrawing, true);
                     activeCamera = interiorDrawing;
                     setText(_EnvSelJourneytext, "Balcony");
                     setText(_selectedEnvironment, "Balcony");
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
                     setFamily(shownDoor_ >= 0 ? kDoors[size_t(shownDoor_)].family : -1);
                     if (auto* cam = room::cameraOf(interiorDrawing))
                         intCameraFieldOfView = cam->fieldOfView;
                     _isHandleSelected = false;
                     setShown(HandlePanel, false);
                     setShown(_Handle, false);
                     setShown(_HandleColorPanel, false);
                     choices::startDoorHandles(*this);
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
        Step{.name = "texture",
             .id = 3,
             .header = "Select Texture",
             .panel = &texturePanel,
             .back = &_backFromTextureSelPanel,
             .forward = &_forwardFromTextureSelPanel,
             .interactable = {3},
             .onEnter = [this] { UpdateJourneyToWindow(); },
             .hide = {&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                      &glassPanel},
             .afterEnter =
                 [this] {
                     whitePristineOffer();
                     slimFinishRule();
                 },
             .nothingChosen = {.shared = &S::_noTextureSelectedDoor},
             .defaults = {{&_SelectedTextureJourneyText, "WhitePristine"},
                          {&_DynamicTextureJourneyText, "WhitePristine"}},
             .onForward = [this] { UpdateHandleVisiblity(); },
             .tick = {.segment = &_progressStep2,
                      .animation = "3rdTickprogress",
                      .circle = &FourthCircle},
             .eventKey = "TextureType",
             .eventValue = &_DynamicTextureJourneyText,
             .eventTime = EventTime::After,
             .reset = texReset,
             .editsUpTo = 3},
        Step{.name = "handles",
             .id = 5,
             .header = "Select Handles",
             .panel = &HandlePanel,
             .back = &_backFromHandlePanel,
             .forward = &_forwardFromHandlePanel,
             .interactable = {4, 5},
             .onEnter = [this] { UpdateJourneyToTex(); },
             .hide = {&texturePanel, &glassPanel, &meshPanel},
             .nothingChosen = {.own = &_isHandleSelected, .inverted = true},
             .defaultObjects = [this] { defaultHandles(); },
             .tick = {.segment = &_progressStep3, .circle = &FifthCircle},
             .eventKey = "HandleType",
             .eventValue = &_DynamicHandleJourneyText,
             .eventTime = EventTime::Before,
             .editsUpTo = 5},
        Step{.name = "glass",
             .id = 6,
             .header = "Select Glass",
             .panel = &glassPanel,
             .back = &_backFromGlassPanel,
             .forward = &_forwardFromGlassPanel,
             .interactable = {7},
             .hide = {&texturePanel, &meshPanel, &HandlePanel, &_HandleColorPanel},
             .nothingChosen = {.own = &_noGlassSelected},
             .defaults = {{&_SelectedGlassJourneyText, "Single"},
                          {&_DynamicGlassJourneyText, "Single"}},
             .defaultObjects = [this] { HandleOnOff(_glasses.singleGlass, true); },
             .tick = {.segment = &_progressStep4, .circle = &SixthCircle},
             .eventKey = "GlassType",
             .eventValue = &_DynamicGlassJourneyText,
             .eventTime = EventTime::Before,
             .editsUpTo = 7},
        Step{.name = "mesh",
             .id = 7,
             .header = "Select Mesh",
             .panel = &meshPanel,
             .back = &_backFromMeshPanel,
             .forward = &_forwardFromMeshPanel,
             .interactable = {8},
             .hide = {&texturePanel, &HandlePanel, &glassPanel},
             .nothingChosen = {.own = &_noMeshSelected},
             .defaults = {{&_SelectedMeshJourneyText, "None"}, {&_DynamicMeshJourneyText, "None"}},
             .tick = {.segment = &_progressStep6, .circle = &EighthCircle},
             .eventKey = "MeshType",
             .eventValue = &_DynamicMeshJourneyText,
             .eventTime = EventTime::Before,
             .editsUpTo = 8},
    };

    table.resets = {
        {"ResetAllStaticsEnv", {&S::_BalconySelected}, {}},
        {"ResetAllStaticsWindows", {}, {}},
        {"ResetAllStaticsTex",
         {&S::_diamondGrey, &S::_WalnutSelected, &S::_champagneGold, &S::_LightOakSelected,
          &S::_WhitePristineSelected},
         {&_SelectedWindowJourneyText}},
        {"ResetAllStaticsHandles", {}, {&_SelectedTextureJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsGlass", {}, {&_SelectedGlassJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsTrims", {}, {&_SelectedTrimJourneyText, &_SelectedGlassJourneyText}},
        {"ResetAllStaticsMesh", {}, {&_SelectedTrimJourneyText, &_SelectedMeshJourneyText}},
        {"ResetAllStaticsBars", {}, {&_SelectedMeshJourneyText, &_SelectedBarJourneyText}},
    };
    table.firstBack = {{envReset}, kMenu, {}};
    table.exitYes = {
        {envReset, glassReset, barsReset, handlesReset, meshReset, texReset, trimsReset},
        kMenu,
        {}};
    table.home = {{}, "Menu 1", {}};
    table.final.nonInteractable = {10};
    table.final.extra = [this] { play(_HouseAnim, "DoorAnimate"); };
    table.blocks = {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}};

    // Journey edits: buttons 1-2 door, 3 finish, 4-5 handles, 7 glass, 8 mesh; bars 0, 1, 2,
    // 4 and 5 (the trims and bars places stay empty).
    const steps::Extra typesOnDoor{{1}, &windowTypeSelPanel};
    const steps::Extra coloursOnHandles{{5}, &_HandleColorPanel};
    auto edit = [&](int row, std::vector<int> buttons, int bar) {
        return steps::Edit{.step = row,
                           .nonInteractable = kAllButLast,
                           .interactable = std::move(buttons),
                           .bar = bar,
                           .openHide = {typesOnDoor, coloursOnHandles},
                           .closeUpTo = steps::kUpToStepOnScreen};
    };
    table.edits = {edit(doorRow, {1, 2}, 0), edit(textureRow, {3}, 1), edit(handleRow, {4, 5}, 2),
                   edit(glassRow, {7}, 4), edit(meshRow, {8}, 5)};
    steps::Edit& door = table.edits[doorEdit];
    door.closeHide = {&windowTypeSelPanel};
    door.beforeClose = [this] { doorChanged(); };
    steps::Edit& texture = table.edits[textureEdit];
    texture.onOpen = [this] { whitePristineOffer(); };
    texture.beforeClose = [this] { UpdateJourneyToTex(); };
    texture.closeHideFor = {{{5, 6, 7}, &windowSelectionPanel}, {{5, 6, 7}, &windowTypeSelPanel}};
    table.edits[handleEdit].closeHide = {&_HandleColorPanel};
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
    for (const FamilyRow& f : kFamilies)
        if (f.row != &Self::_liftAndSlide)
            setShown(this->*f.row, false);
    startState();
    setShown(_GyroScript, false);
    room::chooseView(*this, true);
    if (interiorDrawing)
        if (auto* a = interiorDrawing->getComponent<platform::Animator>())
            a->setEnabled(false);
    setShown(Visualise, true);
    _noGlassSelected = _noMeshSelected = true;
    // No glass and no mesh until one is chosen.
    for (const Objects* list : {&_glasses.singleGlass, &_glasses.doubleGlass, &_glasses.tripleGlass,
                                &_normalMeshes, &_pullDownMeshes, &_pleatedMeshes})
        HandleOnOff(*list, false);
    setShown(messageMesh, true);
    InitializeCameraState();
}

// --- journey texts -------------------------------------------------------------------------

void stepsManagerDoor_AL::UpdateJourneyToWindow() {
    writeLastSet(kDoorJourney, {_SelectedWindowJourneyText});
}

void stepsManagerDoor_AL::UpdateJourneyToTex() {
    writeLastSet(kFinishJourney, {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
    if (auto* s = Statics_NonDestructables::inst.get(); s && s->_noTextureSelectedDoor) {
        setText(_SelectedTextureJourneyText, "WhitePristine");
        setText(_DynamicTextureJourneyText, "WhitePristine");
    }
    slimFinishRule();
}

bool stepsManagerDoor_AL::slimDoorChosen() {
    auto* s = Statics_NonDestructables::inst.get();
    return s && (s->slimSlider1Sel || s->slimSlider2Sel || s->slimSlider3Sel);
}

void stepsManagerDoor_AL::slimFinishRule() {
    // Slim sliders never take White Pristine: their frames stay Diamond Grey.
    if (!slimDoorChosen())
        return;
    if (textOf(_SelectedTextureJourneyText) == "WhitePristine" ||
        textOf(_DynamicTextureJourneyText) == "WhitePristine") {
        setText(_SelectedTextureJourneyText, "DiamondgGrey");
        setText(_DynamicTextureJourneyText, "DiamondgGrey");
    }
}

void stepsManagerDoor_AL::whitePristineOffer() {
    setShown(_whitePristineTexture, !slimDoorChosen());
}

void stepsManagerDoor_AL::doorChanged() {
    if (messageMesh && messageMesh->activeFlag()) {
        setText(_SelectedMeshJourneyText, "None");
        setText(_DynamicMeshJourneyText, "None");
    }
    slimFinishRule();
    UpdateHandleSelectionText();
    UpdateHandleVisiblity();
}

// --- catalogue -----------------------------------------------------------------------------

void stepsManagerDoor_AL::familyStyle(int index, bool active) {
    const FamilyRow& f = kFamilies[size_t(index)];
    choices::styleFamilyButton(this->*f.bg, this->*f.icon, this->*f.label, active);
}

void stepsManagerDoor_AL::family(int index) {
    setText(windowText, kFamilies[size_t(index)].text);
    setShown(windowTypeSelPanel, true);
    for (size_t i = 0; i < kFamilies.size(); ++i) {
        setShown(this->*kFamilies[i].row, int(i) == index);
        familyStyle(int(i), int(i) == index);
    }
}

void stepsManagerDoor_AL::setFamily(int index) {
    for (size_t i = 0; i < kFamilies.size(); ++i)
        this->*kFamilies[i].flag = int(i) == index;
}

void stepsManagerDoor_AL::pick(int index) {
    const DoorRow& d = kDoors[size_t(index)];
    setText(windowTypeText, d.text);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        for (const DoorRow& other : kDoors)
            s->*other.flag = &other == &d;
    }
    placeCameras(size_t(index), d.text);
    for (const DoorRow& other : kDoors)
        setShown(this->*other.door, &other == &d);
    setShown(_pleatedMesh, d.mesh == Mesh::Pleated);
    setShown(_NormalMesh, d.mesh == Mesh::Normal);
    setShown(_PullDownMesh, false);
    setShown(messageMesh, d.mesh == Mesh::None);
    // A mesh the new door does not offer comes off, so the texts say what is on the door.
    if (d.mesh != Mesh::Normal && meshOptions_.current(choices::normalMeshKind) >= 0)
        meshOptions_.takeOff(choices::normalMeshKind);
    if (d.mesh != Mesh::Pleated && meshOptions_.current(choices::screenMeshKind) >= 0)
        meshOptions_.takeOff(choices::screenMeshKind);
    meshClickCount = choices::meshKindsOn(meshOptions_);
    setFamily(d.family);
    setShown(TripleGlass, d.family == slimFamily);
    // The second sliding door comes with its normal mesh.
    if (index == sliding2 && meshOptions_.current(choices::normalMeshKind) < 0)
        onNormalMeshClicked();
    setShown(_balconySideWall, index != slim3);
    shownDoor_ = index;
}

// --- handles, glass and mesh ---------------------------------------------------------------

void stepsManagerDoor_AL::defaultHandles() {
    // Slim sliders have black handles only.
    if (isSlimSliderSelected)
        SlimeLine_BlackHandle();
    UpdateHandleSelectionText();
}

} // namespace talvero
