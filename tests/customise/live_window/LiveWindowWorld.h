/*
 * Opens the uPVC live window scene in a test world and drives it by button name. The constructor
 * registers the scenes and the camera double, sets the shared flags, loads the scene and keeps its
 * steps manager, which the other methods then read. Presses go through the UI and advance the
 * world by a step, so checks see the state after the handlers ran.
 */
#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live.h"
#include "platform/device/RecordingCameras.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace live_window_testing {

using S = talvero::Statics_NonDestructables;

// The uPVC live window scene as its environment menu opens it, over a camera double.
class LiveWindowWorld {
public:
    // The order matters: camera service, scenes and flags must be in place before the scene loads.
    // `before` runs last of these, so it can override the live view flag.
    explicit LiveWindowWorld(const std::function<void(S&)>& before = {}) {
        world->services().set<platform::CameraDevices>(cameras);
        talvero::registerLiveWindowScenes(world->sceneRegistry());
        // Empty scenes stand in for the menus.
        for (const char* name : {"Live_MenuSel 1", "Menu 1"})
            world->sceneRegistry().add(name, [](platform::Engine&) {});
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
        world->createObject("Statics_NonDestructables").addComponent<S>();
        S::inst.get()->_LiveviewSelected = true;
        if (before)
            before(*S::inst);
        EXPECT_TRUE(world->loadSceneNow("NewLiveViewSelection 1"));
        world.runFor(1.5);
        manager = world->findComponent<talvero::stepsManager_Live>();
    }

    S& flags() { return *S::inst; }
    talvero::stepsManager_Live& m() { return *manager; }
    ::testing::AssertionResult tap(const std::string& name) {
        return testing_support::tap(world, name);
    }
    void press(const std::string& name) {
        EXPECT_TRUE(tap(name)) << name;
        world.step();
    }
    std::string header() const { return manager->headerText->text; }
    bool cameraPlaying() const { return cameras->playingNow() > 0; }
    void pick(const char* family, const char* model) {
        press(family);
        press(model);
    }
    // Forward from the window step through `steps` steps, Casement 2 picked first.
    void forward(int steps) {
        static const char* const forwards[] = {
            "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel", "_forwardFromHandlePanel",
            "_forwardFromGlassPanel",     "_forwardFromTrimPanel",       "_forwardFromMeshPanel",
            "_forwardFromBarPanel"};
        // A window chosen earlier is kept. `steps` may be 0 to 7, the length of the table above.
        if (flags()._noWindowSelected)
            pick("onCasementWindowClicked", "oncasement2Clicked");
        for (int i = 0; i < steps; ++i)
            press(forwards[i]);
    }

    // Declared before `world`, so it is built first and destroyed after it.
    std::shared_ptr<platform::RecordingCameras> cameras =
        std::make_shared<platform::RecordingCameras>();
    testing_support::TestWorld world;
    talvero::stepsManager_Live* manager = nullptr;
};

} // namespace live_window_testing
