#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/common/live/LiveStage.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "shell/ShellScenes.h"

// The parts of the live scenes that are alike: the background made before the customiser, the
// picture component and saver, and the journey panel, overlays, save popup and first-run overlay
// around the steps.
namespace talvero::live::scene_parts {

namespace ui = platform::ui;
using platform::Align;
using platform::SceneObject;
using platform::ui::Place;

template <class M> struct Made {
    M& m;
    live::LiveBackground& bg;
    customise::DesignSaver& saver;
    SceneObject& root; // the step interface's canvas
};

// The background starts before the customiser's own start-up, so it is made first.
// How the scene saves: its category, its upload notice and whether the share logs its address.
struct Saving {
    const char* category = "0";
    customise::UploadNotice notice = customise::UploadNotice::None;
    bool logShareUrl = false;
};

template <class M>
Made<M> begin(platform::Engine& engine, const char* name, live::LiveBackground::Variant variant,
              const Saving& saving) {
    addSurvivingObjects(engine);
    auto& bg = engine.createObject("LiveBackground").addComponent<live::LiveBackground>();
    bg.variant = variant;
    M& m = engine.createObject(name).addComponent<M>();
    m.background = &bg;
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    bg.imagectr = m.imagectr;
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = saving.category;
    saver.settings.record = [&m] { return m.record(); };
    saver.settings.notice = saving.notice;
    saver.settings.logShareUrl = saving.logShareUrl;
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.template getComponent<platform::Canvas>();
    steps::scene::header(root, m);
    live::backgroundButtons(root, m);
    return {m, bg, saver, root};
}

// The journey panel (its button 0 picks another photo), the edit bars and the overlays.
template <class M>
void journey(platform::Engine& engine, const Made<M>& made, steps::scene::JourneyTexts texts = {},
             const steps::scene::OverlayTexts& overlays = {}) {
    M& m = made.m;
    texts.environmentCaption = "Background";
    texts.environmentEdit = [&m](SceneObject& line) -> platform::Button& {
        return ui::button<&M::OnPressShowPicker>(line, m, Place::at(Align::Right, -10, 0, 130, 70),
                                                 "Photo");
    };
    steps::scene::journeyPanel(made.root, m, texts);
    steps::scene::editBars(made.root, m);
    steps::scene::overlays(engine, m, overlays);
}

// The journey panel and overlays of a live door scene.
template <class M>
void doorJourney(platform::Engine& engine, const Made<M>& made,
                 SceneObject** laterBlock = nullptr) {
    journey(engine, made, {.title = "Your door", .modelCaption = "Door", .laterBlock = laterBlock},
            {.pickFirst = "Please select a door to continue.",
             .leave = "Leave this door? Your choices will be cleared."});
}

// The save popup with its name field, the first-run overlay and the fade in.
template <class M> void finish(platform::Engine& engine, const Made<M>& made) {
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, made.saver, "customisedDoorNameInput");
    made.m.customisedDoorNameInput = made.saver.nameInput;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace talvero::live::scene_parts
