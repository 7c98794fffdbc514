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
#include "support/SocialSignInDouble.h"
#include "support/TestWorld.h"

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
        Constant::Constants::prefs = "Menu";
        social = std::make_shared<testing_support::SocialSignInDouble>();
        world->services().set<platform::SocialSignIn>(social);
        services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
        registerAccountScenes(world->sceneRegistry());
        for (const char* name : {"Menu 1", "Live_MenuSel 1", "Live_MenuSelDoor", "MyProfile"})
            world->sceneRegistry().add(name, [name](platform::Engine& e) {
                e.createObject(std::string("stand-in ") + name);
            });
    }
    void TearDown() override { social->join(); }

    static void useBaseUrl(const std::string& url) {
        platform::io::Settings s;
        s.base_url = url;
        s.service_credentials = "dummy-user:dummy-pass";
        s.content_api_key = "c0ntentkey0c0ntentkey0c0ntentkey0c0ntent";
        s.catalogue_api_key = "cata1oguekeycata1oguekeycata1oguekeycata";
        s.google_web_client_id = "dummy-client.apps.example";
        services::ServiceSettings::set(s);
    }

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

    // Presses a control as a finger does; fails when a user could not press it.
    void tap(const std::string& path) {
        auto& o = object(path);
        auto check = platform::ui::checkTap(*world, o);
        ASSERT_EQ(check.problem, platform::ui::TapProblem::None)
            << path << ": " << platform::ui::describe(check.problem) << " by "
            << (check.coveredBy ? check.coveredBy->name() : "-");
        world->input().touchDown(0, check.point);
        world.step();
        world->input().touchUp(0, check.point);
        world.step();
    }

    void type(const std::string& path, const std::string& text) {
        tap(path);
        auto* field = object(path).getComponent<platform::InputField>();
        ASSERT_NE(field, nullptr) << path;
        field->setText("");
        field->typeCharacters(text);
        world.step();
    }

    std::string text(const std::string& path) {
        auto* l = object(path).getComponent<platform::TextLabel>();
        return l ? l->plainText() : "";
    }
    bool shown(const std::string& path) { return object(path).activeInScene(); }

    bool waitForRequests(size_t n) {
        return world.runUntil([&] { return peer.requests().size() >= n; }, 600);
    }
    // Until no request is in flight and the reply was handled.
    void settle() {
        world.runUntil([&] { return !world->outsideWorkPending(); }, 600);
        world.step(3);
    }

    // Picks the dial-code entry with this shown text in a picker.
    void chooseDialCode(const std::string& picker, const std::string& shownText) {
        world.step(2);
        tap(picker + "/_countryDropdown");
        auto* dd = object(picker + "/_countryDropdown").getComponent<platform::Dropdown>();
        ASSERT_NE(dd, nullptr);
        int index = -1;
        for (size_t i = 0; i < dd->options.size(); ++i)
            if (dd->options[i].text == shownText)
                index = int(i);
        ASSERT_GE(index, 0) << shownText;
        auto* list = dd->listObject();
        ASSERT_NE(list, nullptr);
        auto* row = list->findDescendant("Item " + std::to_string(index));
        ASSERT_NE(row, nullptr);
        // The list scrolls; a chosen row is pressed through its button as a finger would.
        row->getComponent<platform::Button>()->click();
        world.step(2);
    }

    testing_support::TestWorld world;
    peer::LoopbackPeer peer;
    std::shared_ptr<testing_support::SocialSignInDouble> social;
    UserManager* um = nullptr;
};

inline std::string formValue(const peer::RecordedRequest& q, const std::string& name) {
    for (auto& [k, v] : q.form)
        if (k == name)
            return v;
    return "<absent>";
}

} // namespace talvero::test
