/*
 * Checks the two side menus. The asking one remembers the chosen target, shows a popup and leaves
 * only on Yes; the one on the home menu leaves at once. The asking menu is tested on a small host
 * scene, where it also shows the stored user's name, address and picture. Pictures come from a
 * local peer that answers by path, so good, damaged, oversized and unanswered downloads can each
 * be asked for. Shared values are set to odd numbers before a menu item is pressed, which shows
 * which items write them.
 */
#include "ShellFixture.h"

#include "peer/LoopbackPeer.h"
#include "peer/TinyPng.h"
#include "platform/render/Png.h"
#include "platform/ui/Builder.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"
#include "shell/ShellScenes.h"
#include "shell/SidePanelMenu.h"
#include "support/CraftedPictures.h"
#include "support/ShortPictureTimeout.h"

namespace talvero::test {
namespace {

// A screen carrying the asking side menu, as the live-view customisers do.
constexpr const char* kHost = "SideMenuHost";

class SidePanelScriptTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine().sceneRegistry().add(kHost, [](platform::Engine& e) {
            auto& canvas = platform::ui::canvas(e);
            platform::ui::panel(canvas, "background", platform::Color::white());
            addSidePanelScript(canvas);
        });
    }
    // Loading the scene starts the script, which reads the stored user, so user_data has to be
    // written before this call.
    void openHost() {
        open(kHost);
        script = engine().findComponent<SidePanelScript>();
        ASSERT_NE(script, nullptr);
    }
    void openPanel() {
        tap("openSidePanel");
        ASSERT_TRUE(active("SidePanel"));
    }
    // Pressing an item only remembers the target and opens the popup. The full path keeps the tap
    // on the item inside the panel's scrolled list.
    void choose(const std::string& item) {
        tap("SidePanel/items/Viewport/Content/" + item);
        ASSERT_TRUE(active("_ExitPopup"));
    }
    std::string shown(const char* label) {
        return find(label)->getComponent<platform::TextLabel>()->text;
    }
    SidePanelScript* script = nullptr;
};

TEST_F(SidePanelScriptTest, AboutNoTriviaYesOpensTrivia) {
    // The flag is static and outlives the scene, so the script has to clear it when it starts.
    SidePanelScript::isCloseClicked = true; // left over from an earlier leave
    openHost();
    EXPECT_FALSE(SidePanelScript::isCloseClicked);
    EXPECT_FALSE(active("_ExitPopup"));
    openPanel();
    choose("onSidePanelAboutClicked");
    EXPECT_TRUE(script->_talveroabout);
    tap("onNoClicked");
    EXPECT_FALSE(active("_ExitPopup"));
    EXPECT_TRUE(script->_talveroabout); // No keeps the remembered target
    EXPECT_FALSE(SidePanelScript::isCloseClicked);
    choose("onSidePanelTriviaClicked");
    // A new choice replaces the remembered one. If both stayed set, Yes could leave for the
    // earlier target.
    EXPECT_FALSE(script->_talveroabout);
    EXPECT_TRUE(script->_trivia);
    tap("onYesClicked");
    EXPECT_EQ(scene(), "Trivia");
    EXPECT_TRUE(SidePanelScript::isCloseClicked);
}

// For productType, 9 means the item leaves the preset value alone; only the window and door items
// change it.
struct LeaveCase {
    const char* item;
    const char* expected;
    int productType;
};

