/*
 * Drives the profile screens (MyProfile, EditProfile and SavedDesigns) as a user would, against a
 * web service on the loopback address, and checks what shows, what was requested and what is
 * stored. The shared fixture starts the service, builds a world with stub scenes for the places
 * the page can lead to, and stores a signed-in user. A test sets the service's replies first, then
 * loads the scene, taps objects by name and steps the world until a condition holds, because
 * replies arrive between frames. Parameterised suites repeat the same steps over failed replies,
 * faulty connections, picture types and navigation keys. Most checks read scene objects by name,
 * so renaming an object in a scene breaks them.
 */
#include "accounts/MyProfile.h"
#include "accounts/ProfileScenes.h"
#include "customise/common/navigation/SwitchToOtherWindowType.h"
#include "peer/Faults.h"
#include "peer/LoopbackPeer.h"
#include "peer/TinyPng.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/io/Files.h"
#include "platform/render/Png.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClipArea.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "shell/Statics_NonDestructables.h"
#include "support/CraftedPictures.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/ScreenChecks.h"
#include "support/ShortPictureTimeout.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using talvero::MyProfile;
using talvero::Statics_NonDestructables;
using testing_support::PrintTo;
using testing_support::tap;
using testing_support::tappable;
namespace peer = talvero::peer;

// The user record stored under "user_data" before a scene loads. Its name is "Ann" while
// profileReply() answers "Ann Lee", so a check on the name can tell the stored user from the one
// the service sent.
const char* kUser = R"({"status":true,"message":"ok","key":"","userdetail":{"user_id":"7",)"
                    R"("user_name":"ann","name":"Ann","user_email":"ann@example.com",)"
                    R"("user_phone":"9000000000","file_path":"","windows":[],"doors":[]}})";

// Shared ground for the suites below, which derive from it to add a parameter. A test sets its
// replies and preferences first and then calls open(), or loads another profile scene itself and
// sets profile when it needs it.
class ProfileTest : public ::testing::Test {
protected:
    // The service has to start first, because both the settings and host are built from its
    // address and port. The scenes and the stored user come last but still before a test loads a
    // scene.
    void SetUp() override {
        ASSERT_TRUE(service.start());
        testing_support::useDummySettings(service.baseUrl());
        // Picture addresses in the replies are built on this root, without the prefix that service
        // calls carry, so the handler can match them as plain "/files/..." paths.
        host = "http://127.0.0.1:" + std::to_string(service.port());
        // Answers the picture paths by name, so that a test picks a kind of failure through the
        // address it puts in the reply. Paths outside "/files/" get nullopt and are left to the
        // replies set with setReply.
        service.setHandler([this](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
            if (r.path == "/files/missing.png")
                return peer::Reply::httpError(404);
            if (r.path == "/files/never.png")
                return peer::Reply::silent();
            // Arrives 600 ms late and is 30 pixels wide, where the ordinary picture is 40 wide.
            // The width of a texture therefore tells which of the two ended up in a view.
            if (r.path == "/files/late.png")
                return peer::Reply::bytes(peer::solidPng(30, 30, 10, 200, 10), "image/png")
                    .after(600);
            if (r.path == "/files/text.png")
                return peer::Reply::bytes("not a picture", "image/png");
            auto asText = [](const std::vector<uint8_t>& b) {
                return std::string(b.begin(), b.end());
            };
            // 1800 by 1200 is a ratio of 1.5, which the test on large pictures uses to work out
            // the biggest size that may be kept.
            if (r.path == "/files/large.png")
                return peer::Reply::bytes(
                    asText(platform::render::encodePng(platform::render::RgbImage(1800, 1200))),
                    "image/png");
            if (r.path == "/files/overfull.jpg")
                return peer::Reply::bytes(asText(testing_support::jpegWithOverfullHuffmanTable()),
                                          "image/jpeg");
            if (r.path == "/files/undefined.jpg")
                return peer::Reply::bytes(asText(testing_support::jpegUsingAnUndefinedTable()),
                                          "image/jpeg");
            // Must stay below the named pictures, since this prefix matches them too and would
            // answer them with the ordinary picture. Any other name, such as w1.png or good.png,
            // gets a 40 by 20 image.
            if (r.path.rfind("/files/", 0) == 0)
                return peer::Reply::bytes(peer::solidPng(40, 20, 200, 10, 10), "image/png");
            return std::nullopt;
        });

        talvero::services::installWebServices(*world);
        // The limit for a reply to a form request. Replies delayed by 600 ms stay well inside it,
        // and the case that needs a time-out sets a shorter one before loading the scene.
        talvero::services::webServices().setFormTimeout(std::chrono::milliseconds(3000));
        // Takes the place of the device's camera and gallery. It records what the page asked for,
        // and a test then delivers the outcome itself through answer().
        plugin = std::make_shared<testing_support::RecordingPicturePlugin>(*world, folder.path());
        world->services().set<platform::PicturePlugin>(plugin);

        auto& statics = world->createObject("Statics_NonDestructables");
        // The object has to live through scene loads, because tests set its flags before the page
        // opens and read them after the page has gone to another scene.
        statics.setSurviveLoads();
        statics.addComponent<Statics_NonDestructables>();
        world.step();
        ASSERT_TRUE(Statics_NonDestructables::inst);
        auto* flags = Statics_NonDestructables::inst.get();
        // Starts each test from the same selection. The flags are reached through a static
        // pointer, and the back button and the shortcuts depend on them or change them.
        flags->_isUPVCCategory = flags->_isWindowSelected = flags->_isDoorSelected = false;

        auto& registry = world->sceneRegistry();
        talvero::registerProfileScenes(registry);
        // Empty scenes are enough here: the tests check sceneName() to see where the page went and
        // look at nothing inside. A new destination needs its name in this list before a test can
        // expect it.
        for (const char* name : {"Menu 1", "Login-SignUp4", "Live_MenuSel 1", "Live_MenuSel_AL",
                                 "Live_MenuSelDoor", "Live_MenuSelDoor_AL"})
            registry.add(name, [](platform::Engine&) {});
        world.prefs->setString("user_data", kUser);
    }

