/*
 * Builds the scene's panels, buttons and doors in code and ties them to one controller: widgets
 * the controller needs later are stored in its fields, and button presses reach it through member
 * pointers. `buildInternalDoorScene()` picks the controller class from the chosen range and
 * `buildFor()` does the rest. Its order matters, since later calls dereference pointers that
 * earlier ones fill: the two finish panels come out of `stepPanels()` and go into
 * `buildInternalDoorModels()`. The helpers work on the base controller type, so both classes go
 * through the same building steps.
 */
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/room/RoomSceneParts.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/internal_door/stepsManagerInternal.h"
#include "customise/internal_door/stepsManagerInternal_AL.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/Theme.h"

#include <array>

namespace talvero {

namespace {

using namespace steps::scene;
using M = stepsManagerInternal;
using F = CustomiseWoodTexBalcony;

void doorStep(SceneObject& panels, M& m) {
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a door type", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    // In the order of `windowSelections`: casement, internal.
    const std::array<FamilyButton<M>, 2> familyButtons{{
        {ui::action<&M::onCasementDoorClicked>(""), "Casement", "Casement",
         &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
        {ui::action<&M::onInternalClicked>(""), "TiltTurn", "Internal", &M::TiltTurnImageBgStyle,
         &M::TiltTurnImageColor, &M::TiltTurnTextColor},
    }};
    // The position in `windowSelections` is the family index, so the casement button has to go in
    // first: in rooms without casement doors `doorOffer()` shows element `internalFamily`, which
    // is 1, on its own.
    for (const FamilyButton<M>& f : familyButtons)
        m.windowSelections.push_back(&familyButton(families, m, f, 260));

    // Shares its parent with the family panel: that one takes 260 of the height and this one
    // `kPanelArea - 270`, which leaves 10 between them.
    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    // Starts empty. `model()` writes the picked door's text here, for example "Casement2", and the
    // door step takes its event value from the same label.
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    // `groups` and `models` are paired by index, so a new family needs an entry at the same place
    // in both. With `g` = 1 the area "internalType" gets the two internal buttons.
    const std::array<std::pair<const char*, SceneObject * M::*>, 2> groups{{
        {"casementType", &M::casementType},
        {"internalType", &M::internalType},
    }};
    const std::array<std::vector<ui::Action<M>>, 2> models{{
        {ui::action<&M::oncasement1Clicked>("Casement 1"),
         ui::action<&M::oncasement2Clicked>("Casement 2"),
         ui::action<&M::oncasement3Clicked>("Casement 3"),
         ui::action<&M::oncasement4Clicked>("Casement 4")},
        {ui::action<&M::oninternal1Clicked>("Internal 1"),
         ui::action<&M::oninternal2Clicked>("Internal 2")},
    }};
    for (size_t g = 0; g < groups.size(); ++g) {
        SceneObject& p =
            ui::area(*m.windowTypeSelPanel, groups[g].first, Place::fill(20, 20, 20, 90));
        ui::grid(p, {230, 84}, {8, 8}, 4);
        // The controller's family rows reach the group through this same field, so it has to be
        // filled before a family is opened.
        m.*groups[g].second = &p;
        for (const auto& row : models[g]) {
            auto& button = ui::button(p, m, row, Place::sized(230, 84));
            button.object().getComponent<platform::Image>()->color = theme::pale;
        }
    }
}

// The second list is matched to the first by position, which is why D-Line, at index 5, has an
// empty entry. Without it Offset, Bi-Fold and DSC would each move down by one and open the colours
// of another style.
void handleStep(SceneObject& panels, M& m) {
    // By style index: the scroll handles are 3, bi-fold 7, DSC 8; the colour rows by style.
    doorHandlePanel<M>(panels, m,
                       {
                           {"Inline", "onInlineClicked", &M::onInlineClicked},
                           {"Flush", "onFlushClicked", &M::onFlushClicked},
                           {"Pull", "onPullClicked", &M::onPullClicked},
                           {"Scroll", "onScrollClicked", &M::onScrollClicked},
                           {"Patio", "onPatioFlushClicked", &M::onPatioFlushClicked},
                           {"D-Line", "onDLineClicked", &M::onDLineClicked},
                           {"Offset", "onOffsetClicked", &M::onOffsetClicked},
                           {"Bi-Fold", "onBiFoldClicked", &M::onBiFoldClicked},
                           {"DSC", "onDSCClicked", &M::onDSCClicked},
                       },
                       {
                           {{"White", "onInline1Clicked", &M::onInline1Clicked},
                            {"Black", "onInline2Clicked", &M::onInline2Clicked}},
                           {{"Gold", "onFlush1Clicked", &M::onFlush1Clicked},
                            {"Chrome", "onFlush2Clicked", &M::onFlush2Clicked},
                            {"White", "onFlush3Clicked", &M::onFlush3Clicked},
                            {"Black", "onFlush4Clicked", &M::onFlush4Clicked}},
                           {{"Gold", "onPull1Clicked", &M::onPull1Clicked},
                            {"Chrome", "onPull2Clicked", &M::onPull2Clicked}},
                           {{"Gold", "onScroll1Clicked", &M::onScroll1Clicked},
                            {"Black", "onScroll2Clicked", &M::onScroll2Clicked},
                            {"Chrome", "onScroll3Clicked", &M::onScroll3Clicked},
                            {"White", "onScroll4Clicked", &M::onScroll4Clicked}},
                           {{"Gold", "onPatioFlush1Clicked", &M::onPatioFlush1Clicked},
                            {"Chrome", "onPatioFlush2Clicked", &M::onPatioFlush2Clicked},
                            {"White", "onPatioFlush3Clicked", &M::onPatioFlush3Clicked},
                            {"Black", "onPatioFlush4Clicked", &M::onPatioFlush4Clicked}},
                           {},
                           {{"Gold", "onOffset1Clicked", &M::onOffset1Clicked},
                            {"Chrome", "onOffset2Clicked", &M::onOffset2Clicked},
                            {"White", "onOffset3Clicked", &M::onOffset3Clicked}},
                           {{"Gold", "onBiFold1Clicked", &M::onBiFold1Clicked},
                            {"Chrome", "onBiFold2Clicked", &M::onBiFold2Clicked}},
                           {{"Gold", "onDSC1Clicked", &M::onDSC1Clicked},
                            {"Chrome", "onDSC2Clicked", &M::onDSC2Clicked}},
                       });
}

// The finish panels go back to the caller through references to pointers, because the model
// builder needs both once the panels exist.
void stepPanels(SceneObject& root, M& m, F*& casementFinishes, F*& internalFinishes) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);
    doorStep(panels, m);

