#pragma once

#include "app/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/render/SceneFade.h"
#include "platform/ui/UiSystem.h"
#include "services/Constants.h"
#include "shell/CanvasGroupFader.h"
#include "shell/SidePanelScript.h"
#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace talvero::test {

// A stored login record as the service returns it.
inline std::string storedUser(const std::string& picture = "") {
    return R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"7",)"
           R"("user_name":"asha.k","name":"Asha K","user_email":"asha@example.com",)"
           R"("user_phone":"9000000000","file_path":")" +
           picture + R"(","windows":[],"doors":[]}})";
}

// Every app scene registered (the process-wide values are reset before each test).
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<testing_support::TestWorld>();
        app::registerAllScenes(world->engine->sceneRegistry());
    }

    platform::Engine& engine() { return *world->engine; }
    const std::string& scene() { return engine().sceneName(); }
    platform::SceneObject* find(const std::string& path) {
        return engine().findIncludingInactive(path);
    }
    bool active(const std::string& path) {
        auto* o = find(path);
        return o && o->activeInScene();
    }
    void signIn() { world->prefs->setString("user_data", storedUser()); }

    // The harness's tap, failing the test when a person could not tap the control.
    void tap(const std::string& path) { ASSERT_TRUE(testing_support::tap(*world, path)); }
    bool tappable(const std::string& path) { return testing_support::tappable(*world, path); }
    bool runUntilScene(const std::string& name, int maxFrames = 600) {
        return world->runUntil([&] { return scene() == name; }, maxFrames);
    }
    // Loads a scene and lets its objects start.
    void open(const std::string& name) {
        ASSERT_TRUE(engine().loadSceneNow(name));
        world->step();
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

} // namespace talvero::test