    // Sets a successful profile reply. The windows and doors arguments are JSON arrays already
    // written out, and picture goes between quotes as it stands, so the caller must pass text that
    // needs no escaping. It has to run before the scene loads, since the page asks for the profile
    // then.
    void profileReply(const std::string& windows, const std::string& doors,
                      const std::string& picture = "") {
        service.setReply("/services/user_profile",
                         peer::Reply::json(R"({"status":true,"userdetail":{"user_id":"7",)"
                                           R"("name":"Ann Lee","user_email":"ann@example.com",)"
                                           R"("file_path":")" +
                                           picture + R"(","windows":)" + windows + R"(,"doors":)" +
                                           doors + "}}"));
    }
    // One entry for a design list. The last character of the name becomes the day, so "W3" gives
    // "2024-03-03 10:00:00"; names must therefore end in a digit from 1 to 9. An empty file stands
    // for a design without a picture.
    std::string window(const std::string& name, const std::string& file) {
        return R"({"window_id":"1","file_name":")" + name + R"(","file_path":")" + file +
               R"(","created_on":"2024-03-0)" + name.back() + R"( 10:00:00"})";
    }

    // Loads the page and waits until the service has recorded the profile request, then steps on
    // so that the reply can reach the screen. Pictures may still be loading when it returns. It
    // cannot be used with a stopped service, where the count would stay at 0.
    void open() {
        ASSERT_TRUE(world->loadSceneNow("MyProfile"));
        profile = world->findComponent<MyProfile>(true);
        ASSERT_NE(profile, nullptr);
        ASSERT_TRUE(world.runUntil([&] { return requests("/services/user_profile") == 1; }));
        world.step(3);
    }
    // Counts the requests since the service started, so an expected 1 also proves that nothing was
    // sent again. The prefix is added here, which is why picture paths are counted directly from
    // service.requests() instead.
    size_t requests(const std::string& path) {
        size_t n = 0;
        for (auto& r : service.requests())
            n += r.path == service.prefix() + path;
        return n;
    }
    // Runs through the whole list and keeps overwriting the match, so the newest request for the
    // path remains. It is empty when there was none.
    std::optional<peer::RecordedRequest> last(const std::string& path) {
        std::optional<peer::RecordedRequest> found;
        for (auto& r : service.requests())
            if (r.path == service.prefix() + path)
                found = r;
        return found;
    }
    // Reads the first label at or below the named object, hidden ones included. The two marker
    // texts keep a missing object and an object without a label apart from a label that is empty,
    // which matters for checks that expect "".
    std::string text(const std::string& name) {
        auto* o = world->findIncludingInactive(name);
        if (!o)
            return "<none>";
        auto* l = o->findInChildren<platform::TextLabel>(true);
        return l ? l->text : "<no label>";
    }
    // True when the object and its parents are switched on. A name that does not exist also gives
    // false, so EXPECT_FALSE(active(...)) holds for hidden and for absent objects alike.
    bool active(const std::string& name) {
        auto* o = world->findIncludingInactive(name);
        return o && o->activeInScene();
    }
    // The range panel is judged by its canvas group and not by being active. Alpha must be exactly
    // 1, so a panel still fading in does not count as shown; tests let time run before asking.
    bool rangeShown() {
        auto* g = profile->_selectWindowType->getComponent<platform::CanvasGroup>();
        return g->alpha == 1.f && g->interactable;
    }
    // Closes the range panel without choosing a range, so that the buttons of the page can be
    // tapped again.
    void closeRange() {
        profile->_selectWindowType->getComponent<talvero::SwitchToOtherWindowType>()
            ->SwitchWindowTypeOnOff(false, 0);
        world.step(2);
    }
    // Steps the world until the condition holds and tells whether it did. testing_support::settle
    // is a different function, which takes the world and no condition, so calls to that one have
    // to be qualified.
    bool settle(const std::function<bool()>& c) { return world.runUntil(c, 300); }

    // Members are destroyed from the bottom up, so the world goes before the service and the
    // folder that its objects use. Keep world below both.
    testing_support::TempFolder folder;
    peer::LoopbackPeer service;
    std::string host;
    testing_support::TestWorld world;
    std::shared_ptr<testing_support::RecordingPicturePlugin> plugin;
    // Belongs to the loaded scene, not to the fixture. It is null until open() or the test itself
    // looks it up after loading.
    MyProfile* profile = nullptr;
};

// The reply lists W1, W2, W3 and the tiles run W3, W2, W1. Later tests rely on this: with n
// designs, tile i shows entry n - 1 - i of the reply.
TEST_F(ProfileTest, TilesComeInReverseReplyOrderWithCounts) {
    profileReply("[" + window("W1", host + "/files/w1.png") + "," +
                     window("W2", host + "/files/w2.png") + "," +
                     window("W3", host + "/files/w3.png") + "]",
                 R"([{"door_id":"4","file_name":"D1","file_path":")" + host +
                     R"(/files/d1.png","created_on":"2024-01-01 09:00:00"}])",
                 host + "/files/me.png");
    open();
    auto req = last("/services/user_profile");
    ASSERT_TRUE(req);
    // Compares the whole form, so an additional field would fail the test as well as a wrong
    // address. The address is the one from the stored user.
    EXPECT_EQ(req->form, (peer::Pairs{{"email", "ann@example.com"}}));
    EXPECT_FALSE(req->header("Authorization").empty());
    EXPECT_EQ(req->header("X-API-KEY"), "cata1oguekeycata1oguekeycata1oguekeycata");

    EXPECT_EQ(text("myWindowText"), "My Windows (3)");
    EXPECT_EQ(text("myDoorText"), "My Doors (1)");
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    EXPECT_EQ(text("emailText"), "ann@example.com");
    EXPECT_EQ(text("customizedWindowPanel 0/ProductText"), "W3");
    EXPECT_EQ(text("customizedWindowPanel 1/ProductText"), "W2");
    EXPECT_EQ(text("customizedWindowPanel 2/ProductText"), "W1");
    EXPECT_EQ(text("customizedWindowPanel 0/ProductCreateText"), "2024-03-03 10:00:00");
    EXPECT_EQ(text("customizedDoorPanel 0/ProductText"), "D1");
    EXPECT_FALSE(active("nonCustomizedWindowPanel"));
    EXPECT_FALSE(active("nonCustomizedDoorPanel"));
    ASSERT_EQ(profile->customizedWindowListing.size(), 3u);
    // The listing behind the tiles is kept in the order shown, not in the order of the reply.
    EXPECT_EQ(profile->customizedWindowListing[0].file_name, "W3");

    // Tile 2 is W1. Its wait ends on success and on failure alike, so the texture is checked
    // afterwards to prove that the picture arrived.
    ASSERT_TRUE(settle(
        [&] { return !active("customizedWindowPanel 2/ProductImage/Loading Round Wait (7)"); }));
    auto* tile = world->findIncludingInactive("customizedWindowPanel 2/ProductImage")
                     ->findInChildren<platform::PictureView>(true);
    ASSERT_TRUE(tile->texture);
    EXPECT_EQ(tile->texture->width(), 40);
    ASSERT_TRUE(settle([&] { return !active("_loaderView"); }));
    EXPECT_TRUE(profile->userProfilePic->texture);

    // The full view shows the tapped design.
    ASSERT_TRUE(tap(world, "customizedWindowPanel 1"));
    EXPECT_TRUE(active("_fullProductPanelView"));
    ASSERT_TRUE(settle([&] { return !active("_fullProductLoader"); }));
    EXPECT_TRUE(profile->_fullProductImageView->texture);
    // The picture is 40 by 20, and 40 / 20 gives 2.0.
    EXPECT_FLOAT_EQ(profile->fullViewAspectRatio, 2.0f);
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    EXPECT_FALSE(active("_fullProductPanelView"));
}

TEST_F(ProfileTest, NoDesignsShowTheEmptyPanelsAndKeepTheHeadings) {
    // The windows list is empty and the doors list is left out altogether. Both must count as no
    // designs and give the heading a "(0)", unlike a failed load, where the headings carry no
    // count.
    service.setReply("/services/user_profile",
                     peer::Reply::json(R"({"status":true,"userdetail":{"user_id":"7",)"
                                       R"("name":"Ann","user_email":"ann@example.com",)"
                                       R"("windows":[]}})"));
    open();
    EXPECT_TRUE(active("nonCustomizedWindowPanel"));
    EXPECT_TRUE(active("nonCustomizedDoorPanel"));
    EXPECT_EQ(text("myWindowText"), "My Windows (0)");
    EXPECT_EQ(text("myDoorText"), "My Doors (0)");
    EXPECT_FALSE(active("_loaderView"));
    EXPECT_TRUE(active("onEditProfileClicked"));
}

