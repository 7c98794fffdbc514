#include "customise/room_window/stepsManager.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/WallColours.h"
#include "customise/common/steps/GlassToBarsSteps.h"
#include "customise/common/steps/JourneyEdits.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::Color;
using platform::SceneObject;
using steps::EventTime;
using steps::FlagText;
using Self = stepsManager;

enum Family { Casement, TiltTurn, Sliding, Comb, Villa };
enum class Keep { Hide, Show, Leave };

const std::vector<FlagText> kModelJourney{
    {&S::_Casement1Sel, "Casement1"}, {&S::_Casement2Sel, "Casement2"},
    {&S::_Casement3Sel, "Casement3"}, {&S::_Casement4Sel, "Casement4"},
    {&S::_Casement5Sel, "Casement5"}, {&S::_Casement6Sel, "Casement6"},
    {&S::_Comb1Sel, "Comb1"},         {&S::_Comb2Sel, "Comb2"},
    {&S::_Comb3Sel, "Comb3"},         {&S::_Comb4Sel, "Comb4"},
    {&S::_Sliding1Sel, "Sliding1"},   {&S::_Sliding2Sel, "Sliding2"},
    {&S::_Sliding3Sel, "Sliding3"},   {&S::_Sliding4Sel, "Sliding4"},
    {&S::_TandT1Sel, "Tilt&Turn1"},   {&S::_TandT2Sel, "Tilt&Turn2"},
    {&S::_Villa1Sel, "Villa1"},       {&S::_Villa2Sel, "Villa2"},
    {&S::_Villa3Sel, "Villa3"},       {&S::_Villa4Sel, "Villa4"},
};

const std::vector<FlagText> kFinishJourney{
    {&S::_DarkOakSelected, "DarkOak"},
    {&S::_FlemishGoldSelected, "FlemishGold"},
    {&S::_LightOakSelected, "LightOak"},
    {&S::_MahagonySelected, "Mahagony"},
    {&S::_WhitePristineSelected, "WhitePristine"},
    {&S::_WalnutSelected, "Walnut"},
    {&S::_SilverBrushSelected, "SilverBrush"},
};

using ObjField = SceneObject* Self::*;
using PosField = Self::Positions Self::*;

struct FamilyRow {
    const char* text;
    ObjField panel;
    platform::Image* Self::*bg;
    platform::Image* Self::*icon;
    platform::TextLabel* Self::*label;
    bool Self::*flag;
};
const std::array<FamilyRow, 5> kFamilies{{
    {"CASEMENT", &Self::casementType, &Self::CasementImageBgStyle, &Self::CasementImageColor,
     &Self::CasementTextColor, &Self::isCasementWindowSelected},
    {"TILT & TURN", &Self::tiltTurnType, &Self::TiltTurnImageBgStyle, &Self::TiltTurnImageColor,
     &Self::TiltTurnTextColor, &Self::isTiltTurnWindowSelected},
    {"SLIDING", &Self::slidingType, &Self::slidingImageBgStyle, &Self::slidingImageColor,
     &Self::slidingTextColor, &Self::isSlidingWindowSelected},
    {"COMBINATION", &Self::combinationType, &Self::CombImageBgStyle, &Self::CombImageColor,
     &Self::CombTextColor, &Self::isCombWindowSelected},
    {"VILLA", &Self::villaType, &Self::VillaImageBgStyle, &Self::VillaImageColor,
     &Self::VillaTextColor, &Self::isVillaWindowSelected},
}};

