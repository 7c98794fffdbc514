#include "customise/room_window/stepsManager.h"

#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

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

using ObjField = SceneObject* Self::*;
using PosField = Self::Positions Self::*;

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

void applyKeep(SceneObject* o, Keep k) {
    if (k != Keep::Leave)
        steps::StepController::setShown(o, k == Keep::Show);
}

void tint(platform::Image* i, Color c) {
    if (i)
        i->color = c;
}

void showRange(const stepsManager::Objects& list, int from, int to) {
    for (int i = from; i <= to; ++i)
        steps::StepController::setShown(list, i, true);
}

} // namespace

stepsManager::stepsManager() {
    using steps::Step;
    meshRow_ = meshRow;
    stillInteriorCameras = true;
    table.eventPrefix = "Customized_Window_";
    sharedTable("Live_MenuSel 1",
                {&S::_DarkOakSelected, &S::_WalnutSelected, &S::_FlemishGoldSelected,
                 &S::_LightOakSelected, &S::_MahagonySelected, &S::_SilverBrushSelected,
                 &S::_WhitePristineSelected});

    table.steps = {
        wallColourStep(
            {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
             &glassPanel, &TrimsPanel, &meshPanel, &_rightpanelClose},
            [this] {
                hideAddOns();
                setFamily(shownModel_ >= 0 ? int(kModels[size_t(shownModel_)].family) : -1);
                setShown(_messageBar, true);
                hideHandles();
                cameraRange();
                setShown(_messageMesh, true);
            },
            [this] {
                setText(_wallColor, "WHITE");
                tint(_wallColorimg, Color::rgba8(249, 249, 249));
                setShown(_ColorPanel, false);
            }),
        windowStep(),
        textureStep({&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                     &TrimsPanel, &glassPanel}),
        handleStep({&texturePanel, &TrimsPanel, &glassPanel, &meshPanel, &barPanel},
                   [this] { defaultHandles(); }),
        glassStep({&_ColorPanel, &texturePanel, &HandlePanel, &_HandleColorPanel, &TrimsPanel,
                   &meshPanel},
                  [this] { setShown(glass, 0, true); }),
        Step{.name = "trims",
             .id = 5,
             .header = "Select Trims",
             .panel = &TrimsPanel,
             .back = &_backFromTrimPanel,
             .forward = &_forwardFromTrimPanel,
             .interactable = {6},
             .hide = {&_ColorPanel, &glassPanel, &texturePanel, &HandlePanel, &_HandleColorPanel,
                      &meshPanel, &barPanel},
             .nothingChosen = {.own = &_noTrimsSelected},
             .defaults = {{&_SelectedTrimJourneyText, "None"}, {&_DynamicTrimsJourneyText, "None"}},
             .tick = {.segment = &_progressStep5, .circle = &SeventhCircle},
             .eventKey = "TrimType",
             .eventValue = &_DynamicTrimsJourneyText,
             .eventTime = EventTime::Before,
             .reset = trimsReset},
        meshStepRow({&texturePanel, &HandlePanel, &TrimsPanel, &glassPanel, &barPanel}, "Name"),
        Step{.name = "grills or bars",
             .id = 8,
             .header = "Select Grills/Bars",
             .panel = &barPanel,
             .back = &_backFromBarPanel,
             .forward = &_forwardFromBarPanel,
             .interactable = {9},
             .hide = {&_HandleColorPanel, &texturePanel, &HandlePanel, &TrimsPanel, &glassPanel,
                      &meshPanel},
             .nothingChosen = {.own = &_noBarSelected},
             .defaults = {{&_SelectedBarJourneyText, "None"}, {&_DynamicBarJourneyText, "Name"}},
             .tick = {.segment = &_progressStep7},
             .eventKey = "Grills",
             .eventValue = &_DynamicBarJourneyText,
             .eventTime = EventTime::Before,
             .reset = barsReset},
    };

    // Going back from each step undoes its choices.
    const std::array<std::pair<int, int>, 7> resets{{{windowRow, windowsReset},
                                                     {textureRow, texReset},
                                                     {handleRow, handlesReset},
                                                     {glassRow, glassReset},
                                                     {trimsRow, trimsReset},
                                                     {meshRow, meshReset},
                                                     {barsRow, barsReset}}};
    for (auto [row, member] : resets)
        table.steps[size_t(row)].reset = member;

    // The trims and bars edits follow the shared ones.
    const steps::Extra colourOnHandles{{4}, &_HandleColorPanel};
    const steps::Extra modelsOnWindow{{2}, &windowTypeSelPanel};
    table.edits.push_back({.step = trimsRow,
                           .nonInteractable = {0, 1, 2, 3, 4, 5},
                           .interactable = {6},
                           .bar = 3,
                           .openHide = {modelsOnWindow, colourOnHandles},
                           .closeUpTo = 6});
    table.edits.push_back({.step = barsRow,
                           .nonInteractable = {0, 1, 2, 3, 4, 5, 6, 7, 8},
                           .interactable = {9},
                           .bar = 6,
                           .openHide = {modelsOnWindow, colourOnHandles},
                           .closeUpTo = 9});

    families = {
        {"CASEMENT", &casementType, &CasementImageBgStyle, &CasementImageColor, &CasementTextColor,
         &isCasementWindowSelected},
        {"TILT & TURN", &tiltTurnType, &TiltTurnImageBgStyle, &TiltTurnImageColor,
         &TiltTurnTextColor, &isTiltTurnWindowSelected},
        {"SLIDING", &slidingType, &slidingImageBgStyle, &slidingImageColor, &slidingTextColor,
         &isSlidingWindowSelected},
        {"COMBINATION", &combinationType, &CombImageBgStyle, &CombImageColor, &CombTextColor,
         &isCombWindowSelected},
        {"VILLA", &villaType, &VillaImageBgStyle, &VillaImageColor, &VillaTextColor,
         &isVillaWindowSelected},
    };
    modelRows = {casement1, casement2, casement3, casement4, casement5, tiltTurn1,
                 tiltTurn2, sliding1,  sliding2,  sliding3,  sliding4};
    for (const ModelRow& m : kModels)
        placements.push_back(
            {&(this->*m.window), &(this->*m.windowAt), &(this->*m.wall), &(this->*m.wallAt)});
    const std::vector<int> allButCasement5{0, 1,  2,  3,  5,  8,  9,  10, 11, 6,
                                           7, 12, 13, 14, 15, 16, 17, 18, 19};
    rooms = {
        {&S::_BedroomSelected, 1, "Bedroom", "Bedroom", "BEDROOM", allButCasement5},
        {&S::_BathroomSelected, 2, "Bathroom", "Bathroom", "BATHROOM", {0, 1, 4, 8, 6, 7, 12}},
        {&S::_KitchenSelected, 3, "Kitchen", "Kitchen", "KITCHEN", {0, 1, 8, 10, 12}},
        {&S::_DrawingRoomSelected, 0, "DrawingRoom", "Drawing", "DRAWING", allButCasement5},
    };
    // Read in the order bedroom, bathroom, kitchen, balcony, drawing room.
    offers = {
        {&S::_BedroomSelected, "Bedroom", true, {}, 1, {4}},
        {&S::_BathroomSelected, "Bathroom", true, {4}, 2, {8, 0, 1, 4, 6, 7, 12}},
        {&S::_KitchenSelected, "Kitchen", true, {2, 4}, 2, {8, 10, 0, 1, 12}},
        {&S::_BalconySelected, "Balcony", false, {}, 0, {}},
        {&S::_DrawingRoomSelected, "Drawing", true, {}, 1, {4}},
    };
    // The first family set, in the order sliding, casement, tilt & turn, combination, villa.
    handleOffers = {{&isSlidingWindowSelected, {0, 1, 2, 4, 5}},
                    {&isCasementWindowSelected, {8}},
                    {&isTiltTurnWindowSelected, {0}},
                    {&isCombWindowSelected, {0, 1, 2, 4, 5}},
                    {&isVillaWindowSelected, {8}}};
    modelJourney = kModelJourney;
    finishJourney = kFinishJourney;
    wallTexts = {"Yellow", "Green", "Pink", "Blue", "White", "Lavender"};
}

