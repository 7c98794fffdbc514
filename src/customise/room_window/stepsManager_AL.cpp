#include "customise/room_window/stepsManager_AL.h"

#include "customise/common/choices/AluminiumOptions.h"
#include "customise/common/choices/OwnRenderers.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <array>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using Self = stepsManager_AL;
using platform::Color;
using platform::SceneObject;
using steps::EventTime;
using steps::Step;

// One model: its text, flag, family and the mesh buttons it offers.
struct ModelRow {
    const char* text;
    steps::Flag flag;
    int family;
    bool pleated, pullDown, normal;
};
const std::array<ModelRow, Self::modelCount> kModels{{
    {"Casement1", &S::_Casement1Sel, Self::casementFamily, true, true, false},
    {"Casement2", &S::_Casement2Sel, Self::casementFamily, true, true, false},
    {"Casement3", &S::_Casement3Sel, Self::casementFamily, true, true, false},
    {"Casement4", &S::_Casement4Sel, Self::casementFamily, true, true, false},
    {"Casement5", &S::_Casement5Sel, Self::casementFamily, true, true, false},
    {"Tilt 1", &S::_TandT1Sel, Self::tiltTurnFamily, false, false, false},
    {"Tilt 2", &S::_TandT2Sel, Self::tiltTurnFamily, false, false, false},
    {"Tilt 3", &S::_TandT3Sel, Self::tiltTurnFamily, false, false, false},
    {"Sliding 1", &S::_Sliding1Sel, Self::slidingFamily, false, false, false},
    {"Sliding 2", &S::_Sliding2Sel, Self::slidingFamily, false, false, false},
    {"Sliding 3", &S::_Sliding3Sel, Self::slidingFamily, false, false, true},
    {"Sliding 4", &S::_Sliding4Sel, Self::slidingFamily, false, false, false},
}};

// A colour button: the style word and colour word it writes, its colour and its family's list.
struct HandleColourRow {
    const char* word;
    const char* colour;
    size_t colourIndex; // in `_colors`: white, black, titanium
    int list;           // 0 sliding flush, 1 casement offset, 2 tilt & turn straight
};
const std::array<HandleColourRow, 8> kHandleColours{{
    {"Flush", "White", 0, 0},
    {"Flush", "Black", 1, 0},
    {"Offset", "White", 0, 1},
    {"Offset", "Black", 1, 1},
    {"Offset", "Titanium", 2, 1},
    {"Straight", "White", 0, 2},
    {"Straight", "Black", 1, 2},
    {"Straight", "Titanium", 2, 2},
}};
// What a style button saves as the handle type.
const std::array<const char*, 3> kHandleTypes{"Flush", "OffSet", "Straight"};

} // namespace

