/*
 * Builds the live uPVC window scene and registers it along with the aluminium one.
 * buildLiveWindowScene() first gets the manager, the root and the background, then lays out the
 * step panels so that the manager's fields point at them. The final screen, step buttons and
 * journey come next. The 20 models are built late and handed to the manager and to the finish
 * component, which was made earlier with the texture panel. The order matters, because later calls
 * dereference fields that earlier ones filled.
 */
#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/live/LiveSceneParts.h"
#include "customise/common/live/LiveStage.h"
#include "customise/common/models/UpvcWindowCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/common/steps/WindowStepScene.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace talvero {

namespace {

namespace ui = platform::ui;
namespace scene = steps::scene;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;
using scene::kBottomBar;
using scene::titled;
using M = stepsManager_Live;

// Height of the StepPanels area, which sits on top of the bottom bar and is 1080 wide.
constexpr float kPanelArea = 500;

void windowStep(SceneObject& panels, M& m) {
    const auto families = scene::upvcWindowFamilies<M>({0, 1, 2, 3, 4});
    const auto familyPanels = scene::upvcWindowFamilyPanels<M>();
    const auto models = scene::upvcWindowModels<M>();
    scene::windowStep<M>(panels, m, families, familyPanels, models, scene::kCompactWindowStep);
}

// The returned component lives on an object under the texture panel, so the reference still holds
// when liveModels() hands it the windows' finishes. The windows do not exist yet at this point.
customiseCasement& finishStep(SceneObject& panels, M& m) {
    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& holder =
        ui::area(*m.texturePanel, "customiseCasement", Place::fill(20, 20, 20, 80));
    auto& finishes = holder.addComponent<customiseCasement>();
    scene::upvcFinishCells(holder, finishes);
    return finishes;
}

// The handle, glass, trims, mesh and bars panels with the choices that a model pick offers.
void optionSteps(SceneObject& panels, M& m) {
    // Each cell gives its handler twice, as a name and as a member pointer, and the two must stay
    // in step. "Chrome", for example, calls onPatio2Clicked(), which passes Options::patio2 to the
    // shared options.
    scene::upvcHandlePanel<M>(panels, m,
                              {{{"Gold", "onPatio1Clicked", &M::onPatio1Clicked},
                                {"Chrome", "onPatio2Clicked", &M::onPatio2Clicked},
                                {"White", "onPatio3Clicked", &M::onPatio3Clicked},
                                {"Black", "onPatio4Clicked", &M::onPatio4Clicked}}});
    scene::optionPanels(panels, m);
    // Must follow optionPanels(): this line and the next dereference the mesh objects to reach
    // their images.
    m._normalMesh = scene::image(*m._NormalMesh);
    m._pulldownMesh = scene::image(*m._PullDownMesh);
    // A bare area: no component is added to it here.
    m._GyroScript = &ui::area(panels, "_GyroScript", Place::fill());
}

// The camera, the two background planes far behind the window and the 20 windows.
void liveModels(platform::Engine& engine, M& m, live::LiveBackground& bg,
                customiseCasement& finishes) {
    SceneObject& root = live::buildStage(engine, bg);

    // The catalogue builder takes a room set; a live picture has no room, so it gets an empty one.
    room::RoomSet none;
    auto cat = models::UpvcWindowCatalogue::build(engine, &root, none,
                                                  models::UpvcWindowCatalogue::Glazing::Live);
    // No wall stands in front of a live picture.
    for (SceneObject* w : cat.walls)
        if (w)
            engine.destroy(w);
    // The position in this list is the index in cat.windows, and the names list below repeats the
    // same order. Casements take 0 to 5, tilt and turn 6 and 7, sliding 8 to 11, combinations 12
    // to 15 and villas 16 to 19, so cat.windows[8] becomes _slidingWindow1. A model moved in one
    // list has to move in the other.
    const std::array<SceneObject * M::*, 20> fields{
        &M::_CasementWindow,  &M::_Casement2Window, &M::_CasementWindow3, &M::_CasementWindow4,
        &M::_CasementWindow5, &M::_CasementWindow6, &M::_tiltTurn1,       &M::_tiltTurn2,
        &M::_slidingWindow1,  &M::_slidingWindow2,  &M::_slidingWindow3,  &M::_slidingWindow4,
        &M::_comb1,           &M::_comb2,           &M::_comb3,           &M::_comb4,
        &M::_villaWindow1,    &M::_villaWindow2,    &M::_villaWindow3,    &M::_villaWindow4};
    // Stops at the shorter of the two lists: if the catalogue holds fewer windows, the remaining
    // fields stay null.
    for (size_t i = 0; i < fields.size() && i < cat.windows.size(); ++i)
        m.*fields[i] = cat.windows[i];
    // The scene names each model as its field.
    const std::array<const char*, 20> names{
        "_CasementWindow",  "_Casement2Window", "_CasementWindow3", "_CasementWindow4",
        "_CasementWindow5", "_CasementWindow6", "_tiltTurn1",       "_tiltTurn2",
        "_slidingWindow1",  "_slidingWindow2",  "_slidingWindow3",  "_slidingWindow4",
        "_comb1",           "_comb2",           "_comb3",           "_comb4",
        "_villaWindow1",    "_villaWindow2",    "_villaWindow3",    "_villaWindow4"};
    for (size_t i = 0; i < names.size() && i < cat.windows.size(); ++i)
        if (cat.windows[i])
            cat.windows[i]->setName(names[i]);

    // The manager keeps pointers to the handles built with the models. The first four are single
    // objects; the casement 3 and 4 and villa handles are lists of them.
    m._Handle = cat._Handle;
    m._HandleCase2 = cat._case2Handle;
    m._case5Handle = cat._case5Handle;
    m._case6Handle = cat._case6Handle;
    m._HandleCase3 = cat._case3Handle;
    m._case4Handle = cat._case4Handle;
    m._HandleVilla1 = cat._villa1Handle;
    m._HandleVilla2 = cat._villa2Handle;
    m._HandleVilla3 = cat._villa3Handle;
    m._villa4Handle = cat._villa4Handle;
    // What the start-up leaves of the villa handles starts hidden too, so no model shows a
    // handle before the handle step.
    for (const auto* list : {&m._HandleVilla2, &m._HandleVilla3})
        for (size_t i = 2; i < list->size(); ++i)
            (*list)[i]->setActive(false);
    if (!m._villa4Handle.empty())
        m._villa4Handle[0]->setActive(false);
    m._HandleTT1 = cat.HandleTT1;
    m.HandleTT2 = cat.HandleTT2;
    cat.giveOptionsTo(m);

    // Only now can the finish component receive what it paints, since the catalogue has just been
    // built.
    cat.giveFinishesTo(finishes);
}

} // namespace

