/*
 * Holds the behaviour that the room window customisers have in common: rows for the step table,
 * the set-up of the chosen room, camera switching and the family buttons. The step functions only
 * return rows; their hooks call back later, so entering the wall colour step runs roomSetUp and
 * entering the window step runs roomOffer. Which room is chosen is read from flags in the shared
 * Statics_NonDestructables instance, while the results go to scene objects and journey labels.
 * Where that instance is null, the room functions return without touching anything.
 */
#include "customise/room_window/RoomStepController.h"

#include "customise/common/choices/FamilyButton.h"
#include "customise/common/room/WallColours.h"
#include "customise/common/steps/JourneyEdits.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/device/AppServices.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvero {

namespace {

using S = Statics_NonDestructables;
using platform::SceneObject;
using Self = RoomStepController;
using ObjField = SceneObject* Self::*;

// The cameras of each room, in the order the views are tried: bedroom, bathroom, kitchen,
// balcony (no cameras of its own), drawing room.
struct RoomCameras {
    steps::Flag flag;
    // Pointers to controller fields, not to cameras, so the table can be constant while useRooms
    // fills the fields. Null, as in the balcony row, means that the room has no field of its own
    // to show.
    ObjField interior, exterior;
};
const std::array<RoomCameras, 5> kCameras{{
    {&S::_BedroomSelected, &Self::interiorBed, &Self::exteriorBed},
    {&S::_BathroomSelected, &Self::interiorBath, &Self::exteriorBath},
    {&S::_KitchenSelected, &Self::interiorKitchen, &Self::exxteriorKitchen},
    {&S::_BalconySelected, nullptr, nullptr},
    {&S::_DrawingRoomSelected, &Self::interiorDrawing, &Self::exteriorDrawing},
}};
// The complete sets to switch off. A field missing here would leave its camera on after a change
// of room, so a new camera belongs in this list or the next as well as in kCameras.
const std::array<ObjField, 4> kInteriors{&Self::interiorDrawing, &Self::interiorBed,
                                         &Self::interiorBath, &Self::interiorKitchen};
const std::array<ObjField, 4> kExteriors{&Self::exteriorDrawing, &Self::exteriorBed,
                                         &Self::exteriorBath, &Self::exxteriorKitchen};

// Gives null for the balcony and also for a flag that is not in the table. roomSetUp compares the
// four interior fields with the result, so null matches none of them and they are all hidden.
ObjField interiorOf(steps::Flag room) {
    for (const RoomCameras& c : kCameras)
        if (c.flag == room)
            return c.interior;
    return nullptr;
}

} // namespace

// Panels and flags are put in their starting state first; the view then opens on the interior with
// the same two calls, in the same order, as onInteriorClicked.
void RoomStepController::beforeFirstFrame() {
    initialScreen();
    for (const Family& f : families)
        setShown(f.panel, false);
    startState();
    _noHandleSelected = _noGlassSelected = _noMeshSelected = true;
    // Interior view.
    room::chooseView(*this, true);
    // Stills just the interior cameras; a null field or a camera without an Animator is passed
    // over.
    if (stillInteriorCameras)
        for (ObjField c : kInteriors)
            if (auto* o = this->*c)
                if (auto* a = o->getComponent<platform::Animator>())
                    a->setEnabled(false);
    setShown(Visualise, true);
    InitializeCameraState();
}

// --- the shared rows ------------------------------------------------------------------------

steps::Step RoomStepController::wallColourStep(std::vector<steps::ObjectRef> hide,
                                               steps::Hook afterEnter, const char* wallText) {
    // The onForward hook keeps `wallText` as a bare pointer and runs long after this function has
    // returned, so pass a literal or other text that outlives the table. Panels and buttons are
    // given as addresses of fields, which lets the row be made before the scene fills those
    // fields.
    return {.name = "wall colour",
            .id = 1,
            .header = "Select Wall Color",
            .panel = &_ColorPanel,
            .back = &_backFromColorPanel,
            .forward = &_forwardFromColorPanel,
            .onEnter = [this] { roomSetUp(); },
            .hide = std::move(hide),
            .show = {&_JourneyPanel, &_rightPanelSideButton},
            .levelStart = true,
            .afterEnter = std::move(afterEnter),
            .onForward =
                [this, wallText] {
                    setText(_wallColor, wallText);
                    if (_wallColorimg)
                        _wallColorimg->color = platform::Color::rgba8(249, 249, 249);
                    setShown(_ColorPanel, false);
                },
            .tick = {.segment = &_progressStep1, .fill = 0.3f}};
}