void stepsManager::beforeFirstFrame() {
    RoomStepController::beforeFirstFrame();
    for (SceneObject* o : {combinationType, villaType})
        setShown(o, false);
    _noTrimsSelected = _noBarSelected = true;
}

// --- the step table's hooks ----------------------------------------------------------------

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

void stepsManager::defaultHandles() {
    auto texts = [this](const char* shown, const char* saved, const char* colour) {
        setText(_SelectedHandleJourneyText, shown);
        setText(_DynamicHandleJourneyText, saved);
        setText(_DynamicHandleColorJourneyText, colour);
    };
    if (isCasementWindowSelected || isVillaWindowSelected) {
        texts("Offset", "OFFSET", "GOLD");
        for (SceneObject* o : {_Handle, _case2Handle, _case5Handle, _case6Handle})
            setShown(o, true);
        for (Objects* list : {&_case3Handle, &_case4Handle, &_villa1Handle})
            showRange(*list, 0, 1);
        for (Objects* list : {&_villa2Handle, &_villa3Handle, &_villa4Handle})
            showRange(*list, 0, 3);
    } else if (isTiltTurnWindowSelected) {
        texts("InLine", "InLine", "WHITE");
        setShown(HandleTT1, true);
        setShown(HandleTT2, true);
    } else if (isCombWindowSelected) {
        texts("InLine", "InLine", "WHITE");
        for (Objects* list : {&_HandleComb1, &_HandleComb3, &_HandleComb2}) {
            setAll(*list, false);
            showRange(*list, 0, 2);
        }
        setAll(_HandleComb4, false);
        showRange(_HandleComb4, 0, 3);
    } else if (isSlidingWindowSelected) {
        // Texts stay as they are for sliding windows.
        const std::pair<Objects*, int> groups[] = {{&_HandleSliding1, 1},
                                                   {&_HandleSliding2, 2},
                                                   {&_HandleSliding3, 1},
                                                   {&_HandleSliding4, 3}};
        for (auto [list, last] : groups) {
            setAll(*list, false);
            showRange(*list, 0, last);
        }
    }
}

// --- catalogue -----------------------------------------------------------------------------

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
