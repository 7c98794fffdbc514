#pragma once

#include "content/EnquiryScenes.h"
#include "peer/LoopbackPeer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "shell/Statics_NonDestructables.h"
#include "support/DummySettings.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talvero::test {

// An information screen on the simulated clock, its requests going to the loopback peer, with
// stand-ins for the scenes it leads to.
class EnquiryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        services::installWebServices(*world);
        services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
        registerEnquiryScenes(world->sceneRegistry());
        for (const char* name : {"Menu 1", "Live_MenuSel 1", "Live_MenuSel_AL", "Live_MenuSelDoor",
                                 "Live_MenuSelDoor_AL"})
            if (!world->sceneRegistry().contains(name))
                world->sceneRegistry().add(name, [name](platform::Engine& e) {
                    e.createObject(std::string("stand-in ") + name);
                });
    }

    void open(const std::string& scene) {
        ASSERT_TRUE(world->loadSceneNow(scene));
        world.step(3);
    }
    std::string scene() { return world->sceneName(); }
    Statics_NonDestructables& flags() {
        auto* s = Statics_NonDestructables::inst.get();
        EXPECT_NE(s, nullptr);
        return *s;
    }

    platform::SceneObject& object(const std::string& path) {
        auto* o = world->findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool exists(const std::string& path) { return world->find(path) != nullptr; }
    bool shown(const std::string& path) {
        auto* o = world->findIncludingInactive(path);
        return o && o->activeInScene();
    }
    std::string text(const std::string& path) {
        auto* o = world->findIncludingInactive(path);
        if (!o)
            return "<none>";
        if (auto* f = o->getComponent<platform::InputField>())
            return f->text();
        auto* l = o->findInChildren<platform::TextLabel>(true);
        return l ? l->text : "<no label>";
    }

    // The harness's actions, failing the test when a person could not do them.
    void tap(const std::string& path) { ASSERT_TRUE(testing_support::tap(world, path)); }
    void type(const std::string& path, const std::string& value) {
        ASSERT_TRUE(testing_support::type(world, path, value));
    }
    void choose(const std::string& path, const std::string& option) {
        ASSERT_TRUE(testing_support::chooseText(world, path, option));
    }
    std::vector<std::string> options(const std::string& path) {
        std::vector<std::string> out;
        if (auto* dd = object(path).getComponent<platform::Dropdown>())
            for (auto& o : dd->options)
                out.push_back(o.text);
        return out;
    }

    std::vector<peer::RecordedRequest> requestsTo(const std::string& path) {
        std::vector<peer::RecordedRequest> out;
        for (auto& r : peer.requests())
            if (r.path == peer.prefix() + path)
                out.push_back(r);
        return out;
    }
    bool waitForRequests(const std::string& path, size_t n) {
        return world.runUntil([&] { return requestsTo(path).size() >= n; }, 600);
    }
    void settle() { testing_support::settle(world); }

    testing_support::TestWorld world;
    peer::LoopbackPeer peer;
};

inline std::string formValue(const peer::RecordedRequest& q, const std::string& name) {
    for (auto& [k, v] : q.form)
        if (k == name)
            return v;
    return "<absent>";
}

} // namespace talvero::test
