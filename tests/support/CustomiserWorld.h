#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/device/Analytics.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

// A customiser scene opened as its menu leaves it: the scene-surviving choices set by `choose`,
// the scenes it leaves for as empty stand-ins, past its first-run overlay and fade.
template <class M> class CustomiserWorld {
public:
    using S = talvero::Statics_NonDestructables;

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

    TestWorld world;
    M* manager = nullptr;

protected:
    void open(void (*registerScenes)(platform::SceneRegistry&),
              std::initializer_list<const char*> exits, const char* scene,
              const std::function<void(S&)>& choose) {
        registerScenes(world->sceneRegistry());
        for (const char* name : exits)
            world->sceneRegistry().add(name, [](platform::Engine&) {});
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
        world->createObject("Statics_NonDestructables").addComponent<S>();
        if (choose)
            choose(*S::inst);
        EXPECT_TRUE(world->loadSceneNow(scene));
        world.runFor(1.5);
        manager = world->findComponent<M>();
    }
};

} // namespace testing_support
