#pragma once

#include "content/ContentScenes.h"
#include "peer/LoopbackPeer.h"
#include "peer/TinyPng.h"
#include "platform/io/Settings.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

namespace talvero::test {

inline constexpr const char* kContentKey = "c0ntentkey0c0ntentkey0c0ntentkey0c0ntent";
inline constexpr const char* kCatalogueKey = "cata1oguekeycata1oguekeycata1oguekeycata";

// The information screens on the simulated clock, their requests going to the loopback peer,
// with stand-ins for the scenes they lead to. Pictures are served under /files/.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.start());
        platform::io::Settings s;
        s.base_url = peer.baseUrl();
        s.service_credentials = "dummy-user:dummy-pass";
        s.content_api_key = kContentKey;
        s.catalogue_api_key = kCatalogueKey;
        services::ServiceSettings::set(s);
        Constant::Constants::base_url = s.base_url;
        host = "http://127.0.0.1:" + std::to_string(peer.port());
        peer.setHandler([](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
            if (r.path == "/files/missing.png")
                return peer::Reply::httpError(404);
            if (r.path.rfind("/files/slow", 0) == 0)
                return peer::Reply::bytes(peer::solidPng(30, 10, 0, 0, 200), "image/png")
                    .after(400);
            if (r.path.rfind("/files/", 0) == 0)
                return peer::Reply::bytes(peer::solidPng(40, 20, 200, 10, 10), "image/png");
            return std::nullopt;
        });
        services::installWebServices(*world);
        services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
        registerContentScenes(world->sceneRegistry());
        for (const char* name :
             {"Menu 1", "Menu", "Login-SignUp4", "Live_MenuSel 1", "Live_MenuSelDoor",
              "WindowVisualisation", "DealerNetwork", "ContactForm", "Vids"})
            if (!world->sceneRegistry().contains(name))
                world->sceneRegistry().add(name, [name](platform::Engine& e) {
                    e.createObject(std::string("stand-in ") + name);
                });
    }

    void open(const std::string& scene) {
        ASSERT_TRUE(world->loadSceneNow(scene)) << scene;
        world.step();
    }
    std::string scene() { return world->sceneName(); }

    platform::SceneObject* object(const std::string& path) {
        return world->findIncludingInactive(path);
    }
    // What the first label on the object or below it says.
    std::string text(const std::string& path) {
        auto* o = object(path);
        if (!o)
            return "<none>";
        auto* l = o->findInChildren<platform::TextLabel>(true);
        return l ? l->plainText() : "<no label>";
    }
    bool shown(const std::string& path) {
        auto* o = object(path);
        return o && o->activeInScene();
    }
    float height(const std::string& path) {
        auto* o = object(path);
        auto* r = o ? o->getComponent<platform::RectArea>() : nullptr;
        return r ? r->size().y : -1;
    }
    std::shared_ptr<platform::Texture> picture(const std::string& path) {
        auto* o = object(path);
        auto* p = o ? o->findInChildren<platform::PictureView>(true) : nullptr;
        return p ? p->texture : nullptr;
    }

    // Presses a control as a finger does; fails when a user could not press it.
    void tap(const std::string& path) {
        auto* o = object(path);
        ASSERT_NE(o, nullptr) << path;
        auto check = platform::ui::checkTap(*world, *o);
        ASSERT_EQ(check.problem, platform::ui::TapProblem::None)
            << path << ": " << platform::ui::describe(check.problem) << " by "
            << (check.coveredBy ? check.coveredBy->name() : "-");
        world->input().touchDown(0, check.point);
        world.step();
        world->input().touchUp(0, check.point);
        world.step();
    }
    void pressBack() {
        world->input().pressKey("back");
        world.step();
        world->input().releaseKey("back");
    }

    // Until no request or download is in flight and the replies were handled.
    void settle() {
        world.runUntil([&] { return !world->outsideWorkPending(); }, 600);
        world.step(3);
    }
    size_t requests(const std::string& path) {
        size_t n = 0;
        for (auto& r : peer.requests())
            n += r.path == peer.prefix() + path;
        return n;
    }
    std::optional<peer::RecordedRequest> last(const std::string& path) {
        std::optional<peer::RecordedRequest> found;
        for (auto& r : peer.requests())
            if (r.path == peer.prefix() + path)
                found = r;
        return found;
    }
    void reply(const std::string& path, peer::Reply r) { peer.setReply(path, std::move(r)); }

    // The request of a screen as the service must see it: a form POST of these fields,
    // "Authorization" then "X-API-KEY", nothing chunked.
    void expectRequest(const std::string& path, const peer::Pairs& form, const std::string& key) {
        auto q = last(path);
        ASSERT_TRUE(q) << path;
        EXPECT_EQ(q->method, "POST");
        EXPECT_EQ(q->form, form);
        EXPECT_FALSE(q->chunked);
        EXPECT_EQ(q->header("Authorization"), "Basic ZHVtbXktdXNlcjpkdW1teS1wYXNz");
        EXPECT_EQ(q->header("X-API-KEY"), key);
        auto names = q->headerNames();
        auto at = [&](const char* n) {
            return std::find(names.begin(), names.end(), n) - names.begin();
        };
        EXPECT_LT(at("Authorization"), at("X-API-KEY"));
        if (form.empty()) {
            EXPECT_TRUE(q->body.empty()) << q->body;
        }
    }

    testing_support::TestWorld world;
    peer::LoopbackPeer peer;
    std::string host;
};

} // namespace talvero::test