TEST_F(ProfileTest, LongNamesEmailsAndDesignNamesKeepToTheirPlaces) {
    // The name, the address and the design name are each far longer than usual. The reply is
    // written out because profileReply() has a fixed name and address.
    service.setReply(
        "/services/user_profile",
        peer::Reply::json(
            R"({"status":true,"userdetail":{"user_id":"7",)"
            R"("name":"Alexandra Konstantinopoulou-Vanderbilt Ramanathan",)"
            R"("user_email":"alexandra.konstantinopoulou.vanderbilt@example-company.co.uk",)"
            R"("windows":[{"window_id":"1","file_name":"My favourite bay window for the )"
            R"(living room final version","file_path":"","created_on":"2024-03-01 10:00:00"}],)"
            R"("doors":[]}})"));
    open();
    // Gives the layout a few frames to take in the new texts before they are measured.
    world.step(10);
    EXPECT_EQ(text("userNameInput"), "Alexandra Konstantinopoulou-Vanderbilt Ramanathan");
    EXPECT_TRUE(testing_support::textsFit(*world));
}

TEST_F(ProfileTest, PicturePopupButtonsStandApart) {
    profileReply("[]", "[]");
    open();
    ASSERT_TRUE(tap(world, "onChangeProfilePic"));
    world.step(2);
    ASSERT_TRUE(active("_popUp"));
    // Only the popup's own buttons are compared with each other, and the text check below is
    // limited to the popup in the same way.
    EXPECT_TRUE(testing_support::buttonsApart(*world, *profile->_popUp));
    EXPECT_TRUE(testing_support::textsFit(*world, profile->_popUp));
}

// One way for the profile request to fail. The defaults let a case give just a label and a reply;
// a timeoutMillis of 0 keeps the fixture's 3000 ms.
struct FailedProfileCase {
    const char* label;
    peer::Reply reply;
    bool serviceDown = false;
    int timeoutMillis = 0; // a shorter wait for the reply than the fixture's
};

class FailedProfileTest : public ProfileTest,
                          public ::testing::WithParamInterface<FailedProfileCase> {};

// The scene is loaded here and not through open(), which waits for a recorded request. With the
// service down none is recorded, and the first frames with the wait still on screen would be
// missed.
TEST_P(FailedProfileTest, SaysSoInsteadOfShowingNoDesigns) {
    const auto& c = GetParam();
    service.setReply("/services/user_profile", c.reply);
    if (c.timeoutMillis)
        talvero::services::webServices().setFormTimeout(std::chrono::milliseconds(c.timeoutMillis));
    if (c.serviceDown)
        service.stop();
    // The reply, the time-out and the stopped service must be in place by now, because loading the
    // scene sends the request.
    ASSERT_TRUE(world->loadSceneNow("MyProfile"));
    world.step();
    // The wait shows while the request is out, and ends with it.
    EXPECT_TRUE(active("_loaderView"));
    ASSERT_TRUE(settle([&] { return text("message") == MyProfile::kLoadFailedText; }));
    world.step(10);
    // The line above waits for the constant; this one pins the wording itself, so a change to the
    // constant's text has to be made here too.
    EXPECT_EQ(text("message"),
              "Your profile could not be loaded. Check your connection and open it again.");
    EXPECT_FALSE(active("_loaderView"));
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});
    // No count on the headings and no empty panel: a user whose designs could not be loaded must
    // not be told that there are none.
    EXPECT_EQ(text("myWindowText"), "My Windows");
    EXPECT_EQ(text("myDoorText"), "My Doors");
    EXPECT_FALSE(active("nonCustomizedWindowPanel"));
    // A failed request is not sent a second time. With the service stopped, nothing reaches it to
    // be recorded.
    EXPECT_EQ(requests("/services/user_profile"), c.serviceDown ? 0u : 1u);
    EXPECT_EQ(world->sceneName(), "MyProfile");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, FailedProfileTest,
    ::testing::Values(FailedProfileCase{"serverError", peer::Reply::httpError(500)},
                      FailedProfileCase{"refused", peer::Reply::json(R"({"status":false})")},
                      FailedProfileCase{"noUser", peer::Reply::json(R"({"status":true})")},
                      FailedProfileCase{"serviceDown", peer::Reply::success(), true},
                      FailedProfileCase{"slowerThanTheTimeout",
                                        peer::Reply::json(kUser).after(1500), false, 300}),
    testing_support::byLabel);

// The delay of 600 ms is below the 3000 ms limit, so this reply counts as good. Three frames after
// loading it is still out, which leaves time to see the wait.
TEST_F(ProfileTest, ASlowReplyShowsTheWaitThenTheProfile) {
    service.setReply("/services/user_profile",
                     peer::Reply::json(R"({"status":true,"userdetail":{"user_id":"7",)"
                                       R"("name":"Ann Lee","user_email":"ann@example.com",)"
                                       R"("windows":[],"doors":[]}})")
                         .after(600));
    ASSERT_TRUE(world->loadSceneNow("MyProfile"));
    world.step(3);
    // The list names the objects that show the text, so this also proves that the page has one
    // wait on screen and not several.
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."),
              std::vector<std::string>{"_loaderView"});
    ASSERT_TRUE(settle([&] { return text("userNameInput") == "Ann Lee"; }));
    world.step(3);
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});
    EXPECT_EQ(text("message"), "");
    EXPECT_TRUE(active("nonCustomizedWindowPanel"));
}

class FaultyProfileTest : public ProfileTest, public ::testing::WithParamInterface<peer::Fault> {};

// Whatever the service answers, the profile is asked for once and no wait is left on screen:
// the reply's designs show, or the screen says the profile could not be loaded.
TEST_P(FaultyProfileTest, EndsEveryWait) {
    service.setKeepAlive(GetParam().keepAlive);
    service.setReply("/services/user_profile", GetParam().reply);
    ASSERT_TRUE(world->loadSceneNow("MyProfile"));
    ASSERT_TRUE(settle([&] { return requests("/services/user_profile") == 1; }));
    // Goes on running after the request was recorded. A repeated request or a wait that stays on
    // screen would come to light in this time.
    testing_support::settle(world, 1200);
    world.step(5);
    EXPECT_EQ(requests("/services/user_profile"), 1u);
    EXPECT_EQ(world->sceneName(), "MyProfile");
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});
    // The one fault whose reply is still a usable profile: its 200 designs are listed, and the
    // first tile shows the note instead of a picture. Any other label must end in the message that
    // loading failed.
    if (GetParam().label == "HugeArrays") {
        EXPECT_EQ(text("myWindowText"), "My Windows (200)");
        EXPECT_TRUE(active("customizedWindowPanel 0/ProductImage/PictureNote"));
    } else {
        EXPECT_EQ(text("message"), MyProfile::kLoadFailedText);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyProfileTest, ::testing::ValuesIn(peer::faultyReplies()),
                         [](const auto& info) { return info.param.label; });

