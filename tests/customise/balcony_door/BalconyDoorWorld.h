#pragma once

#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor.h"
#include "platform/device/Analytics.h"
#include "platform/device/Permissions.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace balcony_door_testing {

using S = talvero::Statics_NonDestructables;

// The uPVC balcony door scene opened as the door menu's balcony button leaves it, past its
// first-run overlay and fade.
class BalconyDoorWorld {
public:
    explicit BalconyDoorWorld(bool balcony = true, bool refuseStorage = false) {
        if (refuseStorage)
            permissions->refused.insert("android.permission.WRITE_EXTERNAL_STORAGE");
        talvero::registerBalconyDoorScenes(world->sceneRegistry());
        for (const char* name : {"Live_MenuSelDoor", "Menu 1"})
            world->sceneRegistry().add(name, [](platform::Engine&) {});
        world->services().set<platform::Permissions>(permissions);
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
        auto& keep = world->createObject("Statics_NonDestructables");
        keep.addComponent<S>();
        S::inst.get()->_BalconySelected = balcony;
        EXPECT_TRUE(world->loadSceneNow("New_AllComplete CustomisePelvarDoor"));
        world.runFor(1.5);
        manager = world->findComponent<talvero::stepsManagerDoor>();
    }

    S& flags() { return *S::inst; }
    talvero::stepsManagerDoor& m() { return *manager; }
    ::testing::AssertionResult tap(const std::string& name) {
        return testing_support::tap(world, name);
    }
    void press(const std::string& name) {
        EXPECT_TRUE(tap(name)) << name;
        world.step();
    }
    bool shown(const platform::SceneObject* o) const { return o && o->activeInScene(); }
    std::string header() const { return manager->headerText->text; }
    static std::string text(const platform::TextLabel* t) { return t ? t->text : "<none>"; }
    const std::vector<platform::RecordingAnalytics::Event>& events() const {
        return world.analytics->events;
    }
    // Opens a family and picks one of its doors.
    void pick(const std::string& family, const std::string& model) {
        press(family);
        press(model);
    }
    // From the wall colour step to the step of the given row; the door step picks Casement 2
    // unless a door is chosen already.
    void forwardTo(int row) {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromTrimPanel",
            "_forwardFromMeshPanel",   "_forwardFromBarPanel"};
        for (int r = 0; r < row; ++r) {
            if (r == 1 && flags()._noWindowSelected)
                pick("onCasementWindowClicked", "oncasement2Clicked");
            press(forwards[r]);
        }
    }

    std::shared_ptr<platform::RecordingPermissions> permissions =
        std::make_shared<platform::RecordingPermissions>();
    testing_support::TestWorld world;
    talvero::stepsManagerDoor* manager = nullptr;
};

} // namespace balcony_door_testing