steps::Step RoomStepController::handleStep(std::vector<steps::ObjectRef> hide, steps::Hook defaults,
                                           int reset) {
    // Places 4 and 5 of `interactive` hold the same Edit button, because journeyPanel enters it
    // twice; naming both keeps the two entries in agreement.
    return {.name = "handles",
            .id = 4,
            .header = "Select Handles",
            .panel = &HandlePanel,
            .back = &_backFromHandlePanel,
            .forward = &_forwardFromHandlePanel,
            .interactable = {4, 5},
            .onEnter = [this] { UpdateJourneyToTex(); },
            .hide = std::move(hide),
            .nothingChosen = {.own = &_noHandleSelected},
            .defaultObjects = std::move(defaults),
            .tick = {.segment = &_progressStep3, .circle = &FifthCircle},
            .eventKey = "HandleType",
            .eventValue = &_DynamicHandleJourneyText,
            .eventTime = steps::EventTime::Before,
            .reset = reset};
}

steps::Step RoomStepController::glassStep(std::vector<steps::ObjectRef> hide,
                                          steps::Hook defaults) {
    // The default goes to two labels: the visible journey line and the one in the hidden record.
    // The event value is read from the second, so the two need the same text for the display and
    // the report to agree.
    return {
        .name = "glass",
        .id = 6,
        .header = "Select Glass",
        .panel = &glassPanel,
        .back = &_backFromGlassPanel,
        .forward = &_forwardFromGlassPanel,
        .interactable = {7},
        .hide = std::move(hide),
        .nothingChosen = {.own = &_noGlassSelected},
        .defaults = {{&_SelectedGlassJourneyText, "Single"}, {&_DynamicGlassJourneyText, "Single"}},
        .defaultObjects = std::move(defaults),
        .tick = {.segment = &_progressStep4, .circle = &SixthCircle},
        .eventKey = "GlassType",
        .eventValue = &_DynamicGlassJourneyText,
        .eventTime = steps::EventTime::Before};
}

steps::Step RoomStepController::meshStepRow(std::vector<steps::ObjectRef> hide,
                                            const char* savedDefault) {
    // The visible line defaults to "None", but the hidden label, which is also the event value,
    // takes `savedDefault`. Progress goes from segment 4 and SixthCircle in glassStep to segment 6
    // and EighthCircle here; the shared rows leave segment 5 and SeventhCircle alone.
    return {
        .name = "mesh",
        .id = 7,
        .header = "Select Mesh",
        .panel = &meshPanel,
        .back = &_backFromMeshPanel,
        .forward = &_forwardFromMeshPanel,
        .interactable = {8},
        .hide = std::move(hide),
        .nothingChosen = {.own = &_noMeshSelected},
        .defaults = {{&_SelectedMeshJourneyText, "None"}, {&_DynamicMeshJourneyText, savedDefault}},
        .tick = {.segment = &_progressStep6, .circle = &EighthCircle},
        .eventKey = "MeshType",
        .eventValue = &_DynamicMeshJourneyText,
        .eventTime = steps::EventTime::Before};
}