// One model of the catalogue and what it offers in the later steps.
struct ModelRow {
    const char* text;
    steps::Flag flag;
    Family family;
    ObjField window, wall;
    PosField windowAt, wallAt;
    bool normal, pullDown, message;
    Keep triple, frosted, grill, messageBar, villa3;
};
constexpr Keep H = Keep::Hide, Sh = Keep::Show, L = Keep::Leave;
const std::array<ModelRow, 20> kModels{{
    {"Casement1", &S::_Casement1Sel, Casement, &Self::_CasementWindow, &Self::_Casement1Wall,
     &Self::_window1Position, &Self::_wall1Position, false, true, false, H, H, H, Sh, Sh},
    {"Casement2", &S::_Casement2Sel, Casement, &Self::_CasementWindow2, &Self::_Casement2Wall,
     &Self::_window2Position, &Self::_wall2Position, false, true, false, Sh, H, H, Sh, Sh},
    {"Casement3", &S::_Casement3Sel, Casement, &Self::_CasementWindow3, &Self::_Casement3Wall,
     &Self::_window3Position, &Self::_wall3Position, false, true, false, Sh, H, H, Sh, Sh},
    {"Casement4", &S::_Casement4Sel, Casement, &Self::_CasementWindow4, &Self::_Casement4Wall,
     &Self::_window4Position, &Self::_wall4Position, false, true, false, Sh, L, L, L, L},
    {"Casement5", &S::_Casement5Sel, Casement, &Self::_CasementWindow5, &Self::_Casement5Wall,
     &Self::_window5Position, &Self::_wall5Position, false, true, false, Sh, Sh, H, Sh, Sh},
    {"Casement6", &S::_Casement6Sel, Casement, &Self::_CasementWindow6, &Self::_Casement6Wall,
     &Self::_window6Position, &Self::_wall6Position, false, true, false, Sh, L, L, L, L},
    {"TILT 1", &S::_TandT1Sel, TiltTurn, &Self::_tiltTurnWindow1, &Self::_tiltTurn1Wall,
     &Self::_windowtt1Position, &Self::_walltt1Position, false, false, true, Sh, H, H, Sh, Sh},
    {"TILT 2", &S::_TandT2Sel, TiltTurn, &Self::_tiltTurnWindow2, &Self::_tiltTurn2Wall,
     &Self::_windowtt2Position, &Self::_walltt2Position, false, false, true, Sh, H, L, L, Sh},
    {"SLIDING 1", &S::_Sliding1Sel, Sliding, &Self::_SlidingWindow1, &Self::_Sliding1Wall,
     &Self::_windowSliding1Position, &Self::_wallSliding1Position, false, false, true, H, H, L, L,
     Sh},
    {"SLIDING 2", &S::_Sliding2Sel, Sliding, &Self::_SlidingWindow2, &Self::_Sliding2Wall,
     &Self::_windowSliding2Position, &Self::_wallSliding2Position, false, false, true, H, H, L, L,
     Sh},
    {"SLIDING 3", &S::_Sliding3Sel, Sliding, &Self::_SlidingWindow3, &Self::_Sliding3Wall,
     &Self::_windowSliding3Position, &Self::_wallSliding3Position, true, false, false, H, H, L, L,
     Sh},
    {"SLIDING 4", &S::_Sliding4Sel, Sliding, &Self::_SlidingWindow4, &Self::_Sliding4Wall,
     &Self::_windowSliding4Position, &Self::_wallSliding4Position, true, true, false, H, H, L, L,
     H},
    {"COMB 1", &S::_Comb1Sel, Comb, &Self::_CombinationWindow1, &Self::_Combination1Wall,
     &Self::_windowComb1Position, &Self::_wallComb1Position, true, false, false, H, H, H, Sh, Sh},
    {"COMB 2", &S::_Comb2Sel, Comb, &Self::_CombinationWindow2, &Self::_Combination2Wall,
     &Self::_windowComb2Position, &Self::_wallComb2Position, false, false, true, H, H, H, Sh, Sh},
    {"COMB 3", &S::_Comb3Sel, Comb, &Self::_CombinationWindow3, &Self::_Combination3Wall,
     &Self::_windowComb3Position, &Self::_wallComb3Position, true, false, false, H, H, H, Sh, Sh},
    {"COMB 4", &S::_Comb4Sel, Comb, &Self::_CombinationWindow4, &Self::_Combination4Wall,
     &Self::_windowComb4Position, &Self::_wallComb4Position, true, false, false, H, H, H, Sh, Sh},
    {"VILLA 1", &S::_Villa1Sel, Villa, &Self::_VillaWindow1, &Self::_Villa1Wall,
     &Self::_windowVilla1Position, &Self::_wallVilla1Position, true, false, false, Sh, H, Sh, H,
     Sh},
    {"VILLA 2", &S::_Villa2Sel, Villa, &Self::_VillaWindow2, &Self::_Villa2Wall,
     &Self::_windowVilla2Position, &Self::_wallVilla2Position, true, false, false, Sh, H, Sh, H,
     Sh},
    {"VILLA 3", &S::_Villa3Sel, Villa, &Self::_VillaWindow3, &Self::_Villa3Wall,
     &Self::_windowVilla3Position, &Self::_wallVilla3Position, true, false, false, Sh, H, Sh, H, H},
    {"VILLA 4", &S::_Villa4Sel, Villa, &Self::_VillaWindow4, &Self::_Villa4Wall,
     &Self::_windowVilla4Position, &Self::_wallVilla4Position, true, false, false, Sh, L, Sh, H, L},
}};