stepsManager_AL::stepsManager_AL() {
    meshRow_ = meshRow;
    table.eventPrefix = "AL_Customized_Window_";
    sharedTable("Live_MenuSel_AL", {&S::_diamondGrey, &S::_WalnutSelected, &S::_champagneGold,
                                    &S::_LightOakSelected, &S::_WhitePristineSelected});
    table.steps = {
        wallColourStep(
            {&windowSelectionPanel, &windowTypeSelPanel, &texturePanel, &_HandleColorPanel,
             &glassPanel, &meshPanel, &_rightpanelClose},
            [this] { startOptions(); },
            [this] {
                setText(_wallColor, "Off White");
                if (_wallColorimg)
                    _wallColorimg->color = Color::rgba8(249, 249, 249);
                setShown(_ColorPanel, false);
            }),
        windowStep(),
        textureStep({&windowTypeSelPanel, &windowSelectionPanel, &HandlePanel, &_HandleColorPanel,
                     &glassPanel}),
        handleStep({&texturePanel, &glassPanel, &meshPanel}, [this] { defaultHandles(); }),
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
    modelRows = {casementWindow1, casementWindow2, casementWindow3, casementWindow4,
                 casementWindow5, tiltTurnWindow1, tiltTurnWindow2, slidingWindow1,
                 slidingWindow2,  slidingWindow3,  slidingWindow4};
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
    modelJourney = {
        {&S::_Casement1Sel, "Casement1"}, {&S::_Casement2Sel, "Casement2"},
        {&S::_Casement3Sel, "Casement3"}, {&S::_Casement4Sel, "Casement4"},
        {&S::_Casement5Sel, "Casement5"}, {&S::_Sliding1Sel, "Sliding1"},
        {&S::_Sliding2Sel, "Sliding2"},   {&S::_Sliding3Sel, "Sliding3"},
        {&S::_Sliding4Sel, "Sliding4"},   {&S::_TandT1Sel, "Tilt&Turn1"},
        {&S::_TandT2Sel, "Tilt&Turn2"},   {&S::_TandT3Sel, "Tilt&Turn3"},
    };
    finishJourney = {
        {&S::_diamondGrey, "DiamondGrey"},     {&S::_LightOakSelected, "LightOak"},
        {&S::_champagneGold, "ChampagneGold"}, {&S::_WhitePristineSelected, "WhitePristine"},
        {&S::_WalnutSelected, "Walnut"},
    };
    wallTexts = {"Light Yellow", "Light Green", "Light Pink",
                 "Light Blue",   "Off White",   "Lavender"};
}

// --- the step table's hooks ----------------------------------------------------------------

void stepsManager_AL::startOptions() {
    setShown(FrostedGlass, false);
    HandleOnOff(_glasses.singleGlass, false);
    HandleOnOff(_glasses.doubleGlass, false);
    HandleOnOff(_glasses.tripleGlass, false);
    HandleOnOff(_normalMeshes, false);
    HandleOnOff(_pullDownMeshes, false);
    HandleOnOff(_pleatedMeshes, false);
    // The family of the model still on show stays, so the later steps offer its options.
    setFamily(shownModel_ >= 0 ? kModels[size_t(shownModel_)].family : -1);
    setShown(HandlePanel, false);
    HandleOnOff(_casementHandles.offsetHandle.handles, true);
    HandleOnOff(_slidingHandles.sliderWindowFlushHandle.handles, true);
    HandleOnOff(_tiltTurnHandles.offsetHandle.handles, true);
    cameraRange();
    setShown(_messageMesh, true);
}

void stepsManager_AL::defaultHandles() {
    // The first family set, in the order casement, tilt & turn, sliding.
    struct Default {
        const bool* family;
        const Objects* list;
        const char* type;
    };
    const std::array<Default, 3> defaults{{
        {&isCasementWindowSelected, &_casementHandles.offsetHandle.handles, "Offset"},
        {&isTiltTurnWindowSelected, &_tiltTurnHandles.straightHandle.handles, "InLine"},
        {&isSlidingWindowSelected, &_slidingHandles.sliderWindowFlushHandle.handles, "InLine"},
    }};
    for (const Default& d : defaults) {
        if (!*d.family)
            continue;
        HandleOnOff(*d.list, true);
        setText(_SelectedHandleJourneyText, d.type);
        setText(_DynamicHandleJourneyText, d.type);
        setText(_DynamicHandleColorJourneyText, "White");
        return;
    }
}

// --- catalogue -----------------------------------------------------------------------------

void stepsManager_AL::model(int row) {
    if (row < 0 || row >= modelCount)
        return;
    const ModelRow& m = kModels[size_t(row)];
    setText(windowTypeText, m.text);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_noWindowSelected = false;
        for (const ModelRow& other : kModels)
            s->*other.flag = &other == &m;
    }
    for (size_t i = 0; i < placements.size(); ++i)
        setShown(placements[i].window, int(i) == row);
    setShown(_pleatedMesh, m.pleated);
    setShown(_PullDownMesh, m.pullDown);
    setShown(_NormalMesh, m.normal);
    setShown(_slidingMesh, false);
    setShown(_messageMesh, !(m.pleated || m.pullDown || m.normal));
    setFamily(m.family);
    setShown(TripleGlass, false);
    if (auto* s = Statics_NonDestructables::inst.get(); s && s->_BathroomSelected)
        setShown(FrostedGlass, true);
    shownModel_ = row;
}

// --- handles, glass and mesh ---------------------------------------------------------------

void stepsManager_AL::HandleOnOff(const Objects& gameObjects, bool status) {
    setAll(gameObjects, status);
}

void stepsManager_AL::HandleMaterialAssign(const Objects& gameObjects,
                                           const std::shared_ptr<platform::Material>& material) {
    choices::setMaterialUnder(gameObjects, material, "IgnoreHandleMat");
}

void stepsManager_AL::handleStyle(int style) {
    // Only the colour row opens: the type is saved with the colour that shows the handles.
    setAll(_HandleColorTypes, false);
    setShown(_HandleColorTypes, style, true);
    setShown(_HandleColorPanel, true);
}

void stepsManager_AL::handleColour(int row) {
    const HandleColourRow& c = kHandleColours[size_t(row)];
    _noHandleSelected = false;
    setText(_SelectedHandleJourneyText, c.word);
    setText(_DynamicHandleColorJourneyText, c.colour);
    // The type goes with the colour that puts its handles on the window.
    setText(_DynamicHandleJourneyText, kHandleTypes[size_t(c.list)]);
    const std::array<const Objects*, 3> lists{&_slidingHandles.sliderWindowFlushHandle.handles,
                                              &_casementHandles.offsetHandle.handles,
                                              &_tiltTurnHandles.straightHandle.handles};
    for (size_t i = 0; i < lists.size(); ++i)
        HandleOnOff(*lists[i], int(i) == c.list);
    if (c.colourIndex < _colors.size())
        HandleMaterialAssign(*lists[size_t(c.list)], _colors[c.colourIndex]);
    else
        platform::log::error("handles: the scene has no colour {}", c.colourIndex);
}

void stepsManager_AL::glassChoice(int row) {
    _noGlassSelected = false;
    setText(_SelectedGlassJourneyText, choices::aluminiumGlassTexts()[size_t(row)]);
    setText(_DynamicGlassJourneyText, choices::aluminiumGlassTexts()[size_t(row)]);
    tintGlassButtons(row);
    choices::showAluminiumGlass(_glasses, row);
}

choices::Step stepsManager_AL::meshStep() {
    return choices::aluminiumMeshStep(
        {&_SelectedMeshJourneyText, &_DynamicMeshJourneyText, &_noMeshSelected, &_normalMeshImg,
         &_pulldownMeshImg, &_pleatedlMeshImg, &_normalMeshes, &_pullDownMeshes, &_pleatedMeshes});
}

void stepsManager_AL::mesh(int kind, int option) {
    meshOptions_.press(kind, option);
    meshClickCount = choices::meshKindsOn(meshOptions_);
}

} // namespace talvero