// A picture that cannot be shown ends its wait and says so in its place.
TEST_F(ProfileTest, FailedDownloadsEndTheirLoadersWithANote) {
    // Six ways to have no picture: a 404, bytes that are no image, an address that is not HTTP,
    // two JPEG files that cannot be decoded, and no address at all. The profile picture uses one
    // of the bad JPEG files, so its own message is covered as well.
    profileReply("[" + window("W1", host + "/files/missing.png") + "," +
                     window("W2", host + "/files/text.png") + "," +
                     window("W3", "ftp://example.com/w.png") + "," +
                     window("W4", host + "/files/overfull.jpg") + "," +
                     window("W5", host + "/files/undefined.jpg") + "," + window("W6", "") + "]",
                 "[]", host + "/files/overfull.jpg");
    open();
    testing_support::settle(world);
    world.step(5);
    // The tiles are in reverse order: tile 0 is W6 with no address and tile 5 is W1 with the 404.
    // The tile name is added to each check because the loop would not otherwise show which one
    // failed.
    for (int i = 0; i < 6; ++i) {
        std::string tile = "customizedWindowPanel " + std::to_string(i);
        EXPECT_FALSE(active(tile + "/ProductImage/Loading Round Wait (7)")) << tile;
        EXPECT_TRUE(active(tile + "/ProductImage/PictureNote")) << tile;
        EXPECT_FALSE(world->findIncludingInactive(tile + "/ProductImage")
                         ->findInChildren<platform::PictureView>(true)
                         ->texture)
            << tile;
    }
    EXPECT_EQ(text("customizedWindowPanel 0/ProductImage/PictureNote"), "Picture not available");
    EXPECT_FALSE(active("_loaderView"));
    EXPECT_EQ(text("message"), "Your picture could not be loaded.");
    EXPECT_FALSE(profile->userProfilePic->texture);
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});

    // W6, the reply's last, is the first tile: no picture, so no download and no wait.
    ASSERT_TRUE(tap(world, "customizedWindowPanel 0"));
    world.step(3);
    EXPECT_TRUE(active("_fullProductPanelView"));
    EXPECT_FALSE(active("_fullProductLoader"));
    EXPECT_TRUE(active("fullProductNote"));
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    // W5's picture cannot be decoded.
    ASSERT_TRUE(tap(world, "customizedWindowPanel 1"));
    testing_support::settle(world);
    EXPECT_FALSE(active("_fullProductLoader"));
    EXPECT_TRUE(active("fullProductNote"));
    EXPECT_FALSE(profile->_fullProductImageView->texture);
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    // A good picture afterwards takes the note away.
    profile->showFullViewProduct(host + "/files/good.png");
    world.step();
    EXPECT_TRUE(active("_fullProductLoader"));
    EXPECT_FALSE(active("fullProductNote"));
    ASSERT_TRUE(settle([&] { return !active("_fullProductLoader"); }));
    EXPECT_TRUE(profile->_fullProductImageView->texture);
    EXPECT_FALSE(active("fullProductNote"));
}

// A service that takes a picture request and never answers: every picture's wait ends at the
// download time-out with its note, and the screen answers taps all along.
TEST_F(ProfileTest, PicturesThatNeverArriveEndAtTheTimeOut) {
    // Long enough for the checks while waiting, short enough to wait out.
    testing_support::ShortPictureTimeout timeout{std::chrono::milliseconds(3000)};
    // The same address is used throughout, so the count at the end also shows that each view sends
    // its own request rather than sharing one.
    const std::string never = host + "/files/never.png";
    profileReply("[" + window("W1", never) + "," + window("W2", never) + "]",
                 R"([{"door_id":"3","file_name":"D1","file_path":")" + never +
                     R"(","created_on":"2024-03-01 10:00:00"}])",
                 never);
    open();
    // The pictures never finish, so the test cannot wait for them; it waits for the door tile to
    // appear, which shows that the reply has been laid out.
    ASSERT_TRUE(settle([&] { return active("customizedDoorPanel 0"); }));
    const std::vector<std::string> tiles = {"customizedWindowPanel 0", "customizedWindowPanel 1",
                                            "customizedDoorPanel 0"};
    for (const auto& tile : tiles) {
        EXPECT_TRUE(active(tile + "/ProductImage/Loading Round Wait (7)")) << tile;
        EXPECT_FALSE(active(tile + "/ProductImage/PictureNote")) << tile;
    }
    EXPECT_TRUE(active("_loaderView"));
    // The frames go on while nothing comes: the full view opens, waits and closes again.
    ASSERT_TRUE(tap(world, "customizedWindowPanel 0"));
    world.step(3);
    EXPECT_TRUE(active("_fullProductPanelView"));
    EXPECT_TRUE(active("_fullProductLoader"));
    EXPECT_FALSE(active("fullProductNote"));
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    EXPECT_FALSE(active("_fullProductPanelView"));
    // Opens a second full view while the first one's request is still unanswered, and leaves it
    // open so that its note can be checked after the time-out.
    ASSERT_TRUE(tap(world, "customizedWindowPanel 1"));

    // The profile picture and the full view each have their own wait. The full view started later,
    // so both have to be waited for.
    ASSERT_TRUE(settle([&] { return !active("_loaderView") && !active("_fullProductLoader"); }));
    world.step(3);
    for (const auto& tile : tiles) {
        EXPECT_FALSE(active(tile + "/ProductImage/Loading Round Wait (7)")) << tile;
        EXPECT_TRUE(active(tile + "/ProductImage/PictureNote")) << tile;
    }
    EXPECT_EQ(text("customizedDoorPanel 0/ProductImage/PictureNote"), "Picture not available");
    EXPECT_EQ(text("message"), "Your picture could not be loaded.");
    EXPECT_TRUE(active("fullProductNote"));
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});
    // Three tiles, the profile picture and two full views, each asked once.
    const auto asked = service.requests();
    // Three tiles, one profile picture and two full views: 3 + 1 + 2 = 6. A retry after the
    // time-out would raise the number.
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [](const auto& r) { return r.path == "/files/never.png"; }),
              6);
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    // The page has to be usable after the time-outs, not merely free of waits, so a different
    // popup is opened.
    ASSERT_TRUE(tap(world, "onEditProfileClicked"));
    EXPECT_TRUE(active("_ChangeNamepopuo"));
}

// The full view shows the design opened last, whichever picture arrives last.
TEST_F(ProfileTest, APictureOfADesignOpenedEarlierNeverFillsTheFullView) {
    profileReply("[" + window("W1", host + "/files/late.png") + "," +
                     window("W2", host + "/files/good.png") + "]",
                 "[]");
    open();
    // Lets the tiles finish their own downloads first. From here on, outside work can only come
    // from the full views opened below.
    ASSERT_TRUE(settle([&] { return !world->outsideWorkPending(); }));
    ASSERT_TRUE(tap(world, "customizedWindowPanel 1")); // W1, the late picture
    world.step(3);
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    ASSERT_TRUE(tap(world, "customizedWindowPanel 0")); // W2
    // Waits for both requests, including the late one from the view already closed. Checking as
    // soon as the second picture showed would miss the late one replacing it.
    ASSERT_TRUE(settle([&] { return !world->outsideWorkPending(); }));
    world.step(3);
    ASSERT_TRUE(profile->_fullProductImageView->texture);
    // 40 is the width of W2's picture; 30 would mean that the late picture of W1 had taken its
    // place.
    EXPECT_EQ(profile->_fullProductImageView->texture->width(), 40);
    EXPECT_FALSE(active("_fullProductLoader"));
    EXPECT_FALSE(active("fullProductNote"));
}