struct RoomRow {
    steps::Flag flag;
    int index;
    const char* category;
    const char* journey;
    const char* saved;
    ObjField interior, exterior;
    std::vector<int> placed; // model rows
};
const std::vector<int> kAllButCasement5{0, 1,  2,  3,  5,  8,  9,  10, 11, 6,
                                        7, 12, 13, 14, 15, 16, 17, 18, 19};
// In the order the room set-up reads the flags: bedroom, bathroom, kitchen, drawing room.
const std::array<RoomRow, 4> kRooms{{
    {&S::_BedroomSelected, 1, "Bedroom", "Bedroom", "BEDROOM", &Self::interiorBed,
     &Self::exteriorBed, kAllButCasement5},
    {&S::_BathroomSelected,
     2,
     "Bathroom",
     "Bathroom",
     "BATHROOM",
     &Self::interiorBath,
     &Self::exteriorBath,
     {0, 1, 4, 8, 6, 7, 12}},
    {&S::_KitchenSelected,
     3,
     "Kitchen",
     "Kitchen",
     "KITCHEN",
     &Self::interiorKitchen,
     &Self::exxteriorKitchen,
     {0, 1, 8, 10, 12}},
    {&S::_DrawingRoomSelected, 0, "DrawingRoom", "Drawing", "DRAWING", &Self::interiorDrawing,
     &Self::exteriorDrawing, kAllButCasement5},
}};
const std::array<ObjField, 4> kInteriors{&Self::interiorDrawing, &Self::interiorBed,
                                         &Self::interiorBath, &Self::interiorKitchen};
const std::array<ObjField, 4> kExteriors{&Self::exteriorDrawing, &Self::exteriorBed,
                                         &Self::exteriorBath, &Self::exxteriorKitchen};

// What the window step offers in each room, read in the order bedroom, bathroom, kitchen,
// balcony, drawing room; an empty list with `all` false leaves the buttons as they are.
struct RoomOffer {
    steps::Flag flag;
    const char* journey;
    bool familiesAll;
    std::vector<int> familiesHidden;
    int modelsMode; // 0 unchanged, 1 all shown then `models` hidden, 2 all hidden then shown
    std::vector<int> models;
};
const std::array<RoomOffer, 5> kOffers{{
    {&S::_BedroomSelected, "Bedroom", true, {}, 1, {4}},
    {&S::_BathroomSelected, "Bathroom", true, {4}, 2, {8, 0, 1, 4, 6, 7, 12}},
    {&S::_KitchenSelected, "Kitchen", true, {2, 4}, 2, {8, 10, 0, 1, 12}},
    {&S::_BalconySelected, "Balcony", false, {}, 0, {}},
    {&S::_DrawingRoomSelected, "Drawing", true, {}, 1, {4}},
}};

void applyKeep(SceneObject* o, Keep k) {
    if (k != Keep::Leave)
        steps::StepController::setShown(o, k == Keep::Show);
}

void tint(platform::Image* i, Color c) {
    if (i)
        i->color = c;
}

} // namespace

