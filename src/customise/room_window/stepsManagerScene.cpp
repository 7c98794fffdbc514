/*
 * Builds the room window scenes and registers them by name. `buildScene` creates the
 * `stepsManager` component and the saver first, then passes the component through the panel,
 * button and model builders, which connect the interface to its fields and methods. The order
 * matters, because later calls use what earlier ones stored: the models need the finishes made
 * with the panels, and the saver needs its controls before the name input can be shared. The room
 * and balcony scenes use the same path and differ in one flag.
 */
#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/common/steps/WindowStepScene.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace talvero {

namespace {

using namespace steps::scene;
using M = stepsManager;

// Besides building the panels, this returns the finish component through `finishes`, a reference
// to the caller's pointer. `buildScene` starts that pointer at null and dereferences it for the
// models, so the assignment here must take place on every path.
void stepPanels(SceneObject& root, M& m, customiseCasement*& finishes) {
    const Place area = Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea);
    SceneObject& panels = ui::area(root, "StepPanels", area);

    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);

    // Window step: families below (in the order of `windowSelections`: casement, sliding,
    // tilt & turn, comb, villa), models above.
    const auto families = upvcWindowFamilies<M>({0, 2, 1, 3, 4});
    const auto familyPanels = upvcWindowFamilyPanels<M>();
    const auto models = upvcWindowModels<M>();
    windowStep<M>(panels, m, families, familyPanels, models);

    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& finishObject =
        ui::area(*m.texturePanel, "customiseCasement", Place::fill(20, 20, 20, 90));
    finishes = &finishObject.addComponent<customiseCasement>();
    upvcFinishCells(finishObject, *finishes);

    upvcHandlePanel<M>(panels, m,
                       {{{"Gold", "onPatioFlush1Clicked", &M::onPatioFlush1Clicked},
                         {"Chrome", "onPatioFlush2Clicked", &M::onPatioFlush2Clicked},
                         {"White", "onPatioFlush3Clicked", &M::onPatioFlush3Clicked},
                         {"Black", "onPatioFlush4Clicked", &M::onPatioFlush4Clicked}}});

    steps::scene::optionPanels(panels, m);
    // `_NormalMesh` and `_PullDownMesh` are dereferenced, so this has to follow the call that
    // builds the option panels. The images stored here are the ones `meshStep` names for its two
    // options.
    m._normalMesh = image(*m._NormalMesh);
    m._pulldownMesh = image(*m._PullDownMesh);
}

void stepButtons(SceneObject& root, M& m) {
    auto pairs = modelToBarsPairs<M>();
    // The shared list runs from the model step to the bars step. This scene has a wall colour step
    // before those, so its pair goes in at the front.
    pairs.insert(pairs.begin(), colourPair<M>());
    steps::scene::stepButtons<M>(root, m, pairs);
}

void buildScene(platform::Engine& engine, bool balcony) {
    addSurvivingObjects(engine);
    SceneObject& controller = engine.createObject("stepsManager");
    M& m = controller.addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
    // The record is made when the saver calls this function, not now, so it reflects the choices
    // at that time. The component is captured by reference and has to outlive the saver's use of
    // it.
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    customiseCasement* finishes = nullptr;
    steps::scene::viewControls(root, m);
    steps::scene::header(root, m);
    stepPanels(root, m, finishes);
    steps::scene::finalScreen(root, m, "Your window is ready");
    stepButtons(root, m);
    steps::scene::journeyPanel(root, m);
    steps::scene::editBars(root, m);
    steps::scene::overlays(engine, m);
    // Must come after `stepPanels`, which sets `finishes`. The balcony flag is used nowhere else
    // in this function.
    buildRoomWindowModels(engine, m, *finishes, balcony);
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    // The save controls are built before the next line reads `saver.nameInput`, so that the
    // component and the saver share one input field.
    customise::buildSaveControls(saving, saver, "customisedWindowNameInput");
    m.customisedWindowNameInput = saver.nameInput;
    // Copied once, so `_gyroTouchUi` must already have its final value in the component. A later
    // change there would not reach the saver.
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace

void buildRoomWindowScene(platform::Engine& engine) {
    buildScene(engine, false);
}

// A separate function rather than a parameter, because the registry takes builders that receive
// the engine alone.
void buildRoomWindowBalconyScene(platform::Engine& engine) {
    buildScene(engine, true);
}

// Registering stores the builders under their scene names and builds nothing yet. Code that opens
// a scene by name has to use exactly these strings, including the spaces and underscores.
void registerRoomWindowScenes(platform::SceneRegistry& registry) {
    registry.add("New_AllComplete Customise 1", buildRoomWindowScene);
    registry.add("New_AllComplete CustomiseBal", buildRoomWindowBalconyScene);
    registry.add("New_AllComplete Customise_AL", buildRoomWindowAluminiumScene);
}

} // namespace talvero
