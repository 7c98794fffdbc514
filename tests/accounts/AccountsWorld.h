/*
 * Sets up the surroundings the account tests run in: a started loopback peer, settings pointing at
 * its address, a double for social sign-in, and a registry holding the account scenes. A test
 * calls openScreen first, which loads the login scene and fills um, then acts through tap, type
 * and chooseDialCode. Replies arrive while the world is stepped, so a test calls settle or
 * waitForRequests before it reads labels or recorded requests.
 */
#pragma once

#include "accounts/AccountScenes.h"
#include "accounts/UserManager.h"
#include "peer/LoopbackPeer.h"
#include "platform/io/StoredPreferences.h"
#include "platform/ui/Builder.h"
#include "platform/ui/UiSystem.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "support/DummySettings.h"
#include "support/SocialSignInDouble.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace talvero::test {

// The account screen on the simulated clock, its requests going to the loopback peer, with
// stand-in scenes for where a login leads.
class AccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        useBaseUrl(peer.baseUrl());
        social = std::make_shared<testing_support::SocialSignInDouble>();
        world->services().set<platform::SocialSignIn>(social);
        services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
        registerAccountScenes(world->sceneRegistry());
        for (const char* name : {"Menu 1", "Live_MenuSel 1", "Live_MenuSelDoor", "MyProfile"})
            world->sceneRegistry().add(name, [name](platform::Engine& e) {
                // name is captured by value because the loop variable is gone by the time a scene
                // is built; the pointer stays valid since it refers to a string literal.
                e.createObject(std::string("stand-in ") + name);
            });
    }
    void TearDown() override { social->join(); }

    static void useBaseUrl(const std::string& url) { testing_support::useDummySettings(url); }

    void openScreen() {
        ASSERT_TRUE(world->loadSceneNow("Login-SignUp4"));
        world.step(2);
        um = world->findComponent<UserManager>(true);
        ASSERT_NE(um, nullptr);
    }

    platform::SceneObject& object(const std::string& path) {
        auto* o = world->findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // The harness's actions, failing the test when a person could not do them.
    void tap(const std::string& path) { ASSERT_TRUE(testing_support::tap(world, path)); }
    void type(const std::string& path, const std::string& text) {
        ASSERT_TRUE(testing_support::type(world, path, text));
    }
    std::string text(const std::string& path) {
        auto* l = object(path).getComponent<platform::TextLabel>();
        return l ? l->plainText() : "";
    }
    bool shown(const std::string& path) { return object(path).activeInScene(); }

    // More than n requests also count as success, so a test that needs an exact number must
    // compare the size itself.
    bool waitForRequests(size_t n) {
        return world.runUntil([&] { return peer.requests().size() >= n; }, 600);
    }
    void settle() { testing_support::settle(world); }

    // Picks the dial-code entry with this shown text in a picker.
    void chooseDialCode(const std::string& picker, const std::string& shownText) {
        world.step(2);
        ASSERT_TRUE(testing_support::chooseText(world, picker + "/_countryDropdown", shownText));
        world.step();
    }

    // Members are destroyed in reverse order, so peer goes before world.
    testing_support::TestWorld world;
    peer::LoopbackPeer peer;
    std::shared_ptr<testing_support::SocialSignInDouble> social;
    UserManager* um = nullptr;
};

// Returns the first value under the name. The marker keeps a missing field apart from one sent
// empty, as the login form does with "name".
inline std::string formValue(const peer::RecordedRequest& q, const std::string& name) {
    for (auto& [k, v] : q.form)
        if (k == name)
            return v;
    return "<absent>";
}

} // namespace talvero::test