choices::UpvcWindowRules stepsManager::optionRules(stepsManager& m) {
    using choices::ObjectSet;
    return {
        .noTrims = &m._noTrimsSelected,
        .noGlass = &m._noGlassSelected,
        .noMesh = &m._noMeshSelected,
        .noBars = &m._noBarSelected,
        .noHandle = &m._noHandleSelected,
        .pullDownOff = "NAME",
        .grillHides = {.single = {&m._messageMesh}},
        .barsMessageKeptWithGrill = true,
        .glassSets = &models::windowGlassSets(),
        .handleTypes = {"InLine", "FLUSH", "PULL", nullptr, "PATIO", "DLine", nullptr, nullptr,
                        "OFFSET"},
        .offsetHandles = {.single = {&m._Handle, &m._case2Handle, &m._case5Handle, &m._case6Handle},
                          .elements = {{&m._case3Handle, {0, 1}},
                                       {&m._case4Handle, {0, 1}},
                                       {&m._villa1Handle, {0, 1}},
                                       {&m._villa2Handle, {0, 1, 2, 3}},
                                       {&m._villa3Handle, {0, 1, 2, 3}},
                                       {&m._villa4Handle, {0, 1, 2, 3}}}},
        .tiltTurnHandles = {.single = {&m.HandleTT1, &m.HandleTT2}},
        .slidingDefaultTexts = false};
}

stepsManager::stepsManager() : UpvcWindowChoices(*this, optionRules(*this)) {
    using steps::Step;
    table.eventPrefix = "Customized_Window_";
    table.category = &_customisedWindowCategory;
    table.everyForward = [this] { sliderParent(); };

    table.steps = {
        Step{.name = "wall colour",
             .id = 1,
             .header = "Select Wall Color",
             .panel = &_ColorPanel,
             .back = &_backFromColorPanel,
             .forward = &_forwardFromColorPanel,
             .onEnter = [this] { roomSetUp(); },
             .hide = {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
                      &glassPanel, &TrimsPanel, &meshPanel, &_rightpanelClose},
             .show = {&_JourneyPanel, &_rightPanelSideButton},
             .levelStart = true,
             .afterEnter =
                 [this] {
                     hideAddOns();
                     setFamily(shownModel_ >= 0 ? int(kModels[size_t(shownModel_)].family) : -1);
                     setShown(_messageBar, true);
                     hideHandles();
                     cameraRange();
                     setShown(_messageMesh, true);
                 },
             .onForward =
                 [this] {
                     setText(_wallColor, "WHITE");
                     tint(_wallColorimg, Color::rgba8(249, 249, 249));
                     setShown(_ColorPanel, false);
                 },
             .tick = {.segment = &_progressStep1, .fill = 0.3f}},
        Step{.name = "window",
             .id = 2,
             .header = "Select Window",
             .panel = &windowSelectionPanel,
             .back = &_backFromWindowSelPanel,
             .forward = &_forwardFromWindowSelPanel,
             .nonInteractable = {3, 4, 5, 6, 7, 8, 9},
             .onEnter =
                 [this] {
                     UpdateColorSelection();
                     roomOffer();
                 },
             .hide = {&windowTypeSelPanel, &texturePanel, &glassPanel, &_HandleColorPanel},
             .show = {&_JourneyPanel},
             .refuseWhile = &S::_noWindowSelected,
             .onForward =
                 [this] {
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
             .eventKey = "WindowType",
             .eventValue = &windowText,
             .eventTime = EventTime::Before,
             .reset = windowsReset},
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
             .nothingChosen = {.shared = &S::_noTextureSelectedWindow},
             .defaults = {{&_SelectedTextureJourneyText, "WhitePristine"},
                          {&_DynamicTextureJourneyText, "WhitePristine"}},
             .onForward = [this] { handleOffer(); },
             .tick = {.segment = &_progressStep2,
                      .animation = "3rdTickprogress",
                      .circle = &FourthCircle},
             .eventKey = "TextureType",
             .eventValue = &_DynamicTextureJourneyText,
             .eventTime = EventTime::After,
             .reset = texReset},
        Step{.name = "handles",
             .id = 4,
             .header = "Select Handles",
             .panel = &HandlePanel,
             .back = &_backFromHandlePanel,
             .forward = &_forwardFromHandlePanel,
             .interactable = {4, 5},
             .onEnter = [this] { UpdateJourneyToTex(); },
             .hide = {&texturePanel, &TrimsPanel, &glassPanel, &meshPanel, &barPanel},
             .nothingChosen = {.own = &_noHandleSelected},
             .defaultObjects = [this] { options_.defaultHandles(); },
             .tick = {.segment = &_progressStep3, .circle = &FifthCircle},
             .eventKey = "HandleType",
             .eventValue = &_DynamicHandleJourneyText,
             .eventTime = EventTime::Before,
             .reset = handlesReset},
    };
    {
        auto later =
            steps::glassToBarsSteps(*this, {"TrimType", "MeshType", "Name", "Grills", "Name"},
                                    {glassReset, trimsReset, meshReset, barsReset});
        table.steps.insert(table.steps.begin() + glassRow, later.begin(), later.end());
    }

    table.resets = {
        {"ResetAllStaticsEnv",
         {&S::_BedroomSelected, &S::_BathroomSelected, &S::_DrawingRoomSelected,
          &S::_KitchenSelected, &S::_BalconySelected},
         {}},
        {"ResetAllStaticsWindows", {&S::_Casement1Sel}, {}},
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
    table.firstBack = {{envReset}, "Live_MenuSel 1", {}};
    table.exitYes = {{envReset, glassReset, barsReset, handlesReset, meshReset, texReset,
                      trimsReset, windowsReset},
                     "Live_MenuSel 1",
                     {}};
    table.home = {{envReset, windowsReset, glassReset, handlesReset, meshReset, trimsReset,
                   texReset, barsReset},
                  "Menu 1",
                  {}};
    table.final.nonInteractable = {10};

    // Expand and collapse buttons and detail area of the room, wall colour and window blocks.
    table.blocks = {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}};
    table.edits = steps::modelToBarsEdits(
        {windowRow, textureRow, handleRow, trimsRow, glassRow, meshRow, barsRow},
        {&windowSelectionPanel, &windowTypeSelPanel, &_HandleColorPanel},
        [this] { UpdateJourneyToTex(); });
    table.colourEdit = {
        .openInteractable = {0},
        .closeInteractable = {0, 1, 2},
        .controls = {&bottompanelUpdate, &_RightColorPanel, &cancelfromColor, &updatefromColor},
        .onUpdate = [this] { UpdateColorSelection(); }};
}

