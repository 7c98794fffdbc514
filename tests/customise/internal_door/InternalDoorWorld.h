#pragma once

#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/internal_door/stepsManagerInternal.h"
#include "customise/internal_door/stepsManagerInternal_AL.h"
#include "platform/device/Analytics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace internal_door_testing {

using S = talvero::Statics_NonDestructables;
using Flag = bool S::*;

// The two product lines the door rooms scene runs.
enum class Line { Upvc, Aluminium };

inline void PrintTo(Line l, std::ostream* os) {
    *os << (l == Line::Upvc ? "Upvc" : "Aluminium");
}

inline const char* menuOf(Line l) {
    return l == Line::Upvc ? "Live_MenuSelDoor" : "Live_MenuSelDoor_AL";
}

// "New_AllComplete Customise DoorsEnv" opened from a door menu (product line and one room flag
// set), past its first-run overlay and fade.
class InternalDoorWorld {
public:
    explicit InternalDoorWorld(Line line = Line::Upvc, Flag room = &S::_KitchenSelectedDoor)
        : line(line) {
        talvero::registerInternalDoorScenes(world->sceneRegistry());
        for (const char* name : {"Live_MenuSelDoor", "Live_MenuSelDoor_AL", "Menu 1"})
            world->sceneRegistry().add(name, [](platform::Engine&) {});
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
        auto& keep = world->createObject("Statics_NonDestructables");
        keep.addComponent<S>();
        S::inst->_isDoorSelected = true;
        S::inst->_isUPVCCategory = line == Line::Upvc;
        if (room)
            S::inst.get()->*room = true;
        EXPECT_TRUE(world->loadSceneNow("New_AllComplete Customise DoorsEnv"));
        world.runFor(1.5);
        manager = world->findComponent<talvero::stepsManagerInternal>();
    }

    S& flags() { return *S::inst; }
    talvero::stepsManagerInternal& m() { return *manager; }
    ::testing::AssertionResult tap(const std::string& name) {
        return testing_support::tap(world, name);
    }
    void press(const std::string& name) {
        EXPECT_TRUE(tap(name)) << name;
        world.step();
    }
    bool shown(const platform::SceneObject* o) const { return o && o->activeInScene(); }
    std::string header() const { return manager->headerText->text; }
    const std::vector<platform::RecordingAnalytics::Event>& events() const {
        return world.analytics->events;
    }
    static platform::Camera& camera(platform::SceneObject* o) {
        return *o->findInChildren<platform::Camera>(true);
    }
    void pickCasement2() {
        press("onCasementDoorClicked");
        press("oncasement2Clicked");
    }
    void pickInternal1() {
        press("onInternalClicked");
        press("oninternal1Clicked");
    }

    Line line;
    testing_support::TestWorld world;
    talvero::stepsManagerInternal* manager = nullptr;
};

} // namespace internal_door_testing
