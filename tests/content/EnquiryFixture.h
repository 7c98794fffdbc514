#pragma once

#include "content/EnquiryScenes.h"
#include "peer/LoopbackPeer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"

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
        platform::io::Settings s;
        s.base_url = peer.baseUrl();
        s.service_credentials = "dummy-user:dummy-pass";
        s.content_api_key = "c0ntentkey0c0ntentkey0c0ntentkey0c0ntent";
        s.catalogue_api_key = "cata1oguekeycata1oguekeycata1oguekeycata";
        services::ServiceSettings::set(s);
        services::installWebServices(*world);
        services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
        registerEnquiryScenes(world->sceneRegistry());
        for (const char* name : {"Menu 1", "Live_MenuSel 1", "Live_MenuSel_AL", "Live_MenuSelDoor",
                                 "Live_MenuSelDoor_AL", "Demo-FullVideoView", "ProductVideos"})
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
    void type(const std::string& path, const std::string& value) {
        tap(path);
        auto* field = object(path).getComponent<platform::InputField>();
        ASSERT_NE(field, nullptr) << path;
        field->setText("");
        field->typeCharacters(value);
        world.step();
    }
    // Opens a dropdown and presses the row with this text.
    void choose(const std::string& path, const std::string& option) {
        tap(path);
        auto* dd = object(path).getComponent<platform::Dropdown>();
        ASSERT_NE(dd, nullptr) << path;
        int index = -1;
        for (size_t i = 0; i < dd->options.size(); ++i)
            if (dd->options[i].text == option)
                index = int(i);
        ASSERT_GE(index, 0) << option;
        auto* row = dd->listObject()
                        ? dd->listObject()->findDescendant("Item " + std::to_string(index))
                        : nullptr;
        ASSERT_NE(row, nullptr) << option;
        row->getComponent<platform::Button>()->click();
        world.step();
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
    // Until no request is in flight and its reply was handled.
    void settle() {
        world.runUntil([&] { return !world->outsideWorkPending(); }, 600);
        world.step(3);
    }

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