void stepsManager::beforeFirstFrame() {
    initialScreen();
    for (const FamilyRow& f : kFamilies)
        setShown(this->*f.panel, false);
    startState();
    _noHandleSelected = _noTrimsSelected = _noGlassSelected = _noMeshSelected = _noBarSelected =
        true;
    // Interior view; the interior cameras stand still.
    room::chooseView(*this, true);
    for (ObjField c : kInteriors)
        if (auto* o = this->*c)
            if (auto* a = o->getComponent<platform::Animator>())
                a->setEnabled(false);
    setShown(Visualise, true);
    InitializeCameraState();
}

// --- journey texts -------------------------------------------------------------------------

void stepsManager::UpdateJourneyToWindow() {
    writeLastSet(kModelJourney, {_SelectedWindowJourneyText});
}

void stepsManager::UpdateJourneyToTex() {
    writeLastSet(kFinishJourney, {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
}

// --- the step table's hooks ----------------------------------------------------------------

void stepsManager::sliderParent() {
    if (_Slider)
        setShown(_Slider->object().parent(), isInteriorClicked);
}

void stepsManager::roomSetUp() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    for (const RoomRow& r : kRooms) {
        if (!(s->*r.flag))
            continue;
        _customisedWindowCategory = r.category;
        for (int m : r.placed) {
            const ModelRow& row = kModels[size_t(m)];
            auto place = [&](SceneObject* o, const Positions& at) {
                if (!o)
                    return;
                if (size_t(r.index) < at.size())
                    o->transform().setLocalPosition(at[size_t(r.index)]);
                else
                    platform::log::error("stepsManager: no position {} for {}", r.index, o->name());
            };
            place(this->*row.window, this->*row.windowAt);
            place(this->*row.wall, this->*row.wallAt);
        }
        for (ObjField c : kInteriors)
            setShown(this->*c, c == r.interior);
        setText(_EnvSelJourneytext, r.journey);
        setText(_selectedEnvironment, r.saved);
    }
}

void stepsManager::roomOffer() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    for (const RoomOffer& r : kOffers) {
        if (!(s->*r.flag))
            continue;
        setText(_EnvSelJourneytext, r.journey);
        if (r.familiesAll) {
            setAll(windowSelections, true);
            for (int i : r.familiesHidden)
                setShown(windowSelections, i, false);
        }
        if (r.modelsMode == 0)
            continue;
        setAll(WindowTypeSelections, r.modelsMode == 1);
        for (int i : r.models)
            setShown(WindowTypeSelections, i, r.modelsMode == 2);
    }
}

