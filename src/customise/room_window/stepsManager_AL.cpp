/*
 * Sets up the aluminium room window customiser as data for the inherited step engine: the
 * constructor fills the step table, the window families, the placements and the offers by room and
 * by family. Entries hold addresses of this object's own fields and lambdas that capture it,
 * because the scene builder fills many of those fields only after construction, so the object has
 * to stay at one address. A picked model passes through model(), which records its row in
 * shownModel_; startOptions() reads that row when it resets glass, meshes and handles.
 */
#include "customise/room_window/stepsManager_AL.h"

#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using steps::EventTime;
using steps::Step;

namespace al = choices::aluminium;

} // namespace

stepsManager_AL::stepsManager_AL() {
    meshRow_ = meshRow;
    table.eventPrefix = "AL_Customized_Window_";
    sharedTable("Live_MenuSel_AL", {&S::_diamondGrey, &S::_WalnutSelected, &S::_champagneGold,
                                    &S::_LightOakSelected, &S::_WhitePristineSelected});
    // The position in this list is the step's row number: wallColourRow indexes it below, and
    // meshRow is glassRow + 1, so the mesh step has to come directly after the glass step. Panels
    // are named by the address of their pointer, since the scene creates them after this
    // constructor has run.
    table.steps = {
        wallColourStep(
            {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
             &glassPanel, &meshPanel, &_rightpanelClose},
            [this] { startOptions(); }, "Off White"),
        windowStep(),
        textureStep({&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                     &glassPanel}),
        handleStep({&texturePanel, &glassPanel, &meshPanel},
                   [this] {
                       al::defaultHandles(*this, {"Offset", "InLine", "InLine"});
                   }),
        glassStep({&_ColorPanel, &texturePanel, &HandlePanel, &_HandleColorPanel, &meshPanel},
                  [this] { HandleOnOff(_glasses.singleGlass, true); }),
        meshStepRow({&texturePanel, &HandlePanel, &glassPanel}, "None"),
    };

    // The colour on the wall as the step is left (the window step's entry writes it).
    Step& wall = table.steps[wallColourRow];
    wall.eventKey = "WallColor";
    wall.eventValue = &_wallColor;
    wall.eventTime = EventTime::After;

    families = {
        {"Casement", &casementType, &CasementImageBgStyle, &CasementImageColor, &CasementTextColor,
         &isCasementWindowSelected},
        {"Tilt & Turn", &tiltTurnType, &TiltTurnImageBgStyle, &TiltTurnImageColor,
         &TiltTurnTextColor, &isTiltTurnWindowSelected},
        {"Sliding", &slidingType, &slidingImageBgStyle, &slidingImageColor, &slidingTextColor,
         &isSlidingWindowSelected},
    };
    // Tilt and turn 3 is the one model absent from this list; it is reached through
    // ontiltturn3Clicked, which passes its row straight to model().
    modelRows = {casementWindow1, casementWindow2, casementWindow3, casementWindow4,
                 casementWindow5, tiltTurnWindow1, tiltTurnWindow2, slidingWindow1,
                 slidingWindow2,  slidingWindow3,  slidingWindow4};
    // The room lists below refer to windows by their index here: casements are 0 to 4, tilt and
    // turn 5 to 7, sliding 8 to 11. Moving an entry changes what those numbers mean; the 6 left
    // out of allButTilt2 is _tiltTurnWindow2.
    placements = {
        {&_casementWindow1, &_casement1Pos}, {&_casementWindow2, &_casement2Pos},
        {&_casementWindow3, &_casement3Pos}, {&_casementWindow4, &_casement4Pos},
        {&_casementWindow5, &_casement5Pos}, {&_tiltTurnWindow1, &_tiltTurn1Pos},
        {&_tiltTurnWindow2, &_tiltTurn2Pos}, {&_tiltTurnWindow3, &_tiltTurn3Pos},
        {&_slidingWindow1, &_sliding1Pos},   {&_slidingWindow2, &_sliding2Pos},
        {&_slidingWindow3, &_sliding3Pos},   {&_slidingWindow4, &_sliding4Pos},
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The kitchen leaves Tilt 2 where it stands.
    const std::vector<int> allButTilt2{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    // The number after each flag is the room's index in the Positions lists, so the bedroom's 1
    // stands for _casement1Pos[1] when casement 1 is placed.
    rooms = {
        {&S::_BedroomSelected, 1, "Bedroom", "Bedroom", "Bedroom", all},
        {&S::_BathroomSelected, 2, "Bathroom", "Bathroom", "Bathroom", all},
        {&S::_KitchenSelected, 3, "Kitchen", "Kitchen", "Kitchen", allButTilt2},
        {&S::_DrawingRoomSelected, 0, "DrawingRoom", "Drawing", "Drawing", all},
    };
    offers = {
        {&S::_BedroomSelected, "Bedroom", true, {}, 1, {3}},
        {&S::_BathroomSelected, "Bathroom", true, {}, 2, {8, 0, 3, 5, 6, 7}},
        {&S::_KitchenSelected, "Kitchen", true, {}, 2, {8, 11, 0, 1, 4, 5, 7}},
        {&S::_DrawingRoomSelected, "Drawing", true, {}, 1, {3}},
    };
    handleOffers = {{&isSlidingWindowSelected, {flushStyle}},
                    {&isCasementWindowSelected, {offsetStyle}},
                    {&isTiltTurnWindowSelected, {straightStyle}}};
    modelJourney = al::modelJourney();
    finishJourney = al::finishJourney();
    wallTexts = {"Light Yellow", "Light Green", "Light Pink",
                 "Light Blue",   "Off White",   "Lavender"};
}

// --- the step table's hooks ----------------------------------------------------------------

void stepsManager_AL::startOptions() {
    // Panes and meshes all go off first; the single pane comes back through the glass step's own
    // hook.
    setShown(FrostedGlass, false);
    HandleOnOff(_glasses.singleGlass, false);
    HandleOnOff(_glasses.doubleGlass, false);
    HandleOnOff(_glasses.tripleGlass, false);
    HandleOnOff(_normalMeshes, false);
    HandleOnOff(_pullDownMeshes, false);
    HandleOnOff(_pleatedMeshes, false);
    // The family of the model still on show stays, so the later steps offer its options.
    setFamily(shownModel_ >= 0 ? al::models()[size_t(shownModel_)].family : -1);
    setShown(HandlePanel, false);
    HandleOnOff(_casementHandles.offsetHandle.handles, true);
    HandleOnOff(_slidingHandles.sliderWindowFlushHandle.handles, true);
    HandleOnOff(_tiltTurnHandles.offsetHandle.handles, true);
    cameraRange();
    setShown(_messageMesh, true);
}

// --- catalogue -----------------------------------------------------------------------------

void stepsManager_AL::model(int row) {
    const int family = al::pickModel(*this, row);
    // A negative family means the pick did not go through, so the family and shownModel_ keep
    // their earlier values.
    if (family < 0)
        return;
    setFamily(family);
    // startOptions() uses this row as an index into al::models() and reads a negative value as no
    // model on show, so only a row that pickModel accepted may be stored.
    shownModel_ = row;
}

// --- handles, glass and mesh ---------------------------------------------------------------

void stepsManager_AL::HandleOnOff(const Objects& gameObjects, bool status) {
    al::showAll(gameObjects, status);
}

void stepsManager_AL::HandleMaterialAssign(const Objects& gameObjects,
                                           const std::shared_ptr<platform::Material>& material) {
    al::handleMaterial(gameObjects, material);
}

} // namespace talvero