    casementFinishes = &upvcFinishPanel<F>(panels, m);
    internalFinishes = &internalFinishPanel<F>(panels, m);
    // The field is dereferenced without a check, so the internal finish panel has to be built
    // first.
    m.internaldoortexturePanel->setActive(false);

    handleStep(panels, m);
    optionPanels(panels, m,
                 {.noMesh = "This door has no mesh option.",
                  .barsNeedGlass = "Georgian bars come with single or double glass on a "
                                   "casement door."});
    // Needs `_pleatedMesh` to be set, so it stays below `optionPanels()`.
    m._pleatedMeshImg = image(*m._pleatedMesh);
    // The doors' mesh is the pleated one.
    for (SceneObject* o : {m._NormalMesh, m._PullDownMesh, m._slidingMesh, m._messageMesh})
        o->setActive(false);
}

void stepButtons(SceneObject& root, M& m) {
    // Colour, door, finish, the internal door's finish, then handles to bars.
    auto pairs = modelToBarsPairs<M>();
    // The colour pair has to go in before the next insert, which counts from it: colour is then 0,
    // door 1 and finish 2, so `begin() + 3` puts the internal finish between the finish and the
    // handles.
    pairs.insert(pairs.begin(), colourPair<M>());
    pairs.insert(pairs.begin() + 3, internalFinishPair<M>());
    // The local function of the same name hides the shared one, so the call has to be qualified.
    steps::scene::stepButtons<M>(root, m, pairs);
}

// The scene's objects around one controller; `C` names the controller's object.
template <class C> void buildFor(platform::Engine& engine, const char* name) {
    auto made = room::scene_parts::begin<C, M>(engine, name, "1");
    // Bound as the base type, so `C` has to be `M` or a class derived from it. Virtual calls such
    // as `hasMessageBar()` below still reach the version of `C`.
    M& m = made.m;
    // Both stay null until `stepPanels()` sets them, and they are dereferenced for the models
    // further down.
    F* casementFinishes = nullptr;
    F* internalFinishes = nullptr;
    stepPanels(made.root, m, casementFinishes, internalFinishes);
    m._messageBar->setActive(m.hasMessageBar());
    finalScreen(made.root, m, "Your door is ready");
    stepButtons(made.root, m);
    // Receives the address of the field rather than its value, as the pointer is still to be
    // filled; `panelShift()` later shows or hides that panel by door family.
    room::scene_parts::doorJourney(engine, made, &m._InternalJourneyPanel);
    buildInternalDoorModels(engine, m, *casementFinishes, *internalFinishes);
    room::scene_parts::finish(engine, made);
}

} // namespace

void buildInternalDoorScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    // The aluminium door menu clears the uPVC range before it opens this scene.
    auto* s = Statics_NonDestructables::inst.get();
    // The range is read once, while the scene is being built, so a later change of the flag does
    // not swap the controller. With no statics object the uPVC controller is used.
    if (s && !s->_isUPVCCategory)
        buildFor<stepsManagerInternal_AL>(engine, "stepsManagerInternal_AL");
    else
        buildFor<stepsManagerInternal>(engine, "stepsManagerInternal");
}

void registerInternalDoorScenes(platform::SceneRegistry& registry) {
    // Only the builder's address is handed over here; no object of the scene is made until it is
    // called.
    registry.add("New_AllComplete Customise DoorsEnv", buildInternalDoorScene);
}

} // namespace talvero
