/*
 * Runs the uPVC window customiser in front of a live picture, driven by two tables: families and
 * models. The constructor describes the steps, resets and edits, and beforeFirstFrame then puts
 * the scene objects into their starting state. A pick goes through model, which sets the shared
 * selection flags, shows one window and decides which mesh and glass options it offers. The family
 * mark set there later decides which handle types handleOffer shows. shownModel_ remembers the
 * pick, so that initialScreen can mark its family again.
 */
#include "customise/live_window/stepsManager_Live.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/choices/UpvcJourneyTexts.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/GlassToBarsSteps.h"
#include "customise/common/steps/JourneyEdits.h"
#include "customise/live_window/LiveWindowSteps.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <span>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using steps::EventTime;
using Self = stepsManager_Live;
using ObjField = SceneObject* Self::*;

using FamilyRow = choices::FamilyRow<Self>;
// The position of a row is its family number. The models name their family by constants such as
// casementFamily, and setFamily uses that number as an index here, so the rows have to keep the
// order of those constants.
const std::array<FamilyRow, 5> kFamilyRows{{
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
// A view without the array's size in its type. It stays valid because the array lives as long as
// the program.
const std::span<const FamilyRow> kFamilies{kFamilyRows};

// The mesh options a model offers: just the message, the normal mesh or the pull-down mesh.
enum MeshOffer { MessageOnly, Normal, PullDown };

// What a pick of one window changes. The flag is a member of the shared statics and the object a
// member of the customiser, so the table can exist before either of them.
struct ModelRow {
    const char* text;
    steps::Flag flag;
    int family;
    ObjField object;
    MeshOffer mesh;
    bool triple;
};
// The index given to model is the position here: 0 to 5 casement, 6 and 7 tilt and turn, 8 to 11
// sliding, 12 to 15 combination and 16 to 19 villa. A row inserted in the middle would shift the
// meaning of the indexes behind it.
const std::array<ModelRow, 20> kModels{{
    {"Casement1", &S::_Casement1Sel, Self::casementFamily, &Self::_CasementWindow, PullDown, true},
    {"Casement2", &S::_Casement2Sel, Self::casementFamily, &Self::_Casement2Window, PullDown, true},
    {"Casement3", &S::_Casement3Sel, Self::casementFamily, &Self::_CasementWindow3, PullDown, true},
    {"Casement4", &S::_Casement4Sel, Self::casementFamily, &Self::_CasementWindow4, PullDown, true},
    {"Casement5", &S::_Casement5Sel, Self::casementFamily, &Self::_CasementWindow5, PullDown, true},
    {"Casement6", &S::_Casement6Sel, Self::casementFamily, &Self::_CasementWindow6, PullDown, true},
    {"TILT 1", &S::_TandT1Sel, Self::tiltTurnFamily, &Self::_tiltTurn1, MessageOnly, true},
    {"TILT 2", &S::_TandT2Sel, Self::tiltTurnFamily, &Self::_tiltTurn2, MessageOnly, true},
    {"SLIDING 1", &S::_Sliding1Sel, Self::slidingFamily, &Self::_slidingWindow1, MessageOnly,
     false},
    {"SLIDING 2", &S::_Sliding2Sel, Self::slidingFamily, &Self::_slidingWindow2, MessageOnly,
     false},
    {"SLIDING 3", &S::_Sliding3Sel, Self::slidingFamily, &Self::_slidingWindow3, Normal, false},
    {"SLIDING 4", &S::_Sliding4Sel, Self::slidingFamily, &Self::_slidingWindow4, Normal, false},
    {"COMB 1", &S::_Comb1Sel, Self::combinationFamily, &Self::_comb1, Normal, false},
    {"COMB 2", &S::_Comb2Sel, Self::combinationFamily, &Self::_comb2, MessageOnly, false},
    {"COMB 3", &S::_Comb3Sel, Self::combinationFamily, &Self::_comb3, Normal, false},
    {"COMB 4", &S::_Comb4Sel, Self::combinationFamily, &Self::_comb4, Normal, false},
    {"VILLA 1", &S::_Villa1Sel, Self::villaFamily, &Self::_villaWindow1, Normal, true},
    {"VILLA 2", &S::_Villa2Sel, Self::villaFamily, &Self::_villaWindow2, Normal, true},
    {"VILLA 3", &S::_Villa3Sel, Self::villaFamily, &Self::_villaWindow3, Normal, true},
    {"VILLA 4", &S::_Villa4Sel, Self::villaFamily, &Self::_villaWindow4, Normal, true},
}};

// Both ends are included, so 0 to 6 switches seven elements. If from is greater than to, nothing
// happens.
void showRange(const Self::Objects& list, int from, int to, bool shown = true) {
    for (int i = from; i <= to; ++i)
        steps::StepController::setShown(list, i, shown);
}

} // namespace

// Called from the constructor's initialiser list, before the scene has set any of these members.
// It therefore takes addresses only and must not read the values. In handleTypes the position is
// the type's number, as with 4 for Patio and 8 for Offset, and the null entries keep the later
// names in place.
choices::UpvcWindowRules stepsManager_Live::optionRules(stepsManager_Live& m) {
    // No nothing-chosen markers but the handles': leaving a step writes no default.
    return {
        .noHandle = &m._noHandleSelected,
        .glassSets = &models::liveWindowGlassSets(),
        .handleTypes = {"InLine", "Flush", "Pull", nullptr, "Patio", "DLine", nullptr, nullptr,
                        "Offset"},
        // The same four villa handles as the default shows.
        .offsetHandles = {.single = {&m._Handle, &m._HandleCase2, &m._case5Handle, &m._case6Handle},
                          .elements = {{&m._HandleCase3, {0, 1}},
                                       {&m._case4Handle, {0, 1}},
                                       {&m._HandleVilla1, {0, 1}},
                                       {&m._HandleVilla2, {0, 1, 2, 3}},
                                       {&m._HandleVilla3, {0, 1, 2, 3}},
                                       {&m._villa4Handle, {0, 1, 2, 3}}}},
        .tiltTurnHandles = {.single = {&m._HandleTT1, &m.HandleTT2}}};
}

stepsManager_Live::stepsManager_Live() : UpvcWindowChoices(*this, optionRules(*this)) {
    using steps::Step;
    table.eventPrefix = "AL_Customized_LiveWindow_";

    // Panels and controls are given as addresses of member pointers, because the pointers
    // themselves are set only when the scene is built. The hooks capture this and run later for
    // the same reason. The row constants index this list, so its order has to match theirs. The
    // ids 2, 3 and 4 are separate from the positions 0, 1 and 2.
    table.steps = {
        live_window::windowStep(*this),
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
        // The remaining steps are appended behind the first three, and each is given the reset
        // that belongs to it. They have to be in place for the row constants used by the edits
        // below.
        auto later = steps::plainGlassToBarsSteps(
            *this, {"TrimsType", "MeshType", nullptr, "GrillsType", nullptr},
            {glassReset, trimsReset, meshReset, barsReset});
        table.steps.insert(table.steps.end(), later.begin(), later.end());
    }

    // The finish flags listed here are those that the finish reset clears, so a new finish with
    // its own flag has to be added to them.
    live_window::sharedTable(*this, "Live_MenuSel 1",
                             {&S::_DarkOakSelected, &S::_WalnutSelected, &S::_FlemishGoldSelected,
                              &S::_LightOakSelected, &S::_MahagonySelected,
                              &S::_SilverBrushSelected, &S::_WhitePristineSelected});

    // The last argument is a hook that refreshes the finish texts, the same work that the handle
    // step does on entry.
    table.edits = steps::modelToBarsEdits(
        {windowRow, textureRow, handleRow, trimsRow, glassRow, meshRow, barsRow},
        {&windowSelectionPanel, &windowTypeSelPanel, &_HandleColorPanel},
        [this] { UpdateJourneyToTex(); });
}

void stepsManager_Live::beforeFirstFrame() {
    initialScreen();
    // The model pointers are read here and not in the constructor, since the scene has filled them
    // by now.
    std::vector<SceneObject*> models;
    for (const ModelRow& m : kModels)
        models.push_back(this->*m.object);
    live_window::startState(
        *this, {casementType, tiltTurnType, slidingType, combinationType, villaType}, models);
    // No model counts as picked at the start, so a later initialScreen marks no family until model
    // has run.
    shownModel_ = -1;
}

// Serves the start and a later return to the first screen. It hides options and handles but leaves
// the window models alone, as beforeFirstFrame hides those itself.
void stepsManager_Live::initialScreen() {
    live_window::startScreen(*this, {windowTypeSelPanel, texturePanel, _HandleColorPanel,
                                     glassPanel, TrimsPanel, meshPanel});
    hideStartObjects();
    // A window picked earlier keeps its family marked. With shownModel_ at 9, which is SLIDING 2,
    // the sliding family is marked, and with -1 none is.
    setFamily(shownModel_ >= 0 ? kModels[size_t(shownModel_)].family : -1);
    // The bar options were all hidden just before, so the message takes their place on the bar
    // panel.
    setShown(_messageBar, true);
}

// Puts away the meshes, bars and handles that belong to single windows. The lists differ in length
// and are switched by explicit ranges, so a scene with more elements needs its range widened here.
void stepsManager_Live::hideStartObjects() {
    for (SceneObject* o : {_pulldownCasement1, _pulldownCasement2, _pulldownCasement3,
                           _pulldownCasement4, _pulldownCasement5, _pulldownCasement6})
        setShown(o, false);
    setShown(_NormalmeshVilla1, 0, false);
    for (Objects* list : {&_NormalMeshVilla2, &_NormalMeshVilla3, &_NormalMeshVilla4,
                          &_normalMeshComb4, &_normalMeshSliding4})
        showRange(*list, 0, 1, false);
    for (SceneObject* o : {_normalMeshComb1, _normalMeshComb3, _normalMeshSliding3, _Grill,
                           _SingleGeorgian, _DoubleGeorgian})
        setShown(o, false);
    showRange(SingleGeorgianCasement, 0, 6, false);
    showRange(DoubleGeorgianCasement, 0, 6, false);

    setShown(HandlePanel, false);
    for (SceneObject* o :
         {_Handle, _HandleCase2, _case5Handle, _case6Handle, _HandleTT1, HandleTT2})
        setShown(o, false);
    for (Objects* list :
         {&_HandleCase3, &_case4Handle, &_HandleVilla2, &_HandleVilla3, &_HandleVilla1})
        showRange(*list, 0, 1, false);
    // Element 0 of the fourth villa's handles keeps its scene state.
    showRange(_villa4Handle, 1, 3, false);
    // These lists are hidden as a whole, whatever their length.
    for (Objects* list : {&_HandleComb1, &_HandleComb2, &_HandleComb3, &_HandleComb4,
                          &_HandleSliding1, &_HandleSliding2, &_HandleSliding3, &_HandleSliding4})
        setAll(*list, false);
    setShown(_HandleColorPanel, false);
}

// --- journey texts and the step hooks -------------------------------------------------------

void stepsManager_Live::UpdateJourneyToWindow() {
    // Writes the text of the window model into the journey panel. It runs when the finish step is
    // entered, after the window has been picked.
    writeLastSet(choices::upvcWindowModelJourney(), {_SelectedWindowJourneyText});
}

// Besides the journey panel this fills _DynamicTextureJourneyText, which is the value of the
// texture step's event. It runs on entry to the handle step, which is why that event is timed
// after the step and not before it.
void stepsManager_Live::UpdateJourneyToTex() {
    writeLastSet(choices::upvcFinishJourney(),
                 {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
}

// Runs when the user goes forward from the finish step, so the offer follows the family marked at
// that moment.
void stepsManager_Live::handleOffer() {
    // The first family set, in this order, decides which handle types are offered.
    const std::array<std::pair<bool Self::*, std::vector<int>>, 5> offers{{
        {&Self::isSlidingWindowSelected, {0, 1, 2, 4, 5}},
        {&Self::isCasementWindowSelected, {8}},
        {&Self::isTiltTurnWindowSelected, {0}},
        {&Self::isCombWindowSelected, {0, 1, 2, 4, 5}},
        {&Self::isVillaWindowSelected, {8}},
    }};
    // Clearing first removes the offer of a family chosen earlier. If no family is marked, no type
    // is shown at all.
    setAll(_handlesType, false);
    for (const auto& [flag, types] : offers)
        if (this->*flag) {
            // Types 3, 6 and 7 appear in none of the rows, and they are the ones without a name in
            // optionRules.
            for (int i : types)
                setShown(_handlesType, i, true);
            return;
        }
}

// An index of -1 is allowed and means that no family is marked.
void stepsManager_Live::setFamily(int index) {
    choices::setFamilyMark(*this, kFamilies, index);
}

void stepsManager_Live::familyStyle(int index, bool active) {
    choices::styleFamily(*this, kFamilies, index, active);
}

void stepsManager_Live::family(int index) {
    choices::openFamily(*this, kFamilies, index);
}

// Applies the pick of a window. The index must be 0 to 19, as it is not checked. For 10, SLIDING
// 3, the sliding family is marked, the normal mesh is offered, and triple glass, frosted glass and
// the grill are hidden.
void stepsManager_Live::model(int index) {
    // Has to stay a reference: the loops below find the chosen row by comparing addresses, and a
    // copy would match none of them.
    const ModelRow& m = kModels[size_t(index)];
    setText(windowTypeText, m.text);
    // Without the shared statics the flags are skipped, but the window and its options still
    // change.
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        // Writes each flag, true for the chosen row and false for the others, so exactly one model
        // is selected afterwards. The journey text relies on this when it looks for the flag that
        // is set.
        for (const ModelRow& other : kModels)
            s->*other.flag = &other == &m;
    }
    for (const ModelRow& other : kModels)
        setShown(this->*other.object, &other == &m);
    // Of the message, the normal mesh and the pull-down mesh exactly one is shown. The pleated and
    // the sliding mesh are switched off for each window.
    setShown(_messageMesh, m.mesh == MessageOnly);
    setShown(_pleatedMesh, false);
    setShown(_NormalMesh, m.mesh == Normal);
    setShown(_slidingMesh, false);
    setShown(_PullDownMesh, m.mesh == PullDown);
    setFamily(m.family);
    setShown(TripleGlass, m.triple);
    // Frosted glass depends on the single model and not on its family, so the other casement
    // windows do not offer it.
    setShown(FrostedGlass, index == casement5);
    setShown(_Grill, m.family == villaFamily);
    // Kept for initialScreen, which takes the family from this row.
    shownModel_ = index;
}

} // namespace talvero
