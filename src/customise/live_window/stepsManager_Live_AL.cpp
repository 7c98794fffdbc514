/*
 * Runs the aluminium live window customiser by describing its steps as data for the shared step
 * engine. The constructor fills the table with panels, buttons, defaults, hooks and edits, and
 * beforeFirstFrame() puts the scene into its starting state. A model pick sets the family flags
 * and remembers the row. Those flags decide which handle style handleOffer() shows on leaving the
 * texture step, and the remembered row lets initialScreen() restore the family when the window
 * step returns.
 */
#include "customise/live_window/stepsManager_Live_AL.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/steps/JourneyEdits.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <span>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using steps::EventTime;
using steps::Step;
using Self = stepsManager_Live_AL;
namespace al = choices::aluminium;

using FamilyRow = choices::FamilyRow<Self>;
// The position is the family index used by setFamily(), familyStyle() and family(): 0 casement, 1
// tilt and turn, 2 sliding. It must agree with the family numbers held in al::models(). Member
// pointers let one constant table serve whichever manager is passed in.
const std::array<FamilyRow, 3> kFamilyRows{{
    {"Casement", &Self::casementType, &Self::CasementImageBgStyle, &Self::CasementImageColor,
     &Self::CasementTextColor, &Self::isCasementWindowSelected},
    {"Tilt & Turn", &Self::tiltTurnType, &Self::TiltTurnImageBgStyle, &Self::TiltTurnImageColor,
     &Self::TiltTurnTextColor, &Self::isTiltTurnWindowSelected},
    {"SLIDING", &Self::slidingType, &Self::slidingImageBgStyle, &Self::slidingImageColor,
     &Self::slidingTextColor, &Self::isSlidingWindowSelected},
}};
// Only a view of the array above, so kFamilyRows must outlive it and stay defined first.
const std::span<const FamilyRow> kFamilies{kFamilyRows};

} // namespace

// Runs before the scene has filled the panel and button fields, which are still null here. That is
// why the table stores the addresses of those fields and lambdas that read them later, rather than
// their present values. Both are tied to this very object.
stepsManager_Live_AL::stepsManager_Live_AL() {
    // As the analytics reports know it, the same name as the aluminium room window's.
    table.eventPrefix = "AL_Customized_Window_";
    // Eleven of the twelve models. tiltTurnWindow3 is not in the list; its button reaches model()
    // directly through ontiltturn3Clicked().
    modelRows = {casementWindow1, casementWindow2, casementWindow3, casementWindow4,
                 casementWindow5, tiltTurnWindow1, tiltTurnWindow2, slidingWindow1,
                 slidingWindow2,  slidingWindow3,  slidingWindow4};
    // The order here has to match the row constants, because enter(), forward() and back() are
    // given a row. meshRow is glassRow + 1, so mesh must come straight after glass. The row is not
    // the id: texture has id 3 although it is the second entry.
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
                      &glassPanel},
             .onForward = [this] { handleOffer(); },
             .tick = {.segment = &_progressStep2,
                      .animation = "3rdTickprogress",
                      .circle = &FourthCircle},
             .eventKey = "TextureType",
             .eventValue = &_DynamicTextureJourneyText,
             .eventTime = EventTime::After},
        Step{.name = "handles",
             .id = 4,
             .header = "Select Handles",
             .panel = &HandlePanel,
             .back = &_backFromHandlePanel,
             .forward = &_forwardFromHandlePanel,
             .interactable = {4, 5},
             .onEnter = [this] { UpdateJourneyToTex(); },
             .hide = {&texturePanel, &glassPanel, &meshPanel},
             .nothingChosen = {.own = &_noHandleSelected},
             .defaultObjects =
                 [this] {
                     // Listed in family order, not in the order of the style buttons: Offset for
                     // casement, Straight for tilt and turn, Flush for sliding. handleOffer() uses
                     // the same pairing, so change both together.
                     al::defaultHandles(*this, {"Offset", "Straight", "Flush"});
                 },
             .tick = {.segment = &_progressStep3, .circle = &FifthCircle},
             .eventKey = "HandleType",
             .eventValue = &_DynamicHandleJourneyText,
             .eventTime = EventTime::Before},
        Step{.name = "glass",
             .id = 6,
             .header = "Select Glass",
             .panel = &glassPanel,
             .back = &_backFromGlassPanel,
             .forward = &_forwardFromGlassPanel,
             .interactable = {7},
             .hide = {&HandlePanel, &_HandleColorPanel, &texturePanel, &meshPanel},
             .nothingChosen = {.own = &_noGlassSelected},
             .defaults = {{&_SelectedGlassJourneyText, "Single"},
                          {&_DynamicGlassJourneyText, "Single"}},
             .defaultObjects = [this] { HandleOnOff(_glasses.singleGlass, true); },
             .tick = {.segment = &_progressStep4, .circle = &SixthCircle},
             .eventKey = "GlassType",
             .eventValue = &_DynamicGlassJourneyText,
             .eventTime = EventTime::Before},
        Step{.name = "mesh",
             .id = 7,
             .header = "Select Mesh",
             .panel = &meshPanel,
             .back = &_backFromMeshPanel,
             .forward = &_forwardFromMeshPanel,
             .interactable = {8},
             .hide = {&texturePanel, &HandlePanel, &glassPanel},
             .tick = {.segment = &_progressStep6, .circle = &EighthCircle},
             .eventKey = "MeshType",
             .eventValue = &_DynamicMeshJourneyText,
             .eventTime = EventTime::Before},
    };

    live_window::sharedTable(*this, "Live_MenuSel_AL",
                             {&S::_DarkOakSelected, &S::_WalnutSelected, &S::_FlemishGoldSelected,
                              &S::_LightOakSelected, &S::_MahagonySelected,
                              &S::_SilverBrushSelected, &S::_WhitePristineSelected,
                              &S::_champagneGold, &S::_diamondGrey});

    // The scene offers no trims and no bars edit: this customiser has neither step.
    table.edits =
        steps::modelToBarsEdits({windowRow, textureRow, handleRow, -1, glassRow, meshRow, -1},
                                {&windowSelectionPanel, &windowTypeSelPanel, &_HandleColorPanel},
                                [this] { UpdateJourneyToTex(); });
    // The two -1 rows given above stand for trims and bars. A negative step matches no row of
    // table.steps, so those edits are taken out before the table is used.
    std::erase_if(table.edits, [](const steps::Edit& e) { return e.step < 0; });
}