class SidePanelLeaveTest : public SidePanelScriptTest,
                           public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SidePanelLeaveTest, YesLeavesForTheRememberedTarget) {
    Constant::Constants::product_type = 9;
    // No item writes this one, not even the item that opens LocateUs.
    Constant::Constants::location_type = 3;
    openHost();
    openPanel();
    choose(GetParam().item);
    tap("onYesClicked");
    EXPECT_EQ(scene(), GetParam().expected);
    EXPECT_EQ(Constant::Constants::product_type, GetParam().productType);
    EXPECT_EQ(Constant::Constants::location_type, 3);
    EXPECT_TRUE(SidePanelScript::isCloseClicked);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SidePanelLeaveTest,
    ::testing::Values(LeaveCase{"onSidePanelAboutClicked", "AboutTalvero", 9},
                      LeaveCase{"onSidePanelWindowClicked", "WindowListing", 1},
                      LeaveCase{"onSidePanelDoorClicked", "DoorListing", 2},
                      LeaveCase{"onSidePanelLocateUsClicked", "LocateUs", 9},
                      LeaveCase{"onSidePanelProvideVidClicked", "ProductVideos", 9},
                      LeaveCase{"onSidePanelSiteReadyClicked", "SiteReadiness", 9},
                      LeaveCase{"onSidePanelContactUsClicked", "ContactUs", 9},
                      LeaveCase{"onSidePanelPrivacyClicked", "PrivacyPolicy", 9},
                      LeaveCase{"onSidePanelTermsClicked", "Terms", 9},
                      LeaveCase{"onEditProfileClicked", "MyProfile", 9}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(SidePanelScriptTest, YesWithoutATargetStaysAndKeepsTheCameraFlagClear) {
    openHost();
    // Opening the popup by hand gives the script no target, which pressing an item can't do.
    find("_ExitPopup")->setActive(true); // shown without any item pressed
    tap("onYesClicked");
    world->step();
    EXPECT_EQ(scene(), kHost);
    // The flag is set only when the scene is really left, so a Yes that leads nowhere must not set
    // it.
    EXPECT_FALSE(SidePanelScript::isCloseClicked);
    EXPECT_FALSE(active("_ExitPopup"));
}

TEST_F(SidePanelScriptTest, SocialButtonsOpenTheirLinks) {
    openHost();
    openPanel();
    for (const auto& link : socialLinks())
        tap(platform::ui::argumentName("OpenSocialLink", link.name));
    // Stops the test on a wrong count, since the loop below uses the same index for both lists.
    ASSERT_EQ(world->app->openedUrls.size(), socialLinks().size());
    for (size_t i = 0; i < socialLinks().size(); ++i)
        EXPECT_EQ(world->app->openedUrls[i], socialLinks()[i].url);
    EXPECT_EQ(scene(), kHost);
}

TEST_F(SidePanelScriptTest, WithoutAUserTheSceneTextsStay) {
    // Not valid JSON, so no user can be read from it and the texts placed by the scene must
    // remain.
    world->prefs->setString("user_data", "not a login record");
    openHost();
    EXPECT_EQ(shown("userName"), "Guest");
    EXPECT_EQ(shown("userEmail"), "");
    EXPECT_EQ(find("profilePic")->getComponent<platform::PictureView>()->texture, nullptr);
}

class SidePanelPictureTest : public SidePanelScriptTest {
protected:
    void SetUp() override {
        SidePanelScriptTest::SetUp();
        // Answers by the end of the path and captures nothing, so each reply depends on the
        // request alone. Paths without a rule, such as /pics/gone.png, get a 404.
        peer.setHandler([](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
            auto asText = [](const std::vector<uint8_t>& b) {
                return std::string(b.begin(), b.end());
            };
            // Not square on purpose: 6 x 4 lets the test notice swapped width and height.
            if (r.path.ends_with("/me.png"))
                return peer::Reply::bytes(peer::solidPng(6, 4, 200, 30, 30), "image/png");
            if (r.path.ends_with("/broken.png"))
                return peer::Reply::bytes("not a picture", "image/png");
            if (r.path.ends_with("/never.png"))
                return peer::Reply::silent();
            if (r.path.ends_with("/large.png"))
                return peer::Reply::bytes(
                    asText(platform::render::encodePng(platform::render::RgbImage(1800, 1200))),
                    "image/png");
            if (r.path.ends_with("/overfull.jpg"))
                return peer::Reply::bytes(asText(testing_support::jpegWithOverfullHuffmanTable()),
                                          "image/jpeg");
            if (r.path.ends_with("/undefined.jpg"))
                return peer::Reply::bytes(asText(testing_support::jpegUsingAnUndefinedTable()),
                                          "image/jpeg");
            return peer::Reply::httpError(404);
        });
        ASSERT_TRUE(peer.start());
    }
    platform::PictureView* picture() {
        return find("profilePic")->getComponent<platform::PictureView>();
    }
    // Shortens the wait for a picture, so the request that is never answered can fail within the
    // one second a test runs.
    testing_support::ShortPictureTimeout pictureTimeout;
    // The member has the same name as its namespace. Names such as peer::Reply still resolve,
    // because lookup before :: ignores data members.
    peer::LoopbackPeer peer{""};
};

TEST_F(SidePanelPictureTest, ShowsTheStoredUserWithTheDownloadedPicture) {
    world->prefs->setString("user_data", storedUser(peer.baseUrl() + "/pics/me.png"));
    openHost();
    EXPECT_EQ(shown("userName"), "asha.k"); // user_name, not the display name
    EXPECT_EQ(shown("userEmail"), "asha@example.com");
    // The download finishes some frames after the scene opens, so the test waits for the texture,
    // for at most 300 frames.
    ASSERT_TRUE(world->runUntil([&] { return picture()->texture != nullptr; }, 300));
    EXPECT_EQ(picture()->texture->width(), 6);
    EXPECT_EQ(picture()->texture->height(), 4);
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].path, "/pics/me.png");
}

// Each case fails at a different point: the status code, the file format, the missing answer or
// the tables inside a JPEG.
struct BadPicture {
    const char* label;
    const char* path; // after the peer's address
};

class SidePanelBadPictureTest : public SidePanelPictureTest,
                                public ::testing::WithParamInterface<BadPicture> {};

TEST_P(SidePanelBadPictureTest, LogsAndKeepsTheScenePicture) {
    world->prefs->setString("user_data", storedUser(peer.baseUrl() + GetParam().path));
    openHost();
    world->runFor(1.0);
    EXPECT_EQ(picture()->texture, nullptr);
    // The failure has to leave a trace in the log as well as keeping the scene's own picture.
    EXPECT_TRUE(world->log.contains("error "));
    EXPECT_EQ(shown("userName"), "asha.k"); // the menu still works
    openPanel();
}

