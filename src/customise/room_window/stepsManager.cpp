/*
 * Controls a customiser for twenty window models, mostly through tables. The constructor fills in
 * the steps, families, rooms, offers and handle choices, and model() applies one row of kModels.
 * That sets the model's flag in the shared Statics_NonDestructables instance, shows its window and
 * wall, and switches the options of the later steps. The row's index stays in shownModel_, from
 * which the wall-colour step restores the family. Models are identified by their position in
 * kModels, so the order of its rows matters.
 */
#include "customise/room_window/stepsManager.h"

#include "customise/common/choices/UpvcJourneyTexts.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/common/steps/GlassToBarsSteps.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using Self = stepsManager;

// The values follow the order of the families table filled in the constructor, and are passed to
// setFamily as int. Sliding is 2, and SLIDING is the third entry there, so the two have to be
// reordered together.
enum Family { Casement, TiltTurn, Sliding, Comb, Villa };
// Leave is neither on nor off: the option keeps the state it had before the model was picked.
enum class Keep { Hide, Show, Leave };

using ObjField = SceneObject* Self::*;
using PosField = Self::Positions Self::*;

// One model of the catalogue and what it offers in the later steps.
struct ModelRow {
    const char* text;
    // A pointer to a member of the shared instance, which lets model() set one flag and clear the
    // others in a single loop.
    steps::Flag flag;
    Family family;
    ObjField window, wall;
    PosField windowAt, wallAt;
    bool normal, pullDown, message;
    // Unlike the three bools above, which model() applies every time, these can be Leave and so
    // carry over from the previous model.
    Keep triple, frosted, grill, messageBar, villa3;
};
constexpr Keep H = Keep::Hide, Sh = Keep::Show, L = Keep::Leave;
// For TILT 2 at index 7, false, false, true hides the normal and pull-down meshes and shows the
// mesh message. Sh, H, L, L, Sh then shows triple glass, hides frosted glass, leaves the grill and
// message bar alone and shows the villa3ObjectstoHide list.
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

// Holds 19 positions, leaving out 4, which is Casement5. The order is not numeric: the sliding
// models 8 to 11 stand before tilt and turn at 6 and 7, so sorting the list would change the order
// its readers get.
const std::vector<int> kAllButCasement5{0, 1,  2,  3,  5,  8,  9,  10, 11, 6,
                                        7, 12, 13, 14, 15, 16, 17, 18, 19};

// Leave makes no call at all. Casement1 hides the grill, for example, and picking Casement4
// straight after keeps it hidden, because Casement4's grill entry is L.
void applyKeep(SceneObject* o, Keep k) {
    if (k != Keep::Leave)
        steps::StepController::setShown(o, k == Keep::Show);
}

} // namespace