void stepsManager::cameraRange() {
    room::recordActiveCamera(interiors(), activeCamera, intCameraFieldOfView);
    _minCameraValue = intCameraFieldOfView - _viewOffSet;
    _maxCameraValue = intCameraFieldOfView + _viewOffSet;
}

void stepsManager::hideAddOns() {
    for (SceneObject* o : {_pulldownCasement1, _pulldownCasement2, _pulldownCasement3,
                           _pulldownCasement4, _pulldownCasement5, _pulldownCasement6})
        setShown(o, false);
    setShown(_NormalmeshVilla1, 0, false);
    for (Objects* list : {&_NormalMeshVilla2, &_NormalMeshVilla3, &_NormalMeshVilla4,
                          &_normalMeshComb4, &_normalMeshSliding4}) {
        setShown(*list, 0, false);
        setShown(*list, 1, false);
    }
    for (SceneObject* o : {_normalMeshComb1, _normalMeshComb3, _normalMeshSliding3, _Grill,
                           _SingleGeorgian, _DoubleGeorgian})
        setShown(o, false);
    setAll(SingleGeorgianCasement, false);
    setAll(DoubleGeorgianCasement, false);
}

void stepsManager::hideHandles() {
    setShown(HandlePanel, false);
    for (SceneObject* o : {_Handle, _case2Handle, _case5Handle, _case6Handle})
        setShown(o, false);
    for (Objects* list : {&_case3Handle, &_case4Handle, &_villa1Handle}) {
        setShown(*list, 0, false);
        setShown(*list, 1, false);
    }
    for (Objects* list : {&_villa2Handle, &_villa3Handle, &_villa4Handle})
        for (int i = 0; i < 4; ++i)
            setShown(*list, i, false);
    setShown(_HandleColorPanel, false);
    setShown(HandleTT1, false);
    setShown(HandleTT2, false);
    for (Objects* list : {&_HandleComb1, &_HandleComb2, &_HandleComb3, &_HandleComb4,
                          &_HandleSliding1, &_HandleSliding2, &_HandleSliding3, &_HandleSliding4})
        setAll(*list, false);
}

void stepsManager::setFamily(int family) {
    for (size_t i = 0; i < kFamilies.size(); ++i)
        this->*kFamilies[i].flag = int(i) == family;
}

void stepsManager::handleOffer() {
    // The first family set, in the order sliding, casement, tilt & turn, combination, villa.
    std::vector<int> offer;
    if (isSlidingWindowSelected)
        offer = {0, 1, 2, 4, 5};
    else if (isCasementWindowSelected)
        offer = {8};
    else if (isTiltTurnWindowSelected)
        offer = {0};
    else if (isCombWindowSelected)
        offer = {0, 1, 2, 4, 5};
    else if (isVillaWindowSelected)
        offer = {8};
    else
        return;
    setAll(_handlesType, false);
    for (int i : offer)
        setShown(_handlesType, i, true);
}

