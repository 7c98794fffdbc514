#pragma once

#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "shell/ShellScenes.h"

// The parts of the door scenes over a room or the balcony that are alike: the customiser with
// its picture component and saver, the view controls and header, and the journey panel,
// overlays, save popup and first-run overlay around the steps.
namespace talvero::room::scene_parts {

namespace ui = platform::ui;
using platform::SceneObject;

template <class M> struct Made {
    M& m;
    customise::DesignSaver& saver;
    SceneObject& root; // the step interface's canvas
};

// The customiser `C` on an object named `name`, built on as its class `M`; its designs are
// saved under `category`.
template <class C, class M = C>
Made<M> begin(platform::Engine& engine, const char* name, const char* category) {
    M& m = engine.createObject(name).template addComponent<C>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = category;
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    steps::scene::viewControls(root, m);
    steps::scene::header(root, m);
    return {m, saver, root};
}

// The journey panel of a door (`laterBlock`: the lines an internal door hides), the edit bars
// and the overlays.
template <class M>
void doorJourney(platform::Engine& engine, const Made<M>& made,
                 SceneObject** laterBlock = nullptr) {
    steps::scene::journeyPanel(
        made.root, made.m,
        {.title = "Your door", .modelCaption = "Door", .laterBlock = laterBlock});
    steps::scene::editBars(made.root, made.m);
    steps::scene::overlays(engine, made.m,
                           {.pickFirst = "Please select a door to continue.",
                            .leave = "Leave this door? Your choices will be cleared."});
}

// The save popup with the door's name field, the first-run overlay and the fade in.
template <class M> void finish(platform::Engine& engine, const Made<M>& made) {
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, made.saver, "customisedDoorNameInput");
    made.m.customisedDoorNameInput = made.saver.nameInput;
    made.saver._gyroTouchUi = made.m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace talvero::room::scene_parts
