#pragma once

#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "customise/room_window/stepsManager_AL.h"
#include "platform/anim/Animator.h"
#include "platform/device/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace room_window_testing {

using S = talvero::Statics_NonDestructables;
using Flag = bool S::*;

// A room window customiser's scene opened with one room flag set, past its first-run overlay
// and fade.
template <class M> class CustomiserWorld {
public:
    CustomiserWorld(const char* scene, Flag room, const std::function<void(S&)>& before) {
        talvero::registerRoomWindowScenes(world->sceneRegistry());
        for (const char* name : {"Live_MenuSel 1", "Live_MenuSel_AL", "Menu 1"})
            world->sceneRegistry().add(name, [](platform::Engine&) {});
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
        auto& keep = world->createObject("Statics_NonDestructables");
        keep.addComponent<S>();
        if (room)
            S::inst.get()->*room = true;
        if (before)
            before(*S::inst);
        EXPECT_TRUE(world->loadSceneNow(scene));
        world.runFor(1.5);
        manager = world->findComponent<M>();
    }

    S& flags() { return *S::inst; }
    M& m() { return *manager; }
    ::testing::AssertionResult tap(const std::string& name) {
        return testing_support::tap(world, name);
    }
    // Taps and lets the frame settle.
    void press(const std::string& name) {
        EXPECT_TRUE(tap(name)) << name;
        world.step();
    }
    bool shown(const platform::SceneObject* o) const { return o && o->activeInScene(); }
    bool shown(const std::string& name) { return world->find(name) != nullptr; }
    std::string header() const { return manager->headerText->text; }
    const std::vector<platform::RecordingAnalytics::Event>& events() const {
        return world.analytics->events;
    }

    testing_support::TestWorld world;
    M* manager = nullptr;
};

// The uPVC room window scene.
class RoomWindowWorld : public CustomiserWorld<talvero::stepsManager> {
public:
    explicit RoomWindowWorld(Flag room = &S::_BedroomSelected,
                             const std::function<void(S&)>& before = {})
        : CustomiserWorld("New_AllComplete Customise 1", room, before) {}

    // Picks Casement 2 in the window step.
    void pickCasement2() {
        press("onCasementWindowClicked");
        press("oncasement2Clicked");
    }
    // From the wall colour step to the step of the given row, with Casement 2.
    void forwardTo(int row) {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromTrimPanel",
            "_forwardFromMeshPanel",   "_forwardFromBarPanel"};
        for (int r = 0; r < row; ++r) {
            if (r == 1 && flags()._noWindowSelected)
                pickCasement2();
            press(forwards[r]);
        }
    }
};

// The aluminium room window scene.
class AluminiumRoomWorld : public CustomiserWorld<talvero::stepsManager_AL> {
public:
    explicit AluminiumRoomWorld(Flag room = &S::_BedroomSelected,
                                const std::function<void(S&)>& before = {})
        : CustomiserWorld("New_AllComplete Customise_AL", room, before) {}

    // From the wall colour step to the step of the given row, picking the model on the way
    // (Casement 2 unless told).
    void forwardTo(int row, const char* family = "onCasementWindowClicked",
                   const char* model = "oncasement2Clicked") {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromMeshPanel"};
        for (int r = 0; r < row; ++r) {
            if (r == 1 && flags()._noWindowSelected) {
                press(family);
                press(model);
            }
            press(forwards[r]);
        }
    }
};

} // namespace room_window_testing