// --- room, cameras, wall colour ------------------------------------------------------------

void stepsManager::onInteriorClicked() {
    room::chooseView(*this, true);
    InitializeCameraState();
}

void stepsManager::onExteriorClicked() {
    room::chooseView(*this, false);
    InitializeCameraState();
}

void stepsManager::InitializeCameraState() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    // Rooms in the order bedroom, bathroom, kitchen, balcony, drawing room; -1 is the balcony.
    const std::array<std::pair<steps::Flag, int>, 5> order{{{&S::_BedroomSelected, 0},
                                                            {&S::_BathroomSelected, 1},
                                                            {&S::_KitchenSelected, 2},
                                                            {&S::_BalconySelected, -1},
                                                            {&S::_DrawingRoomSelected, 3}}};
    auto showOnly = [this](const std::array<ObjField, 4>& set, ObjField keep) {
        for (ObjField c : set)
            setShown(this->*c, c == keep);
    };
    if (isExteriorClicked)
        for (auto [flag, room] : order) {
            if (!(s->*flag))
                continue;
            for (ObjField c : kInteriors)
                setShown(this->*c, false);
            if (room >= 0)
                showOnly(kExteriors, kRooms[size_t(room)].exterior);
        }
    if (isInteriorClicked)
        for (auto [flag, room] : order) {
            if (!(s->*flag))
                continue;
            if (room < 0) {
                for (ObjField c : kInteriors)
                    setShown(this->*c, false);
                continue;
            }
            showOnly(kInteriors, kRooms[size_t(room)].interior);
            for (ObjField c : kExteriors)
                setShown(this->*c, false);
            if (flag == &S::_BathroomSelected)
                setText(_EnvSelJourneytext, "Bathroom");
        }
}

void stepsManager::onZoomClidked() {
    room::zoomIn(interiors());
}

void stepsManager::ZoomOut() {
    room::zoomOut(interiors());
}

void stepsManager::OnSliderChange() {
    if (_Slider)
        room::absoluteSlider(activeCamera, intCameraFieldOfView, _minCameraValue, _maxCameraValue,
                             _Slider->value());
}

void stepsManager::wallColour(int index) {
    WallColourChoice::wallColour(index);
    platform::analytics(engine()).customEvent(
        eventName(), {{"WallColor", room::wallColourNames()[size_t(index)].analytics}});
}

// --- catalogue -----------------------------------------------------------------------------

void stepsManager::familyStyle(int index, bool active) {
    const FamilyRow& f = kFamilies[size_t(index)];
    choices::styleFamilyButton(this->*f.bg, this->*f.icon, this->*f.label, active);
}

void stepsManager::family(int index) {
    setText(windowText, kFamilies[size_t(index)].text);
    for (size_t i = 0; i < kFamilies.size(); ++i)
        familyStyle(int(i), int(i) == index);
    setShown(windowTypeSelPanel, true);
    for (size_t i = 0; i < kFamilies.size(); ++i)
        setShown(this->*kFamilies[i].panel, int(i) == index);
}

void stepsManager::model(int index) {
    const ModelRow& m = kModels[size_t(index)];
    setText(windowTypeText, m.text);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        for (const ModelRow& other : kModels)
            s->*other.flag = &other == &m;
    }
    for (const ModelRow& other : kModels) {
        setShown(this->*other.window, &other == &m);
        setShown(this->*other.wall, &other == &m);
    }
    setShown(_pleatedMesh, false);
    setShown(_slidingMesh, false);
    setShown(_NormalMesh, m.normal);
    setShown(_PullDownMesh, m.pullDown);
    setShown(_messageMesh, m.message);
    setFamily(int(m.family));
    applyKeep(TripleGlass, m.triple);
    applyKeep(FrostedGlass, m.frosted);
    applyKeep(_Grill, m.grill);
    applyKeep(_messageBar, m.messageBar);
    if (m.villa3 != Keep::Leave)
        setAll(villa3ObjectstoHide, m.villa3 == Keep::Show);
    shownModel_ = index;
}

} // namespace talvero