INSTANTIATE_TEST_SUITE_P(Pictures, SidePanelBadPictureTest,
                         ::testing::Values(BadPicture{"missing", "/pics/gone.png"},
                                           BadPicture{"notAPicture", "/pics/broken.png"},
                                           BadPicture{"neverSent", "/pics/never.png"},
                                           BadPicture{"overfullJpegTable", "/pics/overfull.jpg"},
                                           BadPicture{"undefinedJpegTable", "/pics/undefined.jpg"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SidePanelPictureTest, ALargePictureIsKeptAtTheSizeItIsShown) {
    world->prefs->setString("user_data", storedUser(peer.baseUrl() + "/pics/large.png"));
    openHost();
    ASSERT_TRUE(world->runUntil([&] { return picture()->texture != nullptr; }, 300));
    // This local hides the shown() helper for the rest of the test.
    const auto shown = picture()->screenRect();
    ASSERT_FALSE(shown.empty());
    const auto& t = *picture()->texture;
    // Just enough to cover the view, in the picture's own 3:2 shape.
    EXPECT_LT(t.width(), 1800);
    // The height must reach the view's own height, and also be large enough that 1.5 times it
    // reaches the view's width. For a 240 x 240 view that is max(160, 240) = 240, which gives a
    // picture of 360 x 240.
    EXPECT_EQ(t.height(), int(std::ceil(std::max(shown.w / 1.5f, shown.h))));
    // Both sides are whole pixels, so the ratio can be slightly off 3:2.
    EXPECT_NEAR(float(t.width()) / float(t.height()), 1.5f, 0.02f);
}

TEST_F(SidePanelPictureTest, LocalFileAddressesAreNeverRead) {
    // A stored record may hold any address, and one that names a local file must end in a logged
    // error with no picture shown.
    world->prefs->setString("user_data", storedUser("file:///etc/hostname"));
    openHost();
    world->runFor(0.5);
    EXPECT_EQ(picture()->texture, nullptr);
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_TRUE(world->log.contains("error "));
}

// Much like the table for the asking menu, but onEditProfileClicked leads to EditProfile here and
// to MyProfile there.
struct MenuCase {
    const char* item;
    const char* expected;
    int productType;
};

class SidePanelMenuTest : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SidePanelMenuTest, ItemLeavesAtOnce) {
    Constant::Constants::product_type = 9;
    Constant::Constants::location_type = 2;
    open("Menu 1");
    // The true also finds components on inactive objects; the menu's panel is still closed at this
    // point.
    auto* menu = engine().findComponent<SidePanelMenu>(true);
    ASSERT_NE(menu, nullptr);
    // Every item is bound; reach those below the fold through their handlers' buttons.
    auto* button = find(std::string("SidePanelMenu/items/Viewport/Content/") + GetParam().item);
    ASSERT_NE(button, nullptr);
    tap("onAboutClicked");
    world->runFor(0.5);
    // Clicks the button directly, because an item further down the list would have to be scrolled
    // into view before it could be tapped.
    button->getComponent<platform::Button>()->click();
    world->step();
    EXPECT_EQ(scene(), GetParam().expected);
    EXPECT_EQ(Constant::Constants::product_type, GetParam().productType);
    EXPECT_EQ(Constant::Constants::location_type, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SidePanelMenuTest,
    ::testing::Values(MenuCase{"onSidePanelAboutClicked", "AboutTalvero", 9},
                      MenuCase{"onSidePanelWindowClicked", "WindowListing", 1},
                      MenuCase{"onSidePanelDoorClicked", "DoorListing", 2},
                      MenuCase{"onSidePanelLocateUsClicked", "LocateUs", 9},
                      MenuCase{"onSidePanelProvideVidClicked", "ProductVideos", 9},
                      MenuCase{"onSidePanelSiteReadyClicked", "SiteReadiness", 9},
                      MenuCase{"onSidePanelTriviaClicked", "Trivia", 9},
                      MenuCase{"onSidePanelContactUsClicked", "ContactUs", 9},
                      MenuCase{"onSidePanelPrivacyClicked", "PrivacyPolicy", 9},
                      MenuCase{"onSidePanelTermsClicked", "Terms", 9},
                      MenuCase{"onEditProfileClicked", "EditProfile", 9},
                      MenuCase{"onSavedDesigns", "SavedDesigns", 9},
                      MenuCase{"onUpvc", "WhatisUPVC", 9}, MenuCase{"onUpvcBen", "UpvcBenifits", 9},
                      MenuCase{"onInnovation", "Innovation", 9},
                      MenuCase{"onAwards", "AwardsAccredation", 9},
                      MenuCase{"onGreenwindows", "GreenWindow", 9},
                      MenuCase{"onService", "serviceinfra", 9}),
    [](const auto& info) { return std::string(info.param.item); });

} // namespace
} // namespace talvero::test