steps::Step RoomStepController::windowStep(int reset) {
    // Places 3 to 9 are the edits from finish to bars, which are blocked on entry; leaving forward
    // enables 1 and 2, both the window's own Edit button. The segment is shared with the wall
    // colour step: that one fills it to 0.3, this one to 1, and undoFill repeats the 0.3.
    return {.name = "window",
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
            .hide = {&windowTypeSelPanel, &texturePanel, &glassPanel,
                     &optionFields()._HandleColorPanel},
            .show = {&_JourneyPanel},
            .refuseWhile = &S::_noWindowSelected,
            .onForward =
                [this] {
                    setInteractable(1, true);
                    setInteractable(2, true);
                    setShown(_gyroTouchUi, true);
                    // The message box is a child of the warning panel with an active state of its
                    // own, so both are switched off.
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
            .eventTime = steps::EventTime::Before,
            .reset = reset};
}

steps::Step RoomStepController::textureStep(std::vector<steps::ObjectRef> hide, int reset) {
    // nothingChosen names a flag of the shared state here, whereas the handle, glass and mesh rows
    // use the controller's own. "3rdTickprogress" must match the Animator state that header() in
    // RoomStepScene.cpp adds to _progressStep2. Leaving forward narrows the handle styles to the
    // chosen family.
    return {.name = "texture",
            .id = 3,
            .header = "Select Texture",
            .panel = &texturePanel,
            .back = &_backFromTextureSelPanel,
            .forward = &_forwardFromTextureSelPanel,
            .interactable = {3},
            .onEnter = [this] { UpdateJourneyToWindow(); },
            .hide = std::move(hide),
            .nothingChosen = {.shared = &S::_noTextureSelectedWindow},
            .defaults = {{&_SelectedTextureJourneyText, "WhitePristine"},
                         {&_DynamicTextureJourneyText, "WhitePristine"}},
            .onForward = [this] { handleOffer(); },
            .tick = {.segment = &_progressStep2,
                     .animation = "3rdTickprogress",
                     .circle = &FourthCircle},
            .eventKey = "TextureType",
            .eventValue = &_DynamicTextureJourneyText,
            .eventTime = steps::EventTime::After,
            .reset = reset};
}

void RoomStepController::sharedTable(const char* menu, std::vector<steps::Flag> finishFlags) {
    // Given by address because roomSetUp changes the category later, once a room is chosen.
    table.category = &_customisedWindowCategory;
    table.everyForward = [this] { sliderParent(); };
    // A row names a reset with the shared flags and the journey labels it covers. `finishFlags` is
    // moved into the texture row, so it must not be read after this.
    table.resets = {
        {"ResetAllStaticsEnv",
         {&S::_BedroomSelected, &S::_BathroomSelected, &S::_DrawingRoomSelected,
          &S::_KitchenSelected, &S::_BalconySelected},
         {}},
        {"ResetAllStaticsWindows", {&S::_Casement1Sel}, {}},
        {"ResetAllStaticsTex", std::move(finishFlags), {&_SelectedWindowJourneyText}},
        {"ResetAllStaticsHandles", {}, {&_SelectedTextureJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsGlass", {}, {&_SelectedGlassJourneyText, &_SelectedHandleJourneyText}},
        {"ResetAllStaticsTrims", {}, {&_SelectedTrimJourneyText, &_SelectedGlassJourneyText}},
        {"ResetAllStaticsMesh", {}, {&_SelectedTrimJourneyText, &_SelectedMeshJourneyText}},
        {"ResetAllStaticsBars", {}, {&_SelectedMeshJourneyText, &_SelectedBarJourneyText}},
    };
    table.firstBack = {{envReset}, menu, {}};
    // Exit and home list the same eight resets in a different order, but exit goes to `menu` and
    // home to "Menu 1". The first back lists the room reset alone.
    table.exitYes = {{envReset, glassReset, barsReset, handlesReset, meshReset, texReset,
                      trimsReset, windowsReset},
                     menu,
                     {}};
    table.home = {{envReset, windowsReset, glassReset, handlesReset, meshReset, trimsReset,
                   texReset, barsReset},
                  "Menu 1",
                  {}};
    // Place 10 is the Done button, the last that journeyPanel enters in `interactive`.
    table.final.nonInteractable = {10};

    // Expand and collapse buttons and detail area of the room, wall colour and window blocks.
    table.blocks = {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}};
    // The shared edits without those of the steps the customiser lacks.
    table.edits = steps::modelToBarsEdits(
        {windowRow, textureRow, handleRow, trimsRow_, glassRow, meshRow_, barsRow_},
        {&windowSelectionPanel, &windowTypeSelPanel, &optionFields()._HandleColorPanel},
        [this] { UpdateJourneyToTex(); });
    // The call above is handed -1 for a step the customiser lacks, so edits with a negative row
    // are removed here. The row numbers must therefore be final before sharedTable runs.
    std::erase_if(table.edits, [](const steps::Edit& e) { return e.step < 0; });
    table.colourEdit = {
        .openInteractable = {0},
        .closeInteractable = {0, 1, 2},
        .controls = {&bottompanelUpdate, &_RightColorPanel, &cancelfromColor, &updatefromColor},
        .onUpdate = [this] { UpdateColorSelection(); }};
}

// --- the step tables' hooks ----------------------------------------------------------------

void RoomStepController::sliderParent() {
    // Hides the area around the slider, and shows it only in the interior view: cameraRange and
    // the zoom handlers work on the interior cameras.
    if (_Slider)
        setShown(_Slider->object().parent(), isInteriorClicked);
}

void RoomStepController::roomSetUp() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    // There is no break after a match, so if several room flags are set, the last matching row
    // decides the category, texts and cameras.
    for (const Room& r : rooms) {
        if (!(s->*r.flag))
            continue;
        _customisedWindowCategory = r.category;
        // A null field, object or position list is passed over quietly, which is what a model
        // without its own wall needs. An index past the end is logged and the object stays where
        // it is; -1 becomes a huge size_t and takes that same path.
        auto place = [&](SceneObject* const* ref, const Positions* at) {
            SceneObject* o = ref ? *ref : nullptr;
            if (!o || !at)
                return;
            if (size_t(r.index) < at->size())
                o->transform().setLocalPosition((*at)[size_t(r.index)]);
            else
                platform::log::error("room window: no position {} for {}", r.index, o->name());
        };
        // One index serves the whole room: with index 2 and `placed` {0, 3}, models 0 and 3 move
        // to entry 2 of their own lists.
        for (int m : r.placed) {
            if (m < 0 || size_t(m) >= placements.size())
                continue;
            const Placement& p = placements[size_t(m)];
            place(p.window, p.windowAt);
            place(p.wall, p.wallAt);
        }
        const ObjField interior = interiorOf(r.flag);
        for (ObjField c : kInteriors)
            setShown(this->*c, c == interior);
        setText(_EnvSelJourneytext, r.journey);
        setText(_selectedEnvironment, r.saved);
    }
}

void RoomStepController::roomOffer() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    for (const Offer& r : offers) {
        if (!(s->*r.flag))
            continue;
        setText(_EnvSelJourneytext, r.journey);
        if (r.familiesAll) {
            // Showing the full set first brings back buttons that an earlier room had hidden.
            // Without familiesAll, familiesHidden is not read.
            setAll(windowSelections, true);
            for (int i : r.familiesHidden)
                setShown(windowSelections, i, false);
        }
        if (r.models == 0)
            continue;
        // The listed buttons get the opposite of the base state. With `listed` {2}, a value of 1
        // shows the whole set and then hides 2; a value of 2 hides the set and then shows 2.
        setAll(WindowTypeSelections, r.models == 1);
        for (int i : r.listed)
            setShown(WindowTypeSelections, i, r.models == 2);
    }
}