// Runs while the base class is being initialised, before the members stepsManager itself declares
// are constructed. It therefore only takes addresses of the fields of m and must not read their
// values.
choices::UpvcWindowRules stepsManager::optionRules(stepsManager& m) {
    using choices::ObjectSet;
    // Designated initialisers have to stay in the order in which the struct declares its members.
    // The null entries in handleTypes hold places open so that later names keep their positions:
    // PATIO is at 4 and OFFSET at 8, positions that also occur in the handleOffers lists.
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

// The rules, the step hooks and the placements all hold this or addresses inside it. The object
// must therefore stay where it was constructed; a copy's tables would still act on the first
// object.
stepsManager::stepsManager() : UpvcWindowChoices(*this, optionRules(*this)) {
    table.eventPrefix = "Customized_Window_";
    trimsRow_ = trimsRow;
    meshRow_ = meshRow;
    barsRow_ = barsRow;
    stillInteriorCameras = true;
    sharedTable("Live_MenuSel 1",
                {&S::_DarkOakSelected, &S::_WalnutSelected, &S::_FlemishGoldSelected,
                 &S::_LightOakSelected, &S::_MahagonySelected, &S::_SilverBrushSelected,
                 &S::_WhitePristineSelected});
    table.steps = {
        wallColourStep(
            {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
             &glassPanel, &TrimsPanel, &meshPanel, &_rightpanelClose},
            [this] {
                // Add-ons are cleared before the family is restored, and the two messages are
                // switched on whatever the model's row chose. After Casement1, whose message entry
                // is false, _messageMesh is still shown by this hook.
                hideAddOns();
                // A negative shownModel_ means no model, so -1 is passed for the family and
                // kModels is not indexed. With shownModel_ at 7 the row is TILT 2, and the family
                // passed is 1.
                setFamily(shownModel_ >= 0 ? int(kModels[size_t(shownModel_)].family) : -1);
                setShown(_messageBar, true);
                hideHandles();
                cameraRange();
                setShown(_messageMesh, true);
            },
            "WHITE"),
        windowStep(windowsReset),
        textureStep({&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                     &TrimsPanel, &glassPanel},
                    texReset),
        handleStep(
            {&texturePanel, &TrimsPanel, &glassPanel, &meshPanel, &barPanel},
            [this] { options_.defaultHandles(); }, handlesReset),
    };
    {
        auto later =
            steps::glassToBarsSteps(*this, {"TrimType", "MeshType", "Name", "Grills", "Name"},
                                    {glassReset, trimsReset, meshReset, barsReset});
        // Inserting at glassRow moves the rows from that position on further back, so they are no
        // longer where the list above puts them. glassRow may not exceed the four rows already
        // present, or the insertion point would lie outside the list.
        table.steps.insert(table.steps.begin() + glassRow, later.begin(), later.end());
    }

    // The entries follow the Family enum. They hold addresses of fields, not the fields' present
    // values, so the buttons and images can be assigned after construction.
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
    // Gives placement i the same model as kModels row i. The addresses of the window, wall and
    // position fields are stored because buildRoomWindowModels fills those fields only once the
    // controller exists.
    for (const ModelRow& m : kModels)
        placements.push_back(
            {&(this->*m.window), &(this->*m.windowAt), &(this->*m.wall), &(this->*m.wallAt)});
    // In the order the room set-up reads the flags: bedroom, bathroom, kitchen, drawing room.
    rooms = {
        {&S::_BedroomSelected, 1, "Bedroom", "Bedroom", "BEDROOM", kAllButCasement5},
        {&S::_BathroomSelected, 2, "Bathroom", "Bathroom", "BATHROOM", {0, 1, 4, 8, 6, 7, 12}},
        {&S::_KitchenSelected, 3, "Kitchen", "Kitchen", "KITCHEN", {0, 1, 8, 10, 12}},
        {&S::_DrawingRoomSelected, 0, "DrawingRoom", "Drawing", "DRAWING", kAllButCasement5},
    };
    // Read in the order bedroom, bathroom, kitchen, balcony, drawing room; the balcony leaves
    // the buttons as they are.
    offers = {
        {&S::_BedroomSelected, "Bedroom", true, {}, 1, {4}},
        {&S::_BathroomSelected, "Bathroom", true, {4}, 2, {8, 0, 1, 4, 6, 7, 12}},
        {&S::_KitchenSelected, "Kitchen", true, {2, 4}, 2, {8, 10, 0, 1, 12}},
        {&S::_BalconySelected, "Balcony", false, {}, 0, {}},
        {&S::_DrawingRoomSelected, "Drawing", true, {}, 1, {4}},
    };
    // The first family set decides.
    handleOffers = {{&isSlidingWindowSelected, {0, 1, 2, 4, 5}},
                    {&isCasementWindowSelected, {8}},
                    {&isTiltTurnWindowSelected, {0}},
                    {&isCombWindowSelected, {0, 1, 2, 4, 5}},
                    {&isVillaWindowSelected, {8}}};
    modelJourney = choices::upvcWindowModelJourney();
    finishJourney = choices::upvcFinishJourney();
}

// The two flags are set after the base call so that nothing it does can override them: the
// customiser starts with no trims and no bars chosen.
void stepsManager::beforeFirstFrame() {
    RoomStepController::beforeFirstFrame();
    _noTrimsSelected = _noBarSelected = true;
}

// --- the step table's hooks ----------------------------------------------------------------

void stepsManager::hideAddOns() {
    for (SceneObject* o : {_pulldownCasement1, _pulldownCasement2, _pulldownCasement3,
                           _pulldownCasement4, _pulldownCasement5, _pulldownCasement6})
        setShown(o, false);
    // Here a single element is hidden, whereas the lists that follow have two each.
    setShown(_NormalmeshVilla1, 0, false);
    for (Objects* list : {&_NormalMeshVilla2, &_NormalMeshVilla3, &_NormalMeshVilla4,
                          &_normalMeshComb4, &_normalMeshSliding4}) {
        // Only elements 0 and 1 are hidden, so a third element added to one of these lists would
        // keep its state until it is named here too.
        setShown(*list, 0, false);
        setShown(*list, 1, false);
    }
    // The grill is hidden along with the meshes; a later model() call decides on it again, unless
    // that model's entry is Leave.
    for (SceneObject* o : {_normalMeshComb1, _normalMeshComb3, _normalMeshSliding3, _Grill,
                           _SingleGeorgian, _DoubleGeorgian})
        setShown(o, false);
    // The casement bars are hidden as whole lists, so their length can change without an edit
    // here.
    setAll(SingleGeorgianCasement, false);
    setAll(DoubleGeorgianCasement, false);
}

void stepsManager::hideHandles() {
    setShown(HandlePanel, false);
    for (SceneObject* o : {_Handle, _case2Handle, _case5Handle, _case6Handle})
        setShown(o, false);
    // The element counts here and in the next loop mirror offsetHandles in optionRules: two for
    // _case3Handle, _case4Handle and _villa1Handle, four for the villa 2 to 4 handles. A handle
    // that gains an element needs it in both places, or the new part stays visible.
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
    // The combination and sliding handles are not part of offsetHandles and are cleared as whole
    // lists, whatever their length.
    for (Objects* list : {&_HandleComb1, &_HandleComb2, &_HandleComb3, &_HandleComb4,
                          &_HandleSliding1, &_HandleSliding2, &_HandleSliding3, &_HandleSliding4})
        setAll(*list, false);
}

// --- catalogue -----------------------------------------------------------------------------

void stepsManager::model(int index) {
    // The index must be 0 to 19, since operator[] does no range check and a negative value would
    // turn into a huge size_t. The row is bound by reference because the loops below recognise it
    // by its address; with a copy, no row would match and every window would be hidden.
    const ModelRow& m = kModels[size_t(index)];
    setText(windowTypeText, m.text);
    // Without a shared instance only the flags are skipped; the scene is still switched to the new
    // model.
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        // Sweeping all twenty rows leaves exactly one model flag true without having to know which
        // one was set before.
        for (const ModelRow& other : kModels)
            s->*other.flag = &other == &m;
    }
    for (const ModelRow& other : kModels) {
        setShown(this->*other.window, &other == &m);
        setShown(this->*other.wall, &other == &m);
    }
    // Pleated and sliding meshes are hidden for every model, and the next three are set outright,
    // so no mesh option carries over from the previous model. More than one can be on: SLIDING 4
    // shows both the normal and the pull-down mesh.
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
    // The Leave test is repeated here because applyKeep takes a single object and this is a list.
    // SLIDING 4 and VILLA 3 hide the list, while Casement4, Casement6 and VILLA 4 leave it as it
    // was.
    if (m.villa3 != Keep::Leave)
        setAll(villa3ObjectstoHide, m.villa3 == Keep::Show);
    shownModel_ = index;
}

} // namespace talvero
