#pragma once

#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "peer/LoopbackPeer.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/DesktopDevices.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/Files.h"
#include "platform/render/Png.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "shell/onBoarding.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/UploadChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// The app signed in against the loopback peer, the desktop camera reading FFmpeg's test pattern
// and a share sheet that records: where the runner scripts of the live customisers run.
class LiveScript : public ::testing::Test {
protected:
    static constexpr const char* kSignedIn =
        R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";

    void SetUp() override {
        ASSERT_TRUE(peer.start());
        useDummySettings(peer.baseUrl());
        talvero::services::installWebServices(*world);
        platform::installDesktopDevices(*world, folder.path());
        world->services().set<platform::CameraDevices>(std::make_shared<platform::DesktopCameras>(
            *world, "lavfi:testsrc2=size=1080x1920:rate=30"));
        world->services().set<platform::ShareSheet>(share);
        talvero::app::registerAllScenes(world->sceneRegistry());
        world.prefs->setString(talvero::services::userDataKey, kSignedIn);
        world.prefs->setInt(talvero::onBoarding::kHasPlayedKey, 1);
    }
    // A photo of one flat colour.
    std::string photo(const char* name, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> px(64 * 64 * 3, 0);
        for (size_t i = 0; i < px.size(); i += 3) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
        }
        const auto png = platform::render::encodePng(px.data(), 64, 64, 3);
        const std::string path = folder.file(name);
        EXPECT_TRUE(platform::files::writeAll(path, std::string(png.begin(), png.end())));
        return path;
    }
    // Runs the script, then lets the upload it started reach the peer.
    int run(const std::string& script) {
        std::ostringstream out, err;
        const int code = talvero::app::runScriptText(*world, script, out, err);
        EXPECT_EQ(code, 0) << err.str();
        world.runUntil([&] { return !peer.requests().empty() && !world->outsideWorkPending(); },
                       1200);
        return code;
    }
    void expectDesignUpload(const std::string& category, const std::string& name,
                            const std::string& record) {
        testing_support::expectDesignUpload(peer.requests(), category, name, record);
    }

    talvero::peer::LoopbackPeer peer;
    TempFolder folder;
    TestWorld world;
    std::shared_ptr<RecordingShareSheet> share = std::make_shared<RecordingShareSheet>();
};

} // namespace testing_support