void RoomStepController::handleOffer() {
    Objects& styles = optionFields()._handlesType;
    // The first family with its flag set decides, and the loop ends there. If none is set, the
    // style buttons stay as they were.
    for (const HandleOffer& o : handleOffers) {
        if (!o.family || !*o.family)
            continue;
        setAll(styles, false);
        for (int i : o.styles)
            setShown(styles, i, true);
        return;
    }
}

void RoomStepController::cameraRange() {
    // The bounds are worked out after this call, from the field it was given. With a field of view
    // of 60 and an offset of 20 they are 40 and 80.
    room::recordActiveCamera(interiors(), activeCamera, intCameraFieldOfView);
    _minCameraValue = intCameraFieldOfView - _viewOffSet;
    _maxCameraValue = intCameraFieldOfView + _viewOffSet;
}

// An index that matches no row, such as -1, clears the flags of the whole table. Rows without a
// flag are skipped.
void RoomStepController::setFamily(int index) {
    for (size_t i = 0; i < families.size(); ++i)
        if (families[i].flag)
            *families[i].flag = int(i) == index;
}

// --- room, cameras, wall colour ------------------------------------------------------------

void RoomStepController::onInteriorClicked() {
    room::chooseView(*this, true);
    InitializeCameraState();
}

void RoomStepController::onExteriorClicked() {
    room::chooseView(*this, false);
    InitializeCameraState();
}