TEST_F(ProfileTest, LargeDesignPicturesAreKeptAtTheSizeOfTheirTile) {
    profileReply("[" + window("W1", host + "/files/large.png") + "]", "[]");
    open();
    auto* view = world->findIncludingInactive("customizedWindowPanel 0/ProductImage")
                     ->findInChildren<platform::PictureView>(true);
    ASSERT_TRUE(settle([&] { return view->texture != nullptr; }));
    // The area comes from the picture view on screen and not from a fixed number, so the test
    // follows changes to the tile's size. An empty area would make the limits below meaningless.
    const auto shown = view->screenRect();
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(view->texture->width(), 1800);
    // The limit is the smallest picture of ratio 1.5 that covers the view. For a view of 200 by
    // 200 the width may be max(200, 300) = 300 and the height max(133.3, 200) = 200. Rounding up
    // allows for a fraction of a pixel.
    EXPECT_LE(view->texture->width(), int(std::ceil(std::max(shown.w, shown.h * 1.5f))));
    EXPECT_LE(view->texture->height(), int(std::ceil(std::max(shown.w / 1.5f, shown.h))));
}

// The rows out of view are passed over whole because nothing of a tile lies outside it: the
// clip at each tile's edge must change no pixel, even for tiles cut by the edge of the view.
TEST_F(ProfileTest, TilesHoldEverythingTheyShow) {
    // Good and missing pictures take turns, so that tiles with a picture and tiles with a note are
    // both measured. The door has no picture address.
    std::string windows;
    for (int i = 0; i < 6; ++i)
        windows +=
            (i ? "," : "") + window("W" + std::to_string(i + 1),
                                    i % 2 ? host + "/files/w.png" : host + "/files/missing.png");
    profileReply("[" + windows + "]", "[" + window("D1", "") + "]");
    open();
    testing_support::settle(world);
    // Scrolls the windows sideways, so that the comparison covers tiles at the edge of the view
    // and not just whole ones.
    profile->windowsScrollView->setOffset({210, 0});
    world.step(2);

    auto tiles = world->findComponents<platform::ClipArea>();
    // Six windows and one door. The number also guards the loops below, which would pass without
    // checking anything if no clip were found.
    ASSERT_EQ(tiles.size(), 7u);
    for (auto* clip : tiles) {
        const platform::SceneObject& tile = clip->object();
        const auto own = tile.getComponent<platform::RectArea>()->screenRect();
        // An area lies inside the tile exactly when cutting it to the tile leaves it unchanged.
        // For example, a child from 90 to 110 in a tile that ends at 100 is cut to 90 to 100 and
        // fails.
        for (auto* r : tile.findAllInChildren<platform::RectArea>())
            EXPECT_EQ(r->screenRect().intersect(own), r->screenRect())
                << tile.name() << ": " << r->object().name();
    }
    auto& renderer = platform::screenRenderer(*world);
    // Has to be rendered before the clips are switched off, since it is the picture to compare
    // with.
    const auto clipped = renderer.renderNow().pixels;
    for (auto* clip : tiles)
        clip->setEnabled(false);
    // Compared inside EXPECT_TRUE so that a mismatch does not make gtest print two whole pixel
    // buffers.
    EXPECT_TRUE(renderer.renderNow().pixels == clipped);
}

TEST_F(ProfileTest, NameEditUpdatesTheScreenAndTheStoredUser) {
    profileReply("[]", "[]");
    open();
    // Set before the save button is tapped, as the reply must be ready when the request goes out.
    service.setReply("/services/user_profile_update",
                     peer::Reply::json(R"({"status":true,"message":"updated","userdetail":)"
                                       R"({"user_id":"7","name":"Ann Smith",)"
                                       R"("user_email":"ann@example.com"}})"));
    ASSERT_TRUE(tap(world, "onEditProfileClicked"));
    EXPECT_TRUE(active("_ChangeNamepopuo"));
    EXPECT_FALSE(active("onEditProfileClicked"));
    // The field starts with the name the service sent, not with the stored "Ann".
    EXPECT_EQ(profile->_changeName->text(), "Ann Lee");
    EXPECT_EQ(profile->_changeName->placeholder->text, "Ann Lee");

    // An empty name is stopped on the page: after several frames still no request has been
    // recorded. The popup stays open, so the next lines can go on with a proper name.
    profile->_changeName->setText("");
    ASSERT_TRUE(tap(world, "onSaveEditProfileClicked"));
    world.step(5);
    EXPECT_EQ(requests("/services/user_profile_update"), 0u);

    profile->_changeName->setText("Ann Smith");
    ASSERT_TRUE(tap(world, "onSaveEditProfileClicked"));
    ASSERT_TRUE(settle([&] { return !active("_ChangeNamepopuo"); }));
    auto req = last("/services/user_profile_update");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->form, (peer::Pairs{{"email", "ann@example.com"}, {"name", "Ann Smith"}}));
    EXPECT_EQ(text("userNameInput"), "Ann Smith");
    EXPECT_TRUE(active("onEditProfileClicked"));
    // Reads the preference back through the service's own parser. The name has changed and the
    // user_id is kept, so the next scene finds the same user under the new name.
    auto stored = talvero::services::userFromUserData(world.prefs->getString("user_data"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userdetail.name, "Ann Smith");
    EXPECT_EQ(stored->userdetail.user_id, "7");
}

TEST_F(ProfileTest, FailedNameEditKeepsThePopupOpen) {
    profileReply("[]", "[]");
    open();
    service.setReply("/services/user_profile_update", peer::Reply::httpError(500));
    ASSERT_TRUE(tap(world, "onEditProfileClicked"));
    profile->_changeName->setText("Ann Smith");
    ASSERT_TRUE(tap(world, "onSaveEditProfileClicked"));
    ASSERT_TRUE(settle([&] { return requests("/services/user_profile_update") == 1; }));
    world.step(5);
    EXPECT_TRUE(active("_ChangeNamepopuo"));
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    // The second tap proves that a failed save leaves the button working and not blocked by the
    // first request.
    ASSERT_TRUE(tap(world, "onSaveEditProfileClicked"));
    EXPECT_TRUE(settle([&] { return requests("/services/user_profile_update") == 2; }));
}

// Whether the fault lets a whole reply arrive.
bool wholeReply(const peer::Fault& f) {
    return f.label != "EndlessBody" && f.label != "CutBody" && f.label != "ClosedWithoutReply";
}

class FaultyNameEdit : public ProfileTest, public ::testing::WithParamInterface<peer::Fault> {};

