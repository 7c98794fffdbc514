#include "customise/room_window/RoomWindowWorld.h"

#include "peer/LoopbackPeer.h"
#include "pictures/FrameCapture.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

namespace {

using room_window_testing::RoomWindowWorld;

// The uPVC room window's final screen saves through the shared saver to the loopback peer.
class stepsManagerSave : public ::testing::Test {
protected:
    void SetUp() override {
        // The peer has to be running before its base URL is read for the settings; a failure here
        // also skips the test body.
        ASSERT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        plugin = std::make_shared<testing_support::RecordingPicturePlugin>(*w.world, folder.path());
        w.world->services().set<platform::PicturePlugin>(plugin);
        w.world->services().set<platform::ShareSheet>(share);
        // The saver's user_id header is expected to come from this stored record, hence the 7
        // checked below.
        w.world.prefs->setString(
            talvero::services::userDataKey,
            R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"7"}})");
    }

    // Declared first and therefore destroyed last, so the folder outlives the world and the plugin
    // that use its path.
    testing_support::TempFolder folder;
    RoomWindowWorld w;
    talvero::peer::LoopbackPeer peer;
    std::shared_ptr<testing_support::RecordingPicturePlugin> plugin;
    std::shared_ptr<testing_support::RecordingShareSheet> share =
        std::make_shared<testing_support::RecordingShareSheet>();
};

TEST_F(stepsManagerSave, ABedroomCasementInWalnutIsSavedWithTheDefaultsItShows) {
    w.forwardTo(2);
    w.press("onWalnutClicked");
    // Six presses without a choice lead from the texture step to the final screen, so each step
    // after the finish contributes its default.
    for (const char* forward :
         {"_forwardFromTextureSelPanel", "_forwardFromHandlePanel", "_forwardFromGlassPanel",
          "_forwardFromTrimPanel", "_forwardFromMeshPanel", "_forwardFromBarPanel"})
        w.press(forward);
    ASSERT_EQ(w.header(), "Customization Successful");
    w.world.runFor(1.0); // the final card slides up
    w.press("onSaveClicked");
    ASSERT_TRUE(w.shown("savePanelPopUp"));
    ASSERT_TRUE(testing_support::type(w.world, "customisedWindowNameInput", "Bedroom"));
    w.press("onSavePanelPopupClicked");
    // The request arrives while the world is running, so it is stepped until the peer has one; the
    // second argument bounds the wait.
    ASSERT_TRUE(w.world.runUntil([&] { return !peer.requests().empty(); }, 1200));
    auto q = peer.requests()[0];
    EXPECT_EQ(q.header("category_type"), "0");
    EXPECT_EQ(q.header("user_id"), "7");
    EXPECT_EQ(q.header("file_name"), "Bedroom");
    // Compared as one string, so key order and spacing count too. The handle is the saved form
    // OFFSET, not the Offset shown on screen.
    EXPECT_EQ(q.header("customised_data"),
              R"({"environment":"BEDROOM","window":"Casement2","texture":"Walnut",)"
              R"("handle":"OFFSET","trims":"None","glass":"Single","mesh":"Name","bars":"Name"})");
    ASSERT_EQ(q.parts.size(), 1u);
    EXPECT_EQ(q.parts[0].name, "userfile");
    ASSERT_FALSE(plugin->scanned.empty());
    EXPECT_EQ(q.parts[0].fileName, plugin->scanned[0]);

    w.press("onShareClicked");
    ASSERT_EQ(share->shares.size(), 1u);
    // The last scanned picture is taken rather than the first, which holds whether sharing reuses
    // the saved picture or scans a new one.
    EXPECT_EQ(share->shares[0].path, plugin->scanned.back());
}

} // namespace