void RoomStepController::InitializeCameraState() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    auto showOnly = [this](const std::array<ObjField, 4>& set, ObjField keep) {
        for (ObjField c : set)
            setShown(this->*c, c == keep);
    };
    // The interiors go off for the chosen room in either case. The balcony has no exterior field,
    // so the exterior cameras then keep their state.
    if (isExteriorClicked)
        for (const RoomCameras& r : kCameras) {
            if (!(s->*r.flag))
                continue;
            for (ObjField c : kInteriors)
                setShown(this->*c, false);
            if (r.exterior)
                showOnly(kExteriors, r.exterior);
        }
    if (isInteriorClicked)
        for (const RoomCameras& r : kCameras) {
            if (!(s->*r.flag))
                continue;
            // For the balcony only the interiors are switched off; the exteriors are not touched.
            if (!r.interior) {
                for (ObjField c : kInteriors)
                    setShown(this->*c, false);
                continue;
            }
            showOnly(kInteriors, r.interior);
            for (ObjField c : kExteriors)
                setShown(this->*c, false);
            if (r.flag == &S::_BathroomSelected)
                setText(_EnvSelJourneytext, "Bathroom");
        }
}

void RoomStepController::onZoomClidked() {
    room::zoomIn(interiors());
}

void RoomStepController::ZoomOut() {
    room::zoomOut(interiors());
}

void RoomStepController::OnSliderChange() {
    // Relies on the camera, field of view and bounds stored by cameraRange, which has to run
    // first.
    if (_Slider)
        room::absoluteSlider(activeCamera, intCameraFieldOfView, _minCameraValue, _maxCameraValue,
                             _Slider->value());
}

void RoomStepController::wallColour(int index) {
    // The shared handler applies the colour before the event is sent. `index` must be a row of
    // wallColourNames, since it is used directly to look up the reported name.
    WallColourChoice::wallColour(index);
    platform::analytics(engine()).customEvent(
        eventName(), {{"WallColor", room::wallColourNames()[size_t(index)].analytics}});
}

// --- catalogue -----------------------------------------------------------------------------

void RoomStepController::familyStyle(int index, bool active) {
    if (index < 0 || size_t(index) >= families.size())
        return;
    // The table holds addresses of the widget fields, so the widgets are looked up at the time of
    // the call and must have been made by then.
    const Family& f = families[size_t(index)];
    choices::styleFamilyButton(*f.bg, *f.icon, *f.label, active);
}

void RoomStepController::family(int index) {
    if (index < 0 || size_t(index) >= families.size())
        return;
    setText(windowText, families[size_t(index)].text);
    // The whole row is restyled, not just the button pressed, so the one chosen before loses its
    // active look. The family flags are not changed here; setFamily does that.
    for (size_t i = 0; i < families.size(); ++i)
        familyStyle(int(i), int(i) == index);
    setShown(windowTypeSelPanel, true);
    for (size_t i = 0; i < families.size(); ++i)
        setShown(families[i].panel, int(i) == index);
}

} // namespace talvero
