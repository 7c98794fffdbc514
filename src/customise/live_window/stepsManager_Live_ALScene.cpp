#include "customise/common/choices/AluminiumWindowPanels.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/live/LiveSceneParts.h"
#include "customise/common/live/LiveStage.h"
#include "customise/common/models/ModelCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live_AL.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"

#include <array>

namespace talvero {

namespace {

namespace ui = platform::ui;
namespace scene = steps::scene;
namespace panels = choices::aluminium::panels;
using platform::Align;
using platform::SceneObject;
using platform::ui::Place;
using M = stepsManager_Live_AL;

void stepButtons(SceneObject& root, M& m) {
    scene::stepButtons<M>(root, m, scene::modelToMeshPairs<M>());
    panels::unusedStepPairs(root, m);
}

// The twelve windows in front of the background, with their parts; no wall stands in front of
// a live picture.
void liveModels(platform::Engine& engine, M& m, live::LiveBackground& bg,
                CustomizeSelectTexture_AL& fin) {
    SceneObject& root = live::buildStage(engine, bg);
    room::RoomSet none;
    auto cat = models::ModelCatalogue::build(engine, &root, none, models::aluminiumWindowTable(),
                                             models::ModelCatalogue::aluminiumWindowParts());
    for (SceneObject* w : cat.walls)
        if (w)
            engine.destroy(w);
    // In the catalogue's table order; the scene names each model as its field.
    const std::array<std::pair<SceneObject * M::*, const char*>, M::modelCount> fields{{
        {&M::_casementWindow1, "_casementWindow1"},
        {&M::_casementWindow2, "_casementWindow2"},
        {&M::_casementWindow3, "_casementWindow3"},
        {&M::_casementWindow4, "_casementWindow4"},
        {&M::_casementWindow5, "_casementWindow5"},
        {&M::_tiltTurnWindow1, "_tiltTurnWindow1"},
        {&M::_tiltTurnWindow2, "_tiltTurnWindow2"},
        {&M::_tiltTurnWindow3, "_tiltTurnWindow3"},
        {&M::_slidingWindow1, "_slidingWindow1"},
        {&M::_slidingWindow2, "_slidingWindow2"},
        {&M::_slidingWindow3, "_slidingWindow3"},
        {&M::_slidingWindow4, "_slidingWindow4"},
    }};
    for (size_t i = 0; i < fields.size() && i < cat.windows.size(); ++i) {
        m.*fields[i].first = cat.windows[i];
        if (cat.windows[i])
            cat.windows[i]->setName(fields[i].second);
    }
    panels::takeParts(m, cat, fin);
}

} // namespace

void buildLiveWindowAluminiumScene(platform::Engine& engine) {
    auto made = live::scene_parts::begin<M>(
        engine, "stepsManager_Live_AL", live::LiveBackground::Variant::StopAfterLoad,
        {.notice = customise::UploadNotice::OneSecond, .logShareUrl = true});
    M& m = made.m;
    SceneObject& root = made.root;
    SceneObject& stepPanels =
        ui::area(root, "StepPanels",
                 Place::at(Align::Bottom, 0, scene::kBottomBar, 1080, scene::kPanelArea));
    panels::windowStep(stepPanels, m);
    CustomizeSelectTexture_AL& fin = panels::textureStep(stepPanels, m);
    panels::handleStep(stepPanels, m);
    panels::glassAndMeshSteps(stepPanels, m);
    m._GyroScript = &ui::area(stepPanels, "_GyroScript", Place::fill());
    // Only the window step shows until the steps move on.
    for (SceneObject* p :
         {m.texturePanel, m.HandlePanel, m.glassPanel, m.meshPanel, m.windowTypeSelPanel})
        p->setActive(false);
    scene::finalScreen(root, m, "Your window is ready");
    stepButtons(root, m);
    live::scene_parts::journey(engine, made);
    liveModels(engine, m, made.bg, fin);
    // The customiser hides the finish panel in its first frame, before the panel's own first
    // frame would come: the default finish goes on the windows now.
    fin.DefaultState();
    live::scene_parts::finish(engine, made);
}

} // namespace talvero