void buildLiveWindowScene(platform::Engine& engine) {
    auto made = live::scene_parts::begin<M>(engine, "stepsManager_Live",
                                            live::LiveBackground::Variant::StopOnPicker,
                                            {.notice = customise::UploadNotice::OneSecond});
    M& m = made.m;
    SceneObject& root = made.root;
    ui::button<&M::onZoomClidked>(root, m, Place::at(Align::TopRight, -20, -320, 250, 96), "Zoom");
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    // These three calls must come before the loop that hides the panels, which uses each pointer
    // without a null check. finishStep() sets texturePanel, for instance, so a panel added to that
    // loop needs its builder called up here.
    windowStep(panels, m);
    customiseCasement& finishes = finishStep(panels, m);
    optionSteps(panels, m);
    // Only the window step shows until the steps move on.
    for (SceneObject* p : {m.texturePanel, m.HandlePanel, m.glassPanel, m.TrimsPanel, m.meshPanel,
                           m.barPanel, m.windowTypeSelPanel})
        p->setActive(false);
    scene::finalScreen(root, m, "Your window is ready");
    scene::stepButtons<M>(root, m, scene::modelToBarsPairs<M>());
    live::scene_parts::journey(engine, made);
    liveModels(engine, m, made.bg, finishes);
    live::scene_parts::finish(engine, made);
}

// Passes the builders without running them. The strings are the names under which the scenes are
// looked up, so a change here must be matched wherever a scene is opened by name.
void registerLiveWindowScenes(platform::SceneRegistry& registry) {
    registry.add("NewLiveViewSelection 1", buildLiveWindowScene);
    registry.add("NewLiveViewSelection_AL", buildLiveWindowAluminiumScene);
}

} // namespace talvero