// shownModel_ is still -1 when initialScreen() reads it here, so the customiser starts with no
// family marked.
void stepsManager_Live_AL::beforeFirstFrame() {
    initialScreen();
    const auto models = al::modelObjects(*this);
    // The family buttons are passed in the same order as kFamilyRows.
    live_window::startState(*this, {casementType, tiltTurnType, slidingType},
                            {models.begin(), models.end()});
    shownModel_ = -1;
    // The glass step points its nothingChosen entry at this flag.
    _noGlassSelected = true;
    _noMeshSelected = true;
    setShown(FrostedGlass, false);
}

// Resets the option objects to their starting look. Since it reads shownModel_, it gives a
// different result once a model has been picked: that model's family is marked again instead of
// none.
void stepsManager_Live_AL::initialScreen() {
    live_window::startScreen(
        *this, {windowTypeSelPanel, texturePanel, _HandleColorPanel, glassPanel, meshPanel});
    // The shared bars bring trims and bars buttons along, but this customiser has no such steps to
    // go to.
    for (SceneObject* o :
         {_backFromTrimPanel, _forwardFromTrimPanel, _backFromBarPanel, _forwardFromBarPanel})
        setShown(o, false);
    HandleOnOff(_normalMeshes, false);
    HandleOnOff(_pullDownMeshes, false);
    HandleOnOff(_pleatedMeshes, false);
    HandleOnOff(_glasses.singleGlass, false);
    // Of the three pane lists, double is the one left showing.
    HandleOnOff(_glasses.doubleGlass, true);
    HandleOnOff(_glasses.tripleGlass, false);
    // The family of the model still on show stays, so the later steps offer its options.
    setFamily(shownModel_ >= 0 ? al::models()[size_t(shownModel_)].family : -1);
    setShown(HandlePanel, false);
    // One handle style per family is switched on, the same style that handleOffer() offers for it.
    HandleOnOff(_casementHandles.offsetHandle.handles, true);
    HandleOnOff(_slidingHandles.sliderWindowFlushHandle.handles, true);
    HandleOnOff(_tiltTurnHandles.straightHandle.handles, true);
}

// --- journey texts and the step hooks -------------------------------------------------------

void stepsManager_Live_AL::UpdateJourneyToWindow() {
    writeLastSet(al::modelJourney(), {_SelectedWindowJourneyText});
}

// Runs on entering the handle step and is also handed to the journey edits. It writes two texts,
// and the second is the value the texture step reports. That step uses EventTime::After, while
// handles, glass and mesh use Before.
void stepsManager_Live_AL::UpdateJourneyToTex() {
    writeLastSet(al::finishJourney(), {_SelectedTextureJourneyText, _DynamicTextureJourneyText});
}

// Called when the user goes forward from the texture step, so it relies on the flags that
// setFamily() has set by then.
void stepsManager_Live_AL::handleOffer() {
    // One style button, of the first family set in this order.
    const std::array<std::pair<bool, int>, 3> offers{{{isSlidingWindowSelected, flushStyle},
                                                      {isCasementWindowSelected, offsetStyle},
                                                      {isTiltTurnWindowSelected, straightStyle}}};
    // Hides every style button first, so a button from an earlier family does not linger. If no
    // family flag is set, all of them stay hidden.
    setAll(_handlesType, false);
    for (const auto& [set, style] : offers)
        if (set) {
            // The first match wins and ends the search. With only the casement flag set, the
            // sliding entry is passed over and offsetStyle is shown.
            setShown(_handlesType, style, true);
            return;
        }
}

// --- families and models --------------------------------------------------------------------

void stepsManager_Live_AL::setFamily(int index) {
    // An index of -1 stands for no family, as initialScreen() passes when no model is on show.
    choices::setFamilyMark(*this, kFamilies, index);
}

void stepsManager_Live_AL::familyStyle(int index, bool active) {
    choices::styleFamily(*this, kFamilies, index, active);
}

void stepsManager_Live_AL::family(int index) {
    choices::openFamily(*this, kFamilies, index);
}

void stepsManager_Live_AL::model(int row) {
    // A negative result means there is no family to set, so the current family and shownModel_ are
    // kept as they were. Otherwise both change together: a pick that returns 1 marks tilt and turn
    // and stores the row for the next initialScreen().
    const int family = al::pickModel(*this, row);
    if (family < 0)
        return;
    setFamily(family);
    shownModel_ = row;
}

void stepsManager_Live_AL::HandleOnOff(const Objects& gameObjects, bool status) {
    al::showAll(gameObjects, status);
}

void stepsManager_Live_AL::HandleMaterialAssign(
    const Objects& gameObjects, const std::shared_ptr<platform::Material>& material) {
    al::handleMaterial(gameObjects, material);
}

} // namespace talvero