// Whatever comes back, the name is asked to change once and the screen stays. Without a whole
// reply the popup stays open to try again; any whole reply closes it, and only a yes with a
// user changes the name shown and stored.
TEST_P(FaultyNameEdit, SendsOnceAndKeepsTheScreen) {
    profileReply("[]", "[]");
    open();
    // Set after open(), so that the fault touches the name request and the profile still loads
    // normally.
    service.setKeepAlive(GetParam().keepAlive);
    service.setReply("/services/user_profile_update", GetParam().reply);
    ASSERT_TRUE(tap(world, "onEditProfileClicked"));
    profile->_changeName->setText("Ann Smith");
    ASSERT_TRUE(tap(world, "onSaveEditProfileClicked"));
    ASSERT_TRUE(settle([&] { return requests("/services/user_profile_update") == 1; }));
    // Lets outstanding work come to an end before counting, so that a repeated request would be
    // seen.
    settle([&] { return !world->outsideWorkPending(); });
    world.step(10);
    EXPECT_EQ(requests("/services/user_profile_update"), 1u);
    EXPECT_EQ(world->sceneName(), "MyProfile");
    const std::string& label = GetParam().label;
    // One check for both outcomes: the popup is open exactly when the reply was cut short.
    EXPECT_EQ(active("_ChangeNamepopuo"), !wholeReply(GetParam()));
    auto stored = talvero::services::userFromUserData(world.prefs->getString("user_data"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userdetail.user_id, "7");
    if (label == "HugeArrays")
        return; // a yes with a user (and no name in it): the service's word is taken
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    // Loading the profile did not write over the stored user, so after a failed change the page
    // says "Ann Lee" while the record still says "Ann".
    EXPECT_EQ(stored->userdetail.name, "Ann");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyNameEdit, ::testing::ValuesIn(peer::faultyReplies()),
                         [](const auto& info) { return info.param.label; });

// Both tests below run for each fault, one on the picture upload and one on logging out.
class FaultyAccountRequest : public ProfileTest,
                             public ::testing::WithParamInterface<peer::Fault> {};

// The picture upload goes out once and leaves the screen as it was, with no wait on it.
TEST_P(FaultyAccountRequest, PictureUploadSendsOnceAndKeepsTheScreen) {
    profileReply("[]", "[]");
    open();
    service.setKeepAlive(GetParam().keepAlive);
    service.setReply("/services/image_update", GetParam().reply);
    const std::string path = folder.file("photo.png");
    // A plain grey image of 8 by 8 pixels with three bytes each, 192 bytes in all. It is encoded
    // as a real PNG because the page does not upload a file that is not a picture.
    std::vector<uint8_t> rgb(8 * 8 * 3, 120);
    const auto bytes = platform::render::encodePng(rgb.data(), 8, 8, 3);
    ASSERT_TRUE(platform::files::writeAll(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    ASSERT_TRUE(tap(world, "onChangeProfilePic"));
    ASSERT_TRUE(tap(world, "GalleryLoad"));
    // Plays the part of the gallery: the tap above only opens the chooser, and the upload starts
    // when the plugin reports the chosen path.
    plugin->answer("OnPickComplete", path);
    ASSERT_TRUE(settle([&] { return requests("/services/image_update") == 1; }));
    testing_support::settle(world, 1200);
    world.step(5);
    EXPECT_EQ(requests("/services/image_update"), 1u);
    EXPECT_EQ(world->sceneName(), "MyProfile");
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});
    // A button can be active and still be covered, so this asks whether it can really be tapped
    // again.
    EXPECT_TRUE(tappable(world, "onChangeProfilePic"));
}

// Logout goes out once; any whole reply signs out (as a yes does), anything less keeps the user.
TEST_P(FaultyAccountRequest, LogoutSendsOnceAndSignsOutOnlyOnAWholeReply) {
    profileReply("[]", "[]");
    open();
    service.setKeepAlive(GetParam().keepAlive);
    service.setReply("/services/logout", GetParam().reply);
    ASSERT_TRUE(tap(world, "onLogOutClicked"));
    ASSERT_TRUE(settle([&] { return requests("/services/logout") == 1; }));
    testing_support::settle(world, 1200);
    world.step(5);
    EXPECT_EQ(requests("/services/logout"), 1u);
    if (wholeReply(GetParam())) {
        EXPECT_EQ(world->sceneName(), "Login-SignUp4");
        EXPECT_FALSE(world.prefs->hasKey("user_data"));
    } else {
        EXPECT_EQ(world->sceneName(), "MyProfile");
        // Compared with the full text and not just looked up, so a record that was rewritten in
        // part would fail too.
        EXPECT_EQ(world.prefs->getString("user_data"), kUser);
        EXPECT_TRUE(tappable(world, "onLogOutClicked"));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyAccountRequest, ::testing::ValuesIn(peer::faultyReplies()),
                         [](const auto& info) { return info.param.label; });

// A picked picture and the service's answer to it. The reply "url" is a marker for an answer that
// holds a picture address; the address needs the service's port, which is not known when the
// parameters are built. An empty expectedMessage means that the page shows no message.
struct PictureCase {
    const char* name;
    bool jpeg;
    const char* reply;
    const char* expectedMessage;
};

class ProfilePictureTest : public ProfileTest, public ::testing::WithParamInterface<PictureCase> {};

// The jpeg flag settles the whole route: true means photo.jpg through the camera, sent as
// image/jpeg, and false means photo.png through the gallery, sent as image/png.
TEST_P(ProfilePictureTest, PickedPictureIsUploadedWithItsType) {
    profileReply("[]", "[]");
    open();
    std::string path = folder.file(GetParam().jpeg ? "photo.jpg" : "photo.png");
    std::vector<uint8_t> rgb(8 * 8 * 3, 120);
    const auto bytes = GetParam().jpeg ? testing_support::encodeJpeg(rgb.data(), 8, 8)
                                       : platform::render::encodePng(rgb.data(), 8, 8, 3);
    ASSERT_TRUE(platform::files::writeAll(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    std::string reply = GetParam().reply;
    // Replaces the marker with a reply whose message is the address of the new picture.
    if (reply == "url")
        reply = R"({"status":true,"message":")" + host + R"(/files/new.png"})";
    service.setReply("/services/image_update", peer::Reply::json(reply));

    ASSERT_TRUE(tap(world, "onChangeProfilePic"));
    EXPECT_TRUE(active("_popUp"));
    ASSERT_TRUE(tap(world, GetParam().jpeg ? "CameraLoad" : "GalleryLoad"));
    EXPECT_FALSE(active("_popUp"));
    if (GetParam().jpeg) {
        EXPECT_EQ(plugin->cameraOpens, 1);
    } else {
        ASSERT_EQ(plugin->browses.size(), 1u);
        EXPECT_EQ(plugin->browses[0].title, "Select");
        EXPECT_EQ(plugin->browses[0].maxSize, 1024);
    }
    // Both routes end in the same callback with the path of the file, so from here the checks are
    // shared.
    plugin->answer("OnPickComplete", path);
    ASSERT_TRUE(settle([&] { return requests("/services/image_update") == 1; }));
    world.step(5);
    EXPECT_EQ(profile->filePath, path);
    auto req = last("/services/image_update");
    // The address of the user travels as a request header here, whereas the profile and name
    // requests send it as a form field.
    EXPECT_EQ(req->header("email"), "ann@example.com");
    ASSERT_EQ(req->parts.size(), 1u);
    EXPECT_EQ(req->parts[0].name, "user_image");
    EXPECT_EQ(req->parts[0].fileName, path);
    EXPECT_EQ(req->parts[0].contentType, GetParam().jpeg ? "image/jpeg" : "image/png");
    // The file must go out byte for byte, without being encoded again.
    EXPECT_EQ(req->parts[0].body, *platform::files::readAll(path));
    EXPECT_EQ(text("message"), GetParam().expectedMessage);
    // After an accepted upload the page downloads the picture from the address in the message. The
    // profile reply had none, so a texture here can only come from that download.
    if (std::string(GetParam().reply) == "url") {
        EXPECT_TRUE(settle([&] { return profile->userProfilePic->texture != nullptr; }));
    }
}

// A refusal shows the service's own words after a fixed opening. A yes with an empty message is
// accepted quietly, with nothing to download.
INSTANTIATE_TEST_SUITE_P(Replies, ProfilePictureTest,
                         ::testing::Values(PictureCase{"GalleryRefused", false,
                                                       R"({"status":false,"message":"Too big"})",
                                                       "Error in hitting API:Too big"},
                                           PictureCase{"CameraAccepted", true, "url", ""},
                                           PictureCase{"GalleryEmptyMessage", false,
                                                       R"({"status":true,"message":""})", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The plugin answers without the popup being opened, since the check concerns the chosen file
// alone. It holds plain text, so nothing is sent and the reason goes to the log.
TEST_F(ProfileTest, APickThatIsNotAPictureIsNotUploaded) {
    profileReply("[]", "[]");
    open();
    std::string path = folder.file("notes.txt");
    platform::files::writeAll(path, "secret notes");
    plugin->answer("OnPickComplete", path);
    world.step(10);
    EXPECT_EQ(requests("/services/image_update"), 0u);
    EXPECT_TRUE(world.log.contains("profile picture not uploaded"));
}

TEST_F(ProfileTest, APickWithoutAChooserSaysSo) {
    profileReply("[]", "[]");
    open();
    // The plugin's wording is not shown; the page replaces it with a sentence of its own.
    plugin->answer("OnFailure", "no picture chooser on this device");
    world.step(3);
    EXPECT_EQ(text("message"), "No file chooser is available on this computer.");
}

// signedOut says whether the reply ends the session. A body that is not JSON still does, and an
// HTTP error does not.
struct LogoutCase {
    const char* name;
    peer::Reply reply;
    bool signedOut;
};
class LogoutTest : public ProfileTest, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(LogoutTest, LogoutDeletesEveryKeyUnlessTheRequestFailed) {
    profileReply("[]", "[]");
    // These keys are set so that their removal can be seen; the fixture itself stores just the
    // user. They must be there before the page opens.
    world.prefs->setInt("HasPlayed", 1);
    world.prefs->setString("fromwindow", "false");
    world.prefs->setString("fromdoor", "false");
    service.setReply("/services/logout", GetParam().reply);
    open();
    ASSERT_TRUE(tap(world, "onLogOutClicked"));
    ASSERT_TRUE(settle([&] { return requests("/services/logout") == 1; }));
    world.step(5);
    EXPECT_EQ(last("/services/logout")->form, (peer::Pairs{{"user_id", "7"}}));
    if (GetParam().signedOut) {
        for (const char* key : {"user_data", "HasPlayed", "fromwindow", "fromdoor"})
            EXPECT_FALSE(world.prefs->hasKey(key)) << key;
        EXPECT_EQ(world->sceneName(), "Login-SignUp4");
    } else {
        EXPECT_TRUE(world.prefs->hasKey("user_data"));
        EXPECT_EQ(world->sceneName(), "MyProfile");
        // The text is matched as the page logs it, spelling included, so the two have to be
        // changed together.
        EXPECT_TRUE(world.log.contains("logout eroor False True : "));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LogoutTest,
    ::testing::Values(LogoutCase{"Success", peer::Reply::success(), true},
                      LogoutCase{"ErrorText", peer::Reply::json("Something broke"), true},
                      LogoutCase{"HttpError", peer::Reply::httpError(500), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The two keys tell which menu the user came from, and upvc picks between the two versions of that
// menu. For example, fromdoor "true" with upvc true leads to Live_MenuSelDoor.
struct BackCase {
    const char* name;
    const char* fromwindow;
    const char* fromdoor;
    bool upvc;
    const char* expected;
};
class BackTest : public ProfileTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackTest, BackButtonReturnsToTheMenuTheUserCameFrom) {
    profileReply("[]", "[]");
    world.prefs->setString("fromwindow", GetParam().fromwindow);
    world.prefs->setString("fromdoor", GetParam().fromdoor);
    // Set on the object that survives loads, and before open(), so the page finds it in place.
    Statics_NonDestructables::inst->_isUPVCCategory = GetParam().upvc;
    open();
    ASSERT_TRUE(tap(world, "onBackButonPressed"));
    ASSERT_TRUE(settle([&] { return world->sceneName() != "MyProfile"; }));
    EXPECT_EQ(world->sceneName(), GetParam().expected);
    // The key that decided the way is set back to "false", so it does not steer a later visit.
    // When neither is "true", nothing has to be reset.
    if (std::string(GetParam().fromwindow) == "true") {
        EXPECT_EQ(world.prefs->getString("fromwindow"), "false");
    } else if (std::string(GetParam().fromdoor) == "true") {
        EXPECT_EQ(world.prefs->getString("fromdoor"), "false");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BackTest,
    ::testing::Values(BackCase{"AluminiumWindow", "true", "false", false, "Live_MenuSel_AL"},
                      BackCase{"UpvcWindow", "true", "false", true, "Live_MenuSel 1"},
                      BackCase{"UpvcDoor", "false", "true", true, "Live_MenuSelDoor"},
                      BackCase{"AluminiumDoor", "false", "true", false, "Live_MenuSelDoor_AL"},
                      BackCase{"Neither", "false", "false", true, "Menu 1"},
                      BackCase{"NoKeys", "", "", false, "Menu 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, BackKeyAlwaysGoesHome) {
    profileReply("[]", "[]");
    // With this key the back button would lead to a window menu. The key on the device goes to
    // Menu 1 regardless, and that is the difference under test.
    world.prefs->setString("fromwindow", "true");
    open();
    world->input().pressKey("back");
    // Pressing and releasing get a frame each, so that the page can see the key go down.
    world.step();
    world->input().releaseKey("back");
    world.step();
    EXPECT_EQ(world->sceneName(), "Menu 1");
}

TEST_F(ProfileTest, DoorShortcutAfterWindowShortcutOpensTheDoorMenu) {
    profileReply("[]", "[]");
    open();
    EXPECT_FALSE(rangeShown());
    ASSERT_TRUE(tap(world, "onCustomiseWindowClicked"));
    // Time for the range panel to fade in fully, which rangeShown() requires.
    world.runFor(0.6);
    EXPECT_TRUE(rangeShown());
    EXPECT_EQ(world.prefs->getString("fromwindow"), "true");
    // The panel must be out of the way before the door shortcut is tapped. No range was chosen, so
    // the page is still MyProfile.
    closeRange();
    ASSERT_TRUE(tap(world, "onCustomiseDoorClicked"));
    world.runFor(0.6);
    // The later shortcut takes over completely: the window key is cleared as the door key is set.
    // If both were "true", the menu to open would be unclear.
    EXPECT_EQ(world.prefs->getString("fromwindow"), "false");
    EXPECT_EQ(world.prefs->getString("fromdoor"), "true");
    ASSERT_TRUE(tap(world, "onUPVCCustomiseSelected"));
    ASSERT_TRUE(settle([&] { return world->sceneName() != "MyProfile"; }));
    EXPECT_EQ(world->sceneName(), "Live_MenuSelDoor");
    EXPECT_TRUE(Statics_NonDestructables::inst->_isDoorSelected);
    EXPECT_FALSE(Statics_NonDestructables::inst->_isWindowSelected);
}

// The window shortcut sets fromwindow to "true", yet the back button leads to Menu 1, because
// neither key was set when the user arrived.
TEST_F(ProfileTest, BackAfterAShortcutStillGoesWhereTheUserCameFrom) {
    profileReply("[]", "[]");
    open();
    ASSERT_TRUE(tap(world, "onCustomiseWindowClicked"));
    world.runFor(0.6);
    closeRange();
    ASSERT_TRUE(tap(world, "onBackButonPressed"));
    EXPECT_EQ(world->sceneName(), "Menu 1");
}

// A scene opened without a usable user. The cases cover an empty record, a missing key and a
// record that has no user in it.
struct SignedOutCase {
    const char* label;
    const char* scene;
    const char* userData;      // null: no key at all
    const char* shortcutLoads; // the scene after the window shortcut; null: no shortcut here
};
class SignedOutTest : public ProfileTest, public ::testing::WithParamInterface<SignedOutCase> {};

// Nobody to show: no request, no wait, and the screen says to sign in; the shortcuts go there.
TEST_P(SignedOutTest, SaysToSignInAndMakesNoRequest) {
    const auto& c = GetParam();
    if (c.userData)
        world.prefs->setString("user_data", c.userData);
    else
        world.prefs->deleteKey("user_data");
    // With the service down, a page that did ask would end with the message that loading failed.
    // Finding the text about signing in shows that it took the other path.
    service.stop();
    ASSERT_TRUE(world->loadSceneNow(c.scene));
    world.step(5);
    EXPECT_EQ(service.requests().size(), 0u);
    EXPECT_EQ(text("message"), "Sign in to see your profile and saved designs.");
    EXPECT_EQ(testing_support::labelsShowing(*world, "Loading..."), std::vector<std::string>{});
    // The EditProfile scene has no design lists, so it has no such headings to read.
    if (std::string(c.scene) != "EditProfile") {
        EXPECT_EQ(text("myWindowText"), "My Windows");
        EXPECT_EQ(text("myDoorText"), "My Doors");
    }
    EXPECT_FALSE(active("onEditProfileClicked"));
    if (c.shortcutLoads) {
        ASSERT_TRUE(tap(world, "onCustomiseWindowClicked"));
        EXPECT_EQ(world->sceneName(), c.shortcutLoads);
    }
}

INSTANTIATE_TEST_SUITE_P(
    UserData, SignedOutTest,
    ::testing::Values(SignedOutCase{"Empty", "MyProfile", "", "Login-SignUp4"},
                      SignedOutCase{"NoKey", "MyProfile", nullptr, "Login-SignUp4"},
                      // Only an empty record sends the shortcuts to sign in.
                      SignedOutCase{"NoUserInIt", "MyProfile", R"({"status":true})", "MyProfile"},
                      SignedOutCase{"SavedDesigns", "SavedDesigns", "", nullptr},
                      SignedOutCase{"EditProfile", "EditProfile", "", nullptr}),
    testing_support::byLabel);

} // namespace

// Runs the load routine by hand with a name that is not registered. It must finish rather than
// wait for ever, and the current scene must stay.
TEST_F(ProfileTest, ALoadOfAMissingSceneEndsAndKeepsTheProfile) {
    profileReply("[]", "[]");
    open();
    auto load = profile->startRoutine(profile->AsynchronousLoad("No Such Scene"));
    world.step(3);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(world->sceneName(), "MyProfile");
}

// The edit and saved-designs screens are the profile's own parts on their own.
TEST_F(ProfileTest, EditProfileShowsTheUserAndEditsTheName) {
    profileReply("[" + window("W1", host + "/files/w1.png") + "]", "[]", host + "/files/me.png");
    // open() is of no use here, since it loads "MyProfile"; the scene and the component are
    // fetched by hand instead.
    ASSERT_TRUE(world->loadSceneNow("EditProfile"));
    profile = world->findComponent<MyProfile>(true);
    ASSERT_TRUE(settle([&] { return requests("/services/user_profile") == 1; }));
    // The wait covers the profile picture too, so the texture can be checked once it has ended.
    ASSERT_TRUE(settle([&] { return !active("_loaderView"); }));
    EXPECT_EQ(text("Title"), "Edit profile");
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    EXPECT_EQ(text("emailText"), "ann@example.com");
    EXPECT_TRUE(profile->userProfilePic->texture);
    // Designs and the account buttons belong to the other screens.
    EXPECT_EQ(world->findIncludingInactive("customizedWindowPanel 0"), nullptr);
    EXPECT_EQ(world->findIncludingInactive("onLogOutClicked"), nullptr);

    service.setReply("/services/user_profile_update",
                     peer::Reply::json(R"({"status":true,"userdetail":{"user_id":"7",)"
                                       R"("name":"Ann Smith","user_email":"ann@example.com"}})"));
    ASSERT_TRUE(tap(world, "onEditProfileClicked"));
    profile->_changeName->setText("Ann Smith");
    ASSERT_TRUE(tap(world, "onSaveEditProfileClicked"));
    ASSERT_TRUE(settle([&] { return !active("_ChangeNamepopuo"); }));
    EXPECT_EQ(text("userNameInput"), "Ann Smith");
    ASSERT_TRUE(tap(world, "onChangeProfilePic"));
    EXPECT_TRUE(active("_popUp"));
}

TEST_F(ProfileTest, SavedDesignsListsTheDesignsOnly) {
    profileReply("[" + window("W1", host + "/files/w1.png") + "," +
                     window("W2", host + "/files/w2.png") + "]",
                 "[]");
    ASSERT_TRUE(world->loadSceneNow("SavedDesigns"));
    profile = world->findComponent<MyProfile>(true);
    ASSERT_TRUE(settle([&] { return requests("/services/user_profile") == 1; }));
    // Tile 1 is the last of the two and shows W1, the first in the reply. Once it has its text,
    // the list is complete.
    ASSERT_TRUE(settle([&] { return text("customizedWindowPanel 1/ProductText") == "W1"; }));
    EXPECT_EQ(text("Title"), "Saved designs");
    EXPECT_EQ(text("myWindowText"), "My Windows (2)");
    EXPECT_EQ(text("customizedWindowPanel 0/ProductText"), "W2");
    // The doors list is empty, so its panel shows here just as on the full page.
    EXPECT_TRUE(active("nonCustomizedDoorPanel"));
    EXPECT_EQ(world->findIncludingInactive("onEditProfileClicked"), nullptr);
    ASSERT_TRUE(tap(world, "customizedWindowPanel 0"));
    EXPECT_TRUE(active("_fullProductPanelView"));
    ASSERT_TRUE(tap(world, "onCloseFullViewProductPanel"));
    ASSERT_TRUE(tap(world, "onBackButonPressed"));
    world.step();
    EXPECT_EQ(world->sceneName(), "Menu 1");
}
