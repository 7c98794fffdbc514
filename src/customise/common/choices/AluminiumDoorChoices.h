/*
 * Supplies the door, handle, glass and mesh handlers that a customiser inherits by passing itself
 * as D. Two static tables, one of families and one of doors, name widgets, models and flags by
 * member pointer, so the click handlers only pass an index. A door click runs pick, which updates
 * texts, flags, models and the mesh offer together. The protected part builds the steps, edits and
 * resets for the step engine; their lambdas call back into this object to refresh the journey
 * texts and offers.
 */
#pragma once

#include "customise/common/choices/AluminiumDoorHandles.h"
#include "customise/common/choices/AluminiumOptions.h"
#include "customise/common/choices/AluminiumWindowChoices.h"
#include "customise/common/choices/FamilyButton.h"
#include "customise/common/choices/GlassesInfo.h"
#include "customise/common/choices/HandlesInfo.h"
#include "customise/common/choices/OptionGroup.h"
#include "customise/common/steps/StepTable.h"
#include "shell/Statics_NonDestructables.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace platform {
class Image;
class Material;
class SceneObject;
class TextLabel;
} // namespace platform

namespace talvero::choices {

// The five families of the aluminium door catalogue, in the order of their buttons.
enum AluminiumDoorFamily {
    // The value is the row number in families(), so a change of order must be made in both places.
    casementFamily,
    liftSlideFamily,
    slideFoldFamily,
    slidingFamily,
    slimFamily
};

// The sixteen aluminium doors in the order of the door table.
enum AluminiumDoor {
    // The value is the row number in doors(), where pick and familyOf use it directly.
    casement1,
    casement2,
    casement3,
    liftSlide1,
    liftSlide2,
    slideFold1,
    slideFold2,
    slideFold3,
    slideFold4,
    slideFold5,
    sliding1,
    sliding2,
    sliding3,
    slim1,
    slim2,
    slim3,
    // Not a door but the number of them; it sizes the table.
    doorCount
};

// What the aluminium door customisers (balcony and live view) offer alike: the door catalogue
// with its families, the enum-driven handles, the glass and mesh options and the finish texts
// of the doors. `D`, the customiser, also derives from the step engine, whose fields (texts,
// panels, the option buttons, the family marks of casement and sliding doors, `meshClickCount`
// and the nothing-chosen markers) these handlers reach through it. A customiser may add
// `doorPicked(int)` (what a door pick does besides) and `patioBlackText` (the text of the black
// patio handle).
template <class D> class AluminiumDoorChoices {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using HandleType = DoorHandleType;
    using HandleColor = DoorHandleColor;
    using Family = AluminiumDoorFamily;

    // The default wording. D::patioBlackText finds a member of that name in the customiser first
    // and falls back to this one by inheritance.
    static constexpr const char* patioBlackText = "Black";

    // The family marks besides casement and sliding.
    bool isLiftAndSlideSelected = false;
    // Set through the member pointers in families(), like the two marks that D brings along.
    bool isSlideAndFoldSelected = false;
    bool isSlimSliderSelected = false;

    // Door step: the model rows of the families and the parts of their buttons.
    platform::SceneObject* _casementType = nullptr;
    // The one row that hideFamilyRows can leave as it is.
    platform::SceneObject* _liftAndSlide = nullptr;
    platform::SceneObject* _biFold = nullptr;
    platform::SceneObject* _slidingType = nullptr;
    platform::SceneObject* _slimSlider = nullptr;
    // The background, image and text of each family button are reached by way of families(), so a
    // renamed member must be renamed there too.
    platform::Image *CasementImageBgStyle = nullptr, *CasementImageColor = nullptr;
    platform::Image *liftSlideImageBgStyle = nullptr, *liftSlideImageColor = nullptr;
    platform::Image *slideFoldImageBgStyle = nullptr, *slideFoldImageColor = nullptr;
    platform::Image *SlidingImageBgStyle = nullptr, *SlidingImageColor = nullptr;
    platform::Image *SlimSliderImageBgStyle = nullptr, *SlimSliderImageColor = nullptr;
    platform::TextLabel *CasementTextColor = nullptr, *liftSlideTextColor = nullptr,
                        *slideFoldTextColor = nullptr, *SlidingTextColor = nullptr,
                        *SlimSliderTextColor = nullptr;

    // The sixteen doors.
    platform::SceneObject *_casementDoor1 = nullptr, *_casementDoor2 = nullptr,
                          *_casementDoor3 = nullptr;
    platform::SceneObject *_liftSlideDoor1 = nullptr, *_liftSlideDoor2 = nullptr;
    platform::SceneObject *_slideFoldDoor1 = nullptr, *_slideFoldDoor2 = nullptr,
                          *_slideFoldDoor3 = nullptr, *_slideFoldDoor4 = nullptr,
                          *_slideFoldDoor5 = nullptr;
    platform::SceneObject *_slidingDoor1 = nullptr, *_slidingDoor2 = nullptr,
                          *_slidingDoor3 = nullptr;
    platform::SceneObject *_slimSliderDoor1 = nullptr, *_slimSliderDoor2 = nullptr,
                          *_slimSliderDoor3 = nullptr;
    // The finish panel's White Pristine button, which slim sliders never take.
    platform::SceneObject* _whitePristineTexture = nullptr;

    // Handles: the last type clicked, the colour (also the index of its material) and the
    // handle groups of the five families.
    HandleType _handleSelectedType = HandleType::None;
    // Holds a real colour before any click, whereas the type starts at None.
    HandleColor _handleSelectedColor = HandleColor::White;
    HandlesInfo _casementHandles, _slidingHandles, _liftAndSlideHandles, _slimSlideHandles,
        _slideAndFoldHandles;

    // Glass and mesh.
    GlassesInfo _glasses;
    platform::SceneObject* FrostedGlass = nullptr;
    // makeMeshOptions passes the addresses of these lists and of the three images below to the
    // mesh step.
    Objects _normalMeshes, _pullDownMeshes, _pleatedMeshes;
    platform::Image* _normalMeshImg = nullptr;
    platform::Image* _pulldownMeshImg = nullptr;
    platform::Image* _pleatedMeshImg = nullptr;

    // Door catalogue.
    void OnCasementDoorClicked() { family(casementFamily); }
    void OnLiftSlideDoorClicked() { family(liftSlideFamily); }
    void SlideAndFoldDoorClicked() { family(slideFoldFamily); }
    void SlidingDoorClicked() { family(slidingFamily); }
    void OnSlimSliderDoorClicked() { family(slimFamily); }
    // The Active and DeActive handlers differ only in the flag they pass, so the look of a family
    // button is settled in one place.
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void ChangeLiftSlideButtonStyleActive() { familyStyle(liftSlideFamily, true); }
    void ChangeLiftSlideButtonStyleDeActive() { familyStyle(liftSlideFamily, false); }
    void changeSlideFoldButtonStyleActive() { familyStyle(slideFoldFamily, true); }
    void changeSlideFoldButtonStyleDeActive() { familyStyle(slideFoldFamily, false); }
    void changSlidingButtonStyleActive() { familyStyle(slidingFamily, true); }
    void chaneSlidingButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void changeSlimSliderButtonStyleActive() { familyStyle(slimFamily, true); }
    void ChangeSlimSliderButtonStyleDeActive() { familyStyle(slimFamily, false); }
    // Each door handler is the same pick with another row number; what a door shows and offers is
    // changed in doors(), not here.
    void oncasement1Clicked() { pick(casement1); }
    void oncasement2Clicked() { pick(casement2); }
    void oncasement3Clicked() { pick(casement3); }
    void LiftAndSlide1() { pick(liftSlide1); }
    void LiftAndSlide2() { pick(liftSlide2); }
    void SlideAndFold1Clicked() { pick(slideFold1); }
    void SlideAndFold2Clicked() { pick(slideFold2); }
    void SlideAndFold3Clicked() { pick(slideFold3); }
    void SlideAndFold4Clicked() { pick(slideFold4); }
    void SlideAndFold5Clicked() { pick(slideFold5); }
    void OnSliding1Clicked() { pick(sliding1); }
    void OnSliding2Clicked() { pick(sliding2); }
    void OnSliding3Clicked() { pick(sliding3); }
    void OnSlimSlide1Clicked() { pick(slim1); }
    void OnSlimSlide2Clicked() { pick(slim2); }
    void OnSlimSlide3Clicked() { pick(slim3); }

    // Handles.
    void CasementHandleClicked() { chooseDoorHandleType(self(), HandleType::Casement); }
    void SlimLIneHandle() { chooseDoorHandleType(self(), HandleType::SlimLine); }
    void LiftAndSlideHandleClicked() { chooseDoorHandleType(self(), HandleType::LiftAndSlide); }
    void onDLineHandleClicked() { chooseDoorHandleType(self(), HandleType::DLine); }
    void StraightHandleClicked() { chooseDoorHandleType(self(), HandleType::Straight); }
    void onPatioFlushHandleClicked() { chooseDoorHandleType(self(), HandleType::Patio); }
    void Casement_WhiteHandleClick() { colour(HandleType::Casement, HandleColor::White); }
    void Casement_BlackHandleClick() { colour(HandleType::Casement, HandleColor::Black); }
    void Casement_TitaniumHandleClick() { colour(HandleType::Casement, HandleColor::Titanium); }
    // SlimLine has a handler for black alone. D-line and patio have white and black; casement,
    // lift-and-slide and straight have titanium as well.
    void SlimeLine_BlackHandle() { colour(HandleType::SlimLine, HandleColor::Black); }
    void LS_WhiteHandleClick() { colour(HandleType::LiftAndSlide, HandleColor::White); }
    void LS_BlackHandleClick() { colour(HandleType::LiftAndSlide, HandleColor::Black); }
    void LS_TitaniumHandleClick() { colour(HandleType::LiftAndSlide, HandleColor::Titanium); }
    void DLine_WhiteHandleClick() { colour(HandleType::DLine, HandleColor::White); }
    void DLine_BlackHandleClick() { colour(HandleType::DLine, HandleColor::Black); }
    void SF_WhiteHandleClick() { colour(HandleType::Straight, HandleColor::White); }
    void SF_BlackHandleClick() { colour(HandleType::Straight, HandleColor::Black); }
    void SF_TitaniumHandleClick() { colour(HandleType::Straight, HandleColor::Titanium); }
    // Does not go through colour, which takes its text from doorHandleColourName: here the
    // customiser may word the text itself.
    void Patio_BlackHandleClick() {
        chooseDoorHandleColour(self(), HandleType::Patio, HandleColor::Black, D::patioBlackText);
    }
    void Patio_WhiteHandleClick() { colour(HandleType::Patio, HandleColor::White); }
    void UpdateHandles() { updateDoorHandles(self()); }
    void UpdateHandleVisiblity() { updateDoorHandleOffer(self()); }
    void UpdateHandleSelectionText() { updateDoorHandleTexts(self()); }
    // Static, as it needs nothing but the list; the glass step uses it to show the single panes by
    // default.
    static void HandleOnOff(const Objects& gameObjects, bool status) {
        showEach(gameObjects, status);
    }
    static void HandleMaterialAssign(const Objects& gameObjects,
                                     const std::shared_ptr<platform::Material>& material) {
        assignHandleMaterial(gameObjects, material);
    }

    // Glass and mesh.
    void onSingleGlassClicked() { aluminium::pickGlass(self(), singleAluminiumGlass); }
    void onDoubleGlassClicked() { aluminium::pickGlass(self(), doubleAluminiumGlass); }
    void onTripleGlassClicked() { aluminium::pickGlass(self(), tripleAluminiumGlass); }
    void onFrostedClicked() { aluminium::pickGlass(self(), frostedAluminiumGlass); }
    void onNormalMeshClicked() { mesh(normalMeshKind, 0); }
    // Pull-down and pleated are options 0 and 1 of one kind, while the normal mesh is a kind of
    // its own. Taking off one kind therefore leaves the other alone.
    void onPullDownMeshClicked() { mesh(screenMeshKind, 0); }
    void onPleatedMeshClicked() { mesh(screenMeshKind, 1); }

    // Journey texts and the edits of `doorEdits`.
    enum EditRow { doorEdit, textureEdit, handleEdit, glassEdit, meshEdit };
    void UpdateJourneyToWindow() { doorJourney(); }
    void UpdateJourneyToTex() { finishJourney(); }
    // The open and close handlers name an edit by its EditRow value, which matches the order in
    // which doorEdits lists the edits. Reorder both together.
    void onUpdatewindowname() { self().openEdit(doorEdit); }
    void onUpdateTextureChange() { self().openEdit(textureEdit); }
    void onUpdateHandleChange() { self().openEdit(handleEdit); }
    void onUpdateGlassChange() { self().openEdit(glassEdit); }
    void onUpdateMeshChange() { self().openEdit(meshEdit); }
    void updatewindowChange() { self().closeEdit(doorEdit); }
    void cancelwindowchange() { self().closeEdit(doorEdit); }
    void onUpdatefromTexture() { self().closeEdit(textureEdit); }
    void UpdateHandle() { self().closeEdit(handleEdit); }
    void UpdateGlass() { self().closeEdit(glassEdit); }
    void UpdateMesh() { self().closeEdit(meshEdit); }

    // The door on show, or -1.
    int doorOnShow() const { return shownDoor_; }
    // Whether one of the slim sliders is the door chosen.
    static bool slimDoorChosen() {
        // Without the choices object no door counts as chosen and the answer is false.
        auto* s = Statics_NonDestructables::inst.get();
        return s && (s->slimSlider1Sel || s->slimSlider2Sel || s->slimSlider3Sel);
    }

protected:
    // The journey's door text from the sixteen flags of these doors only: a flag another
    // customiser left set does not name this door.
    void doorJourney() {
        using S = Statics_NonDestructables;
        // Built once for each D, at the first call. The entries are member pointers, not
        // addresses, so they stay valid for whichever choices object exists later. The names are
        // the journey's own and differ in part from those in doors(): the first lift-and-slide
        // door is "L&S1" here and "L&SD1" there.
        static const std::vector<steps::FlagText> rows{
            {&S::_Casement1Sel, "Casement1"},  {&S::_Casement2Sel, "Casement2"},
            {&S::_Casement3Sel, "Casement3"},  {&S::_SlideFoldDoor1Sel, "S&FD1"},
            {&S::_SlideFoldDoor2Sel, "S&FD2"}, {&S::_SlideFolddoor3Sel, "S&FD3"},
            {&S::_SlideFolddoor4Sel, "S&FD4"}, {&S::_SlideFoldDoor5Sel, "S&FD5"},
            {&S::_Sliding1Sel, "Sliding1"},    {&S::_Sliding2Sel, "Sliding2"},
            {&S::_Sliding3Sel, "Sliding3"},    {&S::_liftSlidedoor1Sel, "L&S1"},
            {&S::_liftSlidedoor2Sel, "L&S2"},  {&S::slimSlider1Sel, "SL1"},
            {&S::slimSlider2Sel, "SL2"},       {&S::slimSlider3Sel, "SL3"},
        };
        D::writeLastSet(rows, {self()._SelectedWindowJourneyText});
    }

    // Both finish texts from the aluminium finish flags ("WhitePristine" while the panel's
    // nothing-chosen flag is set), then the slim sliders' rule.
    void finishJourney() {
        using S = Statics_NonDestructables;
        // Two rows give the same text: White Pristine is both a finish that can be chosen and the
        // one named when nothing was chosen.
        static const std::vector<steps::FlagText> rows{
            {&S::_diamondGrey, "DiamondGrey"},      {&S::_LightOakSelected, "LightOak"},
            {&S::_champagneGold, "Champagne Gold"}, {&S::_WhitePristineSelected, "WhitePristine"},
            {&S::_WalnutSelected, "Walnut"},        {&S::_noTextureSelectedDoor, "WhitePristine"},
        };
        D& d = self();
        D::writeLastSet(rows, {d._SelectedTextureJourneyText, d._DynamicTextureJourneyText});
        // Must follow the writing of the texts, since it reads them; the other way round a slim
        // slider could be left with "WhitePristine".
        slimFinishRule();
    }

    // Slim sliders never take White Pristine: their frames stay Diamond Grey.
    void slimFinishRule() {
        D& d = self();
        if (!slimDoorChosen())
            return;
        // One matching text is enough, and both are then replaced, so the selected and the dynamic
        // text agree. Only texts change here; the finish flags keep their values.
        if (D::textOf(d._SelectedTextureJourneyText) == "WhitePristine" ||
            D::textOf(d._DynamicTextureJourneyText) == "WhitePristine") {
            D::setText(d._SelectedTextureJourneyText, "DiamondgGrey");
            D::setText(d._DynamicTextureJourneyText, "DiamondgGrey");
        }
    }

    // Also brings the button back once another door is chosen. The texture step and the finish
    // edit both call it on opening, because the door may have changed since the last time.
    void whitePristineOffer() { D::setShown(_whitePristineTexture, !slimDoorChosen()); }

    // Closing the door edit: a door without mesh says so, the finish and handles follow the
    // door now chosen.
    void doorChanged() {
        D& d = self();
        // pick shows messageMesh for a door whose row says Mesh::None, so its active flag serves
        // here as the sign that the door has no mesh.
        if (d.messageMesh && d.messageMesh->activeFlag()) {
            D::setText(d._SelectedMeshJourneyText, "None");
            D::setText(d._DynamicMeshJourneyText, "None");
        }
        // The door flags this rule reads were already written by pick, at the click and not at the
        // closing of the edit.
        slimFinishRule();
        UpdateHandleSelectionText();
        UpdateHandleVisiblity();
    }

    // The finish, handle, glass and mesh steps with their step ids; the finish back runs the
    // reset member `texReset`, and `defaultHandles` puts the handles on while none was chosen.
    // Journey buttons: 1 and 2 the door, 3 the finish, 4 and 5 the handles, 7 glass, 8 mesh.
    std::vector<steps::Step> finishToMeshSteps(const std::array<int, 4>& ids, int texReset,
                                               steps::Hook defaultHandles) {
        using steps::EventTime;
        using steps::Step;
        using S = Statics_NonDestructables;
        // The steps hold addresses of members of d, and their lambdas capture this. The customiser
        // must therefore outlive the steps and must not be moved or copied in place of the one
        // they were made for.
        D& d = self();
        // The texture and handle steps write the journey text of the step before them on entry:
        // first the door, then the finish. editsUpTo equals the highest journey button of its
        // step, so 3, 5, 7 and 8. The handle step reads its marker inverted, because
        // _isHandleSelected is true when something was chosen, while the other three markers are
        // true when nothing was. The glass step has a default text and a default object, and the
        // two must agree: "Single" goes with the single panes.
        return {
            Step{.name = "texture",
                 .id = ids[0],
                 .header = "Select Texture",
                 .panel = &d.texturePanel,
                 .back = &d._backFromTextureSelPanel,
                 .forward = &d._forwardFromTextureSelPanel,
                 .interactable = {3},
                 .onEnter = [this] { doorJourney(); },
                 .hide = {&d.windowTypeSelPanel, &d.windowSelectionPanel, &d.HandlePanel,
                          &d._HandleColorPanel, &d.glassPanel},
                 .afterEnter =
                     [this] {
                         whitePristineOffer();
                         // The default text of this step is "WhitePristine", so the rule is needed
                         // on entry and not only when the finish is written.
                         slimFinishRule();
                     },
                 .nothingChosen = {.shared = &S::_noTextureSelectedDoor},
                 .defaults = {{&d._SelectedTextureJourneyText, "WhitePristine"},
                              {&d._DynamicTextureJourneyText, "WhitePristine"}},
                 .onForward = [this] { UpdateHandleVisiblity(); },
                 .tick = {.segment = &d._progressStep2,
                          .animation = "3rdTickprogress",
                          .circle = &d.FourthCircle},
                 .eventKey = "TextureType",
                 .eventValue = &d._DynamicTextureJourneyText,
                 .eventTime = EventTime::After,
                 .reset = texReset,
                 .editsUpTo = 3},
            Step{.name = "handles",
                 .id = ids[1],
                 .header = "Select Handles",
                 .panel = &d.HandlePanel,
                 .back = &d._backFromHandlePanel,
                 .forward = &d._forwardFromHandlePanel,
                 .interactable = {4, 5},
                 .onEnter = [this] { finishJourney(); },
                 .hide = {&d.texturePanel, &d.glassPanel, &d.meshPanel},
                 .nothingChosen = {.own = &d._isHandleSelected, .inverted = true},
                 .defaultObjects = std::move(defaultHandles),
                 .tick = {.segment = &d._progressStep3, .circle = &d.FifthCircle},
                 .eventKey = "HandleType",
                 .eventValue = &d._DynamicHandleJourneyText,
                 .eventTime = EventTime::Before,
                 .editsUpTo = 5},
            Step{.name = "glass",
                 .id = ids[2],
                 .header = "Select Glass",
                 .panel = &d.glassPanel,
                 .back = &d._backFromGlassPanel,
                 .forward = &d._forwardFromGlassPanel,
                 .interactable = {7},
                 .hide = {&d.texturePanel, &d.meshPanel, &d.HandlePanel, &d._HandleColorPanel},
                 .nothingChosen = {.own = &d._noGlassSelected},
                 .defaults = {{&d._SelectedGlassJourneyText, "Single"},
                              {&d._DynamicGlassJourneyText, "Single"}},
                 .defaultObjects = [this] { HandleOnOff(_glasses.singleGlass, true); },
                 .tick = {.segment = &d._progressStep4, .circle = &d.SixthCircle},
                 .eventKey = "GlassType",
                 .eventValue = &d._DynamicGlassJourneyText,
                 .eventTime = EventTime::Before,
                 .editsUpTo = 7},
            Step{.name = "mesh",
                 .id = ids[3],
                 .header = "Select Mesh",
                 .panel = &d.meshPanel,
                 .back = &d._backFromMeshPanel,
                 .forward = &d._forwardFromMeshPanel,
                 .interactable = {8},
                 .hide = {&d.texturePanel, &d.HandlePanel, &d.glassPanel},
                 .nothingChosen = {.own = &d._noMeshSelected},
                 .defaults = {{&d._SelectedMeshJourneyText, "None"},
                              {&d._DynamicMeshJourneyText, "None"}},
                 .tick = {.segment = &d._progressStep6, .circle = &d.EighthCircle},
                 .eventKey = "MeshType",
                 .eventValue = &d._DynamicMeshJourneyText,
                 .eventTime = EventTime::Before,
                 .editsUpTo = 8},
        };
    }

    // The reset family's members from the finish on: the aluminium finish flags with the door
    // text, then the texts each member empties.
    std::vector<steps::ResetMember> finishToBarsResets() {
        using S = Statics_NonDestructables;
        D& d = self();
        // Only the first member clears flags. Each of the other five empties its own step's text
        // and that of the member listed before it: the glass member, for example, empties the
        // glass and the handle text. The first empties the door text, not the finish text, which
        // falls to the handle member.
        return {
            {"ResetAllStaticsTex",
             {&S::_diamondGrey, &S::_WalnutSelected, &S::_champagneGold, &S::_LightOakSelected,
              &S::_WhitePristineSelected},
             {&d._SelectedWindowJourneyText}},
            {"ResetAllStaticsHandles",
             {},
             {&d._SelectedTextureJourneyText, &d._SelectedHandleJourneyText}},
            {"ResetAllStaticsGlass",
             {},
             {&d._SelectedGlassJourneyText, &d._SelectedHandleJourneyText}},
            {"ResetAllStaticsTrims",
             {},
             {&d._SelectedTrimJourneyText, &d._SelectedGlassJourneyText}},
            {"ResetAllStaticsMesh", {}, {&d._SelectedTrimJourneyText, &d._SelectedMeshJourneyText}},
            {"ResetAllStaticsBars", {}, {&d._SelectedMeshJourneyText, &d._SelectedBarJourneyText}},
        };
    }

    // The five journey edits (`EditRow`: door, finish, handles, glass, mesh, in the rows `rows`),
    // each closing onto the step on screen; `doorId` and `handleId` are the step ids of the door
    // and handle steps and `laterIds` those of the handle, glass and mesh steps.
    std::vector<steps::Edit> doorEdits(const std::array<int, 5>& rows, int doorId, int handleId,
                                       const std::vector<int>& laterIds) {
        // As with the steps, the edits keep addresses inside d and lambdas that capture this, so
        // they are valid only as long as this customiser is.
        D& d = self();
        // Each edit names journey buttons 0 to 9 as not usable and then lists its own as usable,
        // such as 3 for the finish.
        const std::vector<int> allButLast{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // An extra ties a panel to step ids: the type panel to the door step, and the colour panel
        // below to the handle step.
        const steps::Extra typesOnDoor{{doorId}, &d.windowTypeSelPanel};
        const steps::Extra coloursOnHandles{{handleId}, &d._HandleColorPanel};
        // Capturing by reference is enough, since the lambda is called only inside this function
        // and the Edit it returns holds copies of the lists.
        auto edit = [&](int row, std::vector<int> buttons, int bar) {
            return steps::Edit{.step = row,
                               .nonInteractable = allButLast,
                               .interactable = std::move(buttons),
                               .bar = bar,
                               .openHide = {typesOnDoor, coloursOnHandles},
                               .closeUpTo = steps::kUpToStepOnScreen};
        };
        // The order is that of EditRow, and the assignments below go by position too. rows
        // supplies the step of each edit. The buttons skip 6 and the bars skip 3: glass has button
        // 7 and bar 4, mesh button 8 and bar 5.
        std::vector<steps::Edit> edits{edit(rows[0], {1, 2}, 0), edit(rows[1], {3}, 1),
                                       edit(rows[2], {4, 5}, 2), edit(rows[3], {7}, 4),
                                       edit(rows[4], {8}, 5)};
        edits[0].closeHide = {&d.windowTypeSelPanel};
        // Brings what depends on the door into line before the edit closes: the mesh text, the
        // finish text and the handles.
        edits[0].beforeClose = [this] { doorChanged(); };
        // A slim slider may have been picked since the finish panel was last open, so the offer is
        // worked out again.
        edits[1].onOpen = [this] { whitePristineOffer(); };
        // Rewrites both finish texts from the flags, so a finish picked during the edit is named
        // once it closes.
        edits[1].beforeClose = [this] { finishJourney(); };
        // Ties both door panels to the later steps, so they do not stay over the handle, glass or
        // mesh step when the finish edit closes there.
        edits[1].closeHideFor = {{laterIds, &d.windowSelectionPanel},
                                 {laterIds, &d.windowTypeSelPanel}};
        edits[2].closeHide = {&d._HandleColorPanel};
        return edits;
    }

    // Exactly the mark of `index` set (-1: none).
    void setFamily(int index) { setFamilyMark(self(), families(), index); }
    // Gives -1 for a number outside the table. With no door on show, doorOnShow() is -1,
    // familyOf(-1) is -1 too, and setFamily(-1) then sets no mark, so the three can be chained
    // without a test.
    int familyOf(int door) const {
        return door >= 0 && door < doorCount ? doors()[size_t(door)].family : -1;
    }
    void hideFamilyRows(bool keepLiftAndSlide) {
        // Rows are told apart by comparing member pointers, so the exception does not depend on
        // the order of the table.
        for (const FamilyRow<D>& f : families())
            if (!keepLiftAndSlide || f.row != &D::_liftAndSlide)
                D::setShown(self().*f.row, false);
    }
    // Affects only what is on screen: the flags in the choices object are left alone, so a hidden
    // door is still the chosen one. Resetting shownDoor_ keeps doorOnShow in step with the models.
    void hideDoors() {
        for (const DoorRow& r : doors())
            D::setShown(self().*r.door, false);
        shownDoor_ = -1;
    }
    // The mesh step's options; made by the customiser once its texts and marker exist.
    void makeMeshOptions() {
        // Members of this object are passed by address, so the group belongs to this customiser
        // alone. The call also discards what the previous group held.
        D& d = self();
        meshOptions_ = OptionGroup{aluminiumMeshStep(
            {&d._SelectedMeshJourneyText, &d._DynamicMeshJourneyText, &d._noMeshSelected,
             &_normalMeshImg, &_pulldownMeshImg, &_pleatedMeshImg, &_normalMeshes, &_pullDownMeshes,
             &_pleatedMeshes})};
    }

private:
    // Which mesh button pick shows for a door; with None the door gets the message instead.
    enum class Mesh { Pleated, Normal, None };
    // One door: its texts and flag, its family and what it offers later.
    struct DoorRow {
        // Written to windowTypeText by pick; the journey text has a table of its own in
        // doorJourney.
        const char* text;
        // After a pick, this flag is set for one door and cleared for the other fifteen.
        steps::Flag flag;
        int family;
        // A member pointer and not an object address, so one static table serves all instances of
        // D.
        platform::SceneObject* D::*door;
        Mesh mesh;
    };

    // Valid only if D really derives from AluminiumDoorChoices<D>; with any other type as the
    // argument the cast would be undefined behaviour.
    D& self() { return static_cast<D&>(*this); }
    const D& self() const { return static_cast<const D&>(*this); }

    // The table sits in a function because D is still incomplete while this base class is
    // instantiated. The body is compiled only when it is used, and by then &D::... can be
    // resolved.
    static std::span<const FamilyRow<D>> families() {
        // A local static lives until the program ends, so the span returned below does not dangle.
        // The rows must follow the order of AluminiumDoorFamily.
        static const std::array<FamilyRow<D>, 5> rows{{
            {"Casement",
             &D::_casementType,
             &D::CasementImageBgStyle,
             &D::CasementImageColor,
             &D::CasementTextColor,
             &D::isCasementWindowSelected,
             {2}},
            {"L&SD",
             &D::_liftAndSlide,
             &D::liftSlideImageBgStyle,
             &D::liftSlideImageColor,
             &D::liftSlideTextColor,
             &D::isLiftAndSlideSelected,
             {3}},
            {"S&FD",
             &D::_biFold,
             &D::slideFoldImageBgStyle,
             &D::slideFoldImageColor,
             &D::slideFoldTextColor,
             &D::isSlideAndFoldSelected,
             {5}},
            {"SLIDING",
             &D::_slidingType,
             &D::SlidingImageBgStyle,
             &D::SlidingImageColor,
             &D::SlidingTextColor,
             &D::isSlidingWindowSelected,
             {0, 1}},
            {"S&S",
             &D::_slimSlider,
             &D::SlimSliderImageBgStyle,
             &D::SlimSliderImageColor,
             &D::SlimSliderTextColor,
             &D::isSlimSliderSelected,
             {4}},
        }};
        return rows;
    }

    // Row number and AluminiumDoor value must agree. The array size rejects a surplus row at
    // compile time, but a missing one would leave an empty row at the end and two swapped ones
    // would compile unnoticed.
    static const std::array<DoorRow, doorCount>& doors() {
        using S = Statics_NonDestructables;
        constexpr int CA = casementFamily, LS = liftSlideFamily, SF = slideFoldFamily,
                      SL = slidingFamily, SS = slimFamily;
        // The first ten doors offer the pleated mesh, Sliding2 alone the normal one, and the
        // remaining five none.
        static const std::array<DoorRow, doorCount> rows{{
            {"Casement1", &S::_Casement1Sel, CA, &D::_casementDoor1, Mesh::Pleated},
            {"Casement2", &S::_Casement2Sel, CA, &D::_casementDoor2, Mesh::Pleated},
            {"Casement3", &S::_Casement3Sel, CA, &D::_casementDoor3, Mesh::Pleated},
            {"L&SD1", &S::_liftSlidedoor1Sel, LS, &D::_liftSlideDoor1, Mesh::Pleated},
            {"L&SD2", &S::_liftSlidedoor2Sel, LS, &D::_liftSlideDoor2, Mesh::Pleated},
            {"S&FD1", &S::_SlideFoldDoor1Sel, SF, &D::_slideFoldDoor1, Mesh::Pleated},
            {"S&FD2", &S::_SlideFoldDoor2Sel, SF, &D::_slideFoldDoor2, Mesh::Pleated},
            {"S&FD3", &S::_SlideFolddoor3Sel, SF, &D::_slideFoldDoor3, Mesh::Pleated},
            {"S&FD4", &S::_SlideFolddoor4Sel, SF, &D::_slideFoldDoor4, Mesh::Pleated},
            {"S&FD5", &S::_SlideFoldDoor5Sel, SF, &D::_slideFoldDoor5, Mesh::Pleated},
            {"Sliding1", &S::_Sliding1Sel, SL, &D::_slidingDoor1, Mesh::None},
            {"Sliding2", &S::_Sliding2Sel, SL, &D::_slidingDoor2, Mesh::Normal},
            {"Sliding3", &S::_Sliding3Sel, SL, &D::_slidingDoor3, Mesh::None},
            {"S&S1", &S::slimSlider1Sel, SS, &D::_slimSliderDoor1, Mesh::None},
            {"S&S2", &S::slimSlider2Sel, SS, &D::_slimSliderDoor2, Mesh::None},
            {"S&S3", &S::slimSlider3Sel, SS, &D::_slimSliderDoor3, Mesh::None},
        }};
        return rows;
    }

    // A family button: its text, its button chosen and its model row alone; it picks no door.
    void family(int index) { openFamily(self(), families(), index); }
    // Takes the same row number as family, so both work on one and the same button.
    void familyStyle(int index, bool active) { styleFamily(self(), families(), index, active); }

    // Makes one door the chosen one. The index is not checked and must lie between 0 and doorCount
    // - 1. Flags and models change first, then the meshes, then the family mark and the glass
    // offer; the customiser's own hook runs last and so finds all of this done.
    void pick(int index) {
        D& d = self();
        const DoorRow& r = doors()[size_t(index)];
        D::setText(d.windowTypeText, r.text);
        // Without the choices object only the flags are skipped; the text, the model and the
        // offers still change.
        if (auto* s = Statics_NonDestructables::inst.get()) {
            s->_noWindowSelected = false;
            // One pass clears the former flag and sets the new one, so two doors are never left
            // set together. Comparing addresses works because r refers to a row of the same static
            // table.
            for (const DoorRow& other : doors())
                s->*other.flag = &other == &r;
        }
        // The same pass over the models: the former door goes and the new one appears, whichever
        // was on show.
        for (const DoorRow& other : doors())
            D::setShown(d.*other.door, &other == &r);
        // Of the pleated button, the normal button and the message, exactly one is shown; the
        // pull-down button is hidden for all doors.
        D::setShown(d._pleatedMesh, r.mesh == Mesh::Pleated);
        D::setShown(d._NormalMesh, r.mesh == Mesh::Normal);
        D::setShown(d._PullDownMesh, false);
        D::setShown(d.messageMesh, r.mesh == Mesh::None);
        // A mesh the new door does not offer comes off, so the texts say what is on the door.
        if (r.mesh != Mesh::Normal && meshOptions_.current(normalMeshKind) >= 0)
            meshOptions_.takeOff(normalMeshKind);
        // Example: going from Casement1 with a pleated mesh to Sliding2, whose row says Normal,
        // takes the pleated mesh off here, and the normal one is put on further down.
        if (r.mesh != Mesh::Pleated && meshOptions_.current(screenMeshKind) >= 0)
            meshOptions_.takeOff(screenMeshKind);
        // Counted afresh from the options after the removals, so the number cannot drift from what
        // is on the door.
        d.meshClickCount = meshKindsOn(meshOptions_);
        // The mark follows the door's own row, so it is right even if another family's row was
        // opened last.
        setFamily(r.family);
        // Triple glass is offered with the slim sliders alone.
        D::setShown(d.TripleGlass, r.family == slimFamily);
        // The second sliding door comes with its normal mesh.
        if (index == sliding2 && meshOptions_.current(normalMeshKind) < 0)
            onNormalMeshClicked();
        // Set after the mesh click above, so during that click doorOnShow still gives the former
        // door.
        shownDoor_ = index;
        // Decided at compile time: for a customiser without doorPicked the call is left out. The
        // member must be accessible from this class, since a private one makes the test false
        // without an error.
        if constexpr (requires { d.doorPicked(index); })
            d.doorPicked(index);
    }

    // Passes the type along with the colour, so a colour button also says which handle it belongs
    // to.
    void colour(HandleType type, HandleColor c) {
        chooseDoorHandleColour(self(), type, c, doorHandleColourName(c));
    }
    // Works on the same meshOptions_ that pick reads, so a mesh put on here is found and taken off
    // when the next door does not offer it.
    void mesh(int kind, int option) { aluminium::pressMesh(self(), meshOptions_, kind, option); }

    // A row number of doors(), written only by pick and hideDoors.
    int shownDoor_ = -1;
    // Starts out built from an empty step; makeMeshOptions must run before the mesh buttons have
    // real options to work on.
    OptionGroup meshOptions_{Step{}};
};

} // namespace talvero::choices
