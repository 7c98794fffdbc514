/*
 * Drives the save and share flow of a final screen through simulated taps and checks what reaches
 * a loopback web service. A save captures a picture and opens a popup; confirming it with a name
 * hands the design to an uploader that works on while the world is stepped. Tests therefore wait
 * for a request, a log line or an idle uploader before they read the outcome. The base fixture
 * builds the scene inside SetUp, so derived fixtures change its settings first and call the base
 * SetUp last. Parameterised suites run the same path against missing sign-in data, unusable names,
 * refusals and faulty replies.
 */
#include "customise/common/save/DesignSaver.h"
#include "customise/common/save/DesignUploader.h"
#include "peer/Faults.h"
#include "peer/LoopbackPeer.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/io/Files.h"
#include "platform/ui/Builder.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "support/DummySettings.h"
#include "support/RecordingDevices.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using talvero::ImagePickAndSave;
using talvero::customise::DesignSaver;
using talvero::customise::DesignUploader;
using talvero::customise::UploadNotice;
using talvero::peer::Reply;
namespace ui = platform::ui;

// The multipart boundary expected once SetUp has seeded the generator with 7. Another seed, or
// another way of generating boundaries, changes this text and breaks the comparison of the whole
// body.
const std::string seed7Boundary = "9i2ObQRkdoEBlAkb3LDs1UwNFWJmRUtq5NKIB9LO";
// The user record that signIn stores. Its user_id, "42", must come back as the user_id header of
// the upload, and the record as a whole must stay out of the log.
constexpr const char* kSignedIn =
    R"({"status":true,"message":"","key":"k","userdetail":{"user_id":"42","name":"Asha"}})";

// A final screen with the save and share buttons, the saver's popup and notice, and touch
// controls that the popup hides; the uploads go to the loopback peer.
class DesignSaverTest : public ::testing::Test {
protected:
    static constexpr int W = 270, H = 480;

    // The order matters: the peer must be listening before its base address goes into the
    // settings, the web services must be installed before their boundary is seeded, and the
    // picture and share services are registered before the scene that uses them loads.
    void SetUp() override {
        // An ASSERT failing here ends SetUp at once, and googletest then skips the test body, so
        // no test runs without a listening peer.
        ASSERT_TRUE(peer.start());
        testing_support::useDummySettings(peer.baseUrl());
        talvero::services::installWebServices(*world);
        talvero::services::webServices().setBoundarySeed(7);
        plugin = std::make_shared<testing_support::RecordingPicturePlugin>(*world, folder.path());
        world->services().set<platform::PicturePlugin>(plugin);
        world->services().set<talvero::pictures::FrameCapture>(
            std::make_shared<testing_support::PatternFrameCapture>(*world));
        world->services().set<platform::ShareSheet>(share);
        // The builder runs when the scene loads, not here, so it reads category, notice and
        // nameField as they stand at loadSceneNow.
        world->sceneRegistry().add("Final", [this](platform::Engine& e) { buildFinal(e); });
        // A nearly empty scene to go to, for the test that leaves the final screen while an upload
        // is running.
        world->sceneRegistry().add("Menu 1", [](platform::Engine& e) { e.createObject("menu"); });
        ASSERT_TRUE(world->loadSceneNow("Final"));
        world.step(2);
    }

    // Wires the saver by hand: the settings go in before the controls are built, and the picker
    // and touch area are linked afterwards. The button callbacks hold a reference to the saver,
    // which is a component of this same scene.
    void buildFinal(platform::Engine& e) {
        auto& picker = e.createObject("imagectr").addComponent<ImagePickAndSave>();
        auto& s = e.createObject("stepsManager").addComponent<DesignSaver>();
        s.settings.category_type = category;
        s.settings.notice = notice;
        // The values follow the field order of the record: "BEDROOM" is sent as environment and
        // "Casement2" as window, while the two closing "Name" values become mesh and bars.
        s.settings.record = [] {
            return talvero::FinalCustomizedData::CustomizedData{
                "BEDROOM", "Casement2", "Walnut", "OFFSET", "None", "Single", "Name", "Name"};
        };
        auto& canvas = ui::canvas(e);
        auto& touch = ui::area(canvas, "_gyroTouchUi");
        ui::button(
            canvas, "onSaveClicked", [&s] { s.onSaveClicked(); },
            ui::Place::at(platform::Align::Bottom, -300, 40, 250, 120), "Save");
        ui::button(
            canvas, "onShareClicked", [&s] { s.onShareClicked(); },
            ui::Place::at(platform::Align::Bottom, 0, 40, 250, 120), "Share");
        talvero::customise::buildSaveControls(canvas, s, nameField);
        s.imagectr = &picker;
        // The saver hides this area while the popup is open and brings it back when the popup
        // closes.
        s._gyroTouchUi = &touch;
        saver = &s;
    }

    // Writes to the preferences and sends nothing. The signed-out tests put other values under the
    // same key.
    void signIn() { world.prefs->setString(talvero::services::userDataKey, kSignedIn); }
    // A tap that fails marks the test as failed but lets it run on, so the first failure reported
    // is the one to look at.
    void tap(const std::string& name) { EXPECT_TRUE(testing_support::tap(world, name)); }
    void typeName(const std::string& text) {
        EXPECT_TRUE(testing_support::type(world, nameField, text));
    }
    // Looks among inactive objects too, then asks whether the object is active in the scene. The
    // result is false for a hidden object and also for a name that is not found.
    bool shown(const std::string& name) {
        auto* o = world->findIncludingInactive(name);
        return o && o->activeInScene();
    }
    // Waits for at least n requests in total since the peer started, not n new ones, and returns
    // false when the limit runs out. A request that has arrived says nothing yet about its reply
    // being handled.
    bool waitForRequests(size_t n) {
        return world.runUntil([&] { return peer.requests().size() >= n; }, 1200);
    }
    // Lets replies and other outside work finish, so that the log lines written after a reply can
    // be checked.
    void settle() {
        world.runUntil([&] { return !world->outsideWorkPending(); }, 1200);
        world.step(2);
    }

    // Category and name field default to the window customiser; the door fixture replaces both
    // before the scene is built.
    std::string category = "0";
    std::string nameField = "customisedWindowNameInput";
    UploadNotice notice = UploadNotice::None;
    // Declared before the world and the peer, so it is destroyed after them, and the pictures'
    // folder outlives the scene that uses it.
    testing_support::TempFolder folder;
    testing_support::TestWorld world{W, H};
    talvero::peer::LoopbackPeer peer;
    std::shared_ptr<testing_support::RecordingPicturePlugin> plugin;
    std::shared_ptr<testing_support::RecordingShareSheet> share =
        std::make_shared<testing_support::RecordingShareSheet>();
    // Points into the "Final" scene without owning anything, so it must not be used once another
    // scene has replaced that one.
    DesignSaver* saver = nullptr;
};

// Compares the full request, body and headers, so a change in framing, header order or encoding
// shows up here first.
TEST_F(DesignSaverTest, SavedDesignIsPostedByTheByte) {
    signIn();
    tap("onSaveClicked");
    ASSERT_TRUE(shown("savePanelPopUp"));
    EXPECT_FALSE(shown("_gyroTouchUi"));
    // The picture is taken when save is tapped, before a name is given; confirming the popup sends
    // that file.
    ASSERT_EQ(plugin->scanned.size(), 1u);
    const std::string path = plugin->scanned[0];
    auto png = platform::files::readAll(path);
    ASSERT_TRUE(png && !png->empty());

    // The escapes are the two UTF-8 bytes of an accented e, used twice. The file_name header and
    // the log line must carry these bytes unchanged.
    typeName("Bedroom \xc3\xa9t\xc3\xa9");
    tap("onSavePanelPopupClicked");
    EXPECT_FALSE(shown("savePanelPopUp"));
    EXPECT_TRUE(shown("_gyroTouchUi"));
    EXPECT_EQ(saver->nameInput->text(), "");
    ASSERT_TRUE(waitForRequests(1));
    // The request has reached the peer by now, but the "saved" log line checked below is written
    // only after the reply has been handled.
    settle();

    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& q = requests[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.path, "/apitalvero/services/user_file_submission");
    // The boundary is quoted in the header and bare in the body.
    EXPECT_EQ(q.header("Content-Type"), "multipart/form-data; boundary=\"" + seed7Boundary + "\"");
    // The body starts with a line break before the first delimiter and holds a single part, the
    // picture, whose filename is the full local path. The design's name and data travel as headers
    // instead.
    EXPECT_EQ(q.body, "\r\n--" + seed7Boundary +
                          "\r\nContent-Disposition: form-data; name=\"userfile\"; filename=\"" +
                          path + "\"\r\nContent-Type: image/png\r\n\r\n" + *png + "\r\n--" +
                          seed7Boundary + "--\r\n");
    // Collects these headers in the order they arrived, with exact spelling, so a reordered,
    // repeated or missing one makes the comparison below fail.
    std::vector<std::pair<std::string, std::string>> own;
    for (const auto& [name, value] : q.headers)
        for (const char* n : {"Authorization", "X-API-KEY", "user_id", "category_type", "file_name",
                              "customised_data"})
            if (name == n)
                own.emplace_back(name, value);
    EXPECT_EQ(own, (std::vector<std::pair<std::string, std::string>>{
                       {"Authorization", testing_support::dummyAuthorization},
                       {"X-API-KEY", testing_support::dummyCatalogueKey},
                       {"user_id", "42"},
                       {"category_type", "0"},
                       {"file_name", "Bedroom \xc3\xa9t\xc3\xa9"},
                       {"customised_data",
                        R"({"environment":"BEDROOM","window":"Casement2","texture":"Walnut",)"
                        R"("handle":"OFFSET","trims":"None","glass":"Single","mesh":"Name",)"
                        R"("bars":"Name"})"}}));
    EXPECT_FALSE(q.chunked);
    EXPECT_TRUE(world.log.contains("design upload \"Bedroom \xc3\xa9t\xc3\xa9\" saved"));
    // The log may name the design, but not the authorization value, the catalogue key or the
    // stored user record.
    for (const char* secret :
         {testing_support::dummyAuthorization, testing_support::dummyCatalogueKey, kSignedIn})
        EXPECT_FALSE(world.log.contains(secret)) << secret;
}

// The second save starts without waiting for the first reply, so each upload has to keep its own
// name and picture path.
TEST_F(DesignSaverTest, TwoSavesSendTwoDesignsEachWithItsOwnPicture) {
    signIn();
    std::vector<std::string> names{"First", "Second"};
    for (const auto& name : names) {
        tap("onSaveClicked");
        typeName(name);
        tap("onSavePanelPopupClicked");
    }
    ASSERT_TRUE(waitForRequests(2));
    settle();
    ASSERT_EQ(plugin->scanned.size(), 2u);
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Both are in flight at once, so they may arrive in either order.
    std::map<std::string, std::string> pictureOf;
    // Pairs each name with its picture, which makes the check independent of arrival order. A
    // request without parts is recorded with no file name and fails the comparison instead of
    // reading past the list.
    for (const auto& q : requests)
        pictureOf[q.header("file_name")] = q.parts.empty() ? "" : q.parts[0].fileName;
    // Captures happen in loop order, so scanned[0] belongs to "First" and scanned[1] to "Second".
    EXPECT_EQ(pictureOf, (std::map<std::string, std::string>{{"First", plugin->scanned[0]},
                                                             {"Second", plugin->scanned[1]}}));
}

TEST_F(DesignSaverTest, SocialButtonsOpenTheirAddress) {
    saver->OpenSocialLink("https://example.com/talvero");
    EXPECT_EQ(world.app->openedUrls, std::vector<std::string>{"https://example.com/talvero"});
}

TEST_F(DesignSaverTest, ControlCharactersLeaveTheNameAndTheRequestIsSent) {
    signIn();
    tap("onSaveClicked");
    typeName("My\tdoor");
    // Sets the text directly, replacing what was typed. The carriage return, line feed and delete
    // character must go, while the colon and the space stay: the result is "Mydoor: 1". The name
    // becomes a header value, which a line break would cut short.
    saver->nameInput->setText("My\r\ndoor\x7f: 1");
    tap("onSavePanelPopupClicked");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(peer.requests()[0].header("file_name"), "Mydoor: 1");
}

class DesignSaverSignedOutTest : public DesignSaverTest,
                                 public ::testing::WithParamInterface<const char*> {};

// Sign-in is checked when the popup is confirmed, not when save is tapped, so the popup opens
// first. The typed name must survive, letting the user sign in and confirm again.
TEST_P(DesignSaverSignedOutTest, PopupStaysOpenSaysSoAndSendsNothing) {
    world.prefs->setString(talvero::services::userDataKey, GetParam());
    tap("onSaveClicked");
    typeName("Kitchen");
    tap("onSavePanelPopupClicked");
    // Gives a request sent by mistake time to arrive before the peer is checked for having none.
    world.runFor(0.5);
    EXPECT_TRUE(shown("savePanelPopUp"));
    EXPECT_EQ(saver->nameInput->text(), "Kitchen");
    EXPECT_EQ(saver->savePanelMessage->plainText(), DesignSaver::kSignInNeeded);
    EXPECT_TRUE(peer.requests().empty());
}

// A status of true is not enough: the third record has no userdetail and the fourth has one
// without a user_id, and both count as signed out.
INSTANTIATE_TEST_SUITE_P(UserData, DesignSaverSignedOutTest,
                         ::testing::Values("", "not json", R"({"status":true})",
                                           R"({"status":true,"userdetail":{"name":"Asha"}})"));

class DesignSaverEmptyNameTest : public DesignSaverTest,
                                 public ::testing::WithParamInterface<const char*> {};

// An unusable name is ignored silently: the popup stays, and unlike the signed-out case no sign-in
// message appears.
TEST_P(DesignSaverEmptyNameTest, PopupStaysOpenAndNothingIsSent) {
    signIn();
    tap("onSaveClicked");
    saver->nameInput->setText(GetParam());
    tap("onSavePanelPopupClicked");
    world.runFor(0.5);
    EXPECT_TRUE(shown("savePanelPopUp"));
    EXPECT_EQ(saver->savePanelMessage->plainText(), "");
    EXPECT_TRUE(peer.requests().empty());
}

// The second value consists of control characters alone, so nothing is left of it once they are
// stripped from the name.
INSTANTIATE_TEST_SUITE_P(Names, DesignSaverEmptyNameTest, ::testing::Values("", "\r\n\t"));

// Two captures are in play, one for the popup and one for the share, and the later one must not
// replace the path the popup will upload.
TEST_F(DesignSaverTest, ShareWhileThePopupIsOpenKeepsTheSavedPicture) {
    signIn();
    tap("onSaveClicked");
    ASSERT_TRUE(shown("savePanelPopUp"));
    ASSERT_EQ(plugin->scanned.size(), 1u);
    const std::string saved = plugin->scanned[0];
    // The popup covers the share button; a share can still be asked for from code.
    saver->onShareClicked();
    world.step();
    ASSERT_EQ(plugin->scanned.size(), 2u);
    ASSERT_EQ(share->shares.size(), 1u);
    EXPECT_EQ(share->shares[0].path, plugin->scanned[1]);
    EXPECT_NE(plugin->scanned[1], saved);
    EXPECT_EQ(share->shares[0].mimeType, "image/png");
    EXPECT_EQ(share->shares[0].text, "");
    // The shared address is logged only when logShareUrl is set, which this fixture leaves alone.
    EXPECT_FALSE(world.log.contains("url on save"));
    EXPECT_TRUE(shown("savePanelPopUp"));
    EXPECT_EQ(saver->filePath, saved);

    typeName("Study");
    tap("onSavePanelPopupClicked");
    ASSERT_TRUE(waitForRequests(1));
    auto q = peer.requests()[0];
    ASSERT_EQ(q.parts.size(), 1u);
    EXPECT_EQ(q.parts[0].fileName, saved);
    EXPECT_EQ(q.parts[0].body, *platform::files::readAll(saved));
}

// Each capture carries a purpose, save or share. If the failed save left its purpose behind, the
// share that follows would open the popup instead of the share sheet.
TEST_F(DesignSaverTest, ACaptureThatFailedDoesNotTakeTheNextOnesPurpose) {
    plugin->failScans = true;
    tap("onSaveClicked");
    EXPECT_FALSE(shown("savePanelPopUp"));
    plugin->failScans = false;
    tap("onShareClicked");
    EXPECT_FALSE(shown("savePanelPopUp"));
    EXPECT_EQ(share->shares.size(), 1u);
    // A second report of a capture already handled changes nothing.
    saver->imagectr->OnSaveComplete(plugin->scanned.back());
    world.step();
    EXPECT_EQ(share->shares.size(), 1u);
    EXPECT_FALSE(shown("savePanelPopUp"));
}

TEST_F(DesignSaverTest, ASaverToldToLogsTheSharedAddress) {
    saver->settings.logShareUrl = true;
    tap("onShareClicked");
    ASSERT_EQ(share->shares.size(), 1u);
    EXPECT_TRUE(world.log.contains("url on save file://" + share->shares[0].path));
}

// Starts the share routine directly with a file that exists but does not decode as an image. It
// must log the reason and never reach the share sheet.
TEST_F(DesignSaverTest, AnUnreadablePictureIsNotShared) {
    auto bad = folder.file("broken.png");
    ASSERT_TRUE(platform::files::writeAll(bad, "not a picture"));
    saver->startRoutine(saver->shareImage(bad));
    world.step();
    EXPECT_TRUE(share->shares.empty());
    EXPECT_TRUE(world.log.contains("share: cannot read the picture"));
}

TEST_F(DesignSaverTest, LeavingTheSceneDuringTheUploadStillSavesTheDesign) {
    signIn();
    // The delayed reply keeps the upload running while the scene is replaced; with an immediate
    // reply it could end before the saver is gone.
    peer.setReply("/services/user_file_submission", Reply::success().after(400));
    tap("onSaveClicked");
    typeName("Hall");
    tap("onSavePanelPopupClicked");
    ASSERT_TRUE(world->loadScene("Menu 1"));
    world.step(2);
    ASSERT_EQ(world->sceneName(), "Menu 1");
    // The saver goes with its scene while the uploader lives on. That is why the upload belongs to
    // the uploader and not to the saver.
    EXPECT_EQ(world->findComponent<DesignSaver>(true), nullptr);
    ASSERT_NE(world->findComponent<DesignUploader>(true), nullptr);
    ASSERT_TRUE(
        world.runUntil([&] { return world.log.contains("design upload \"Hall\" saved"); }, 1200));
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].header("file_name"), "Hall");
    EXPECT_EQ(DesignUploader::of(*world).running(), 0);
}

using testing_support::PrintTo;

// One reply and its expected outcome: whether the notice appears, and the log text that marks the
// upload as ended. The label becomes the test's name.
struct ReplyCase {
    const char* label;
    Reply reply;
    bool notice;
    const char* logLine;
};

class DesignSaverReplyTest : public DesignSaverTest,
                             public ::testing::WithParamInterface<ReplyCase> {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which copies the value into the saver's settings as
        // the scene is built.
        notice = UploadNotice::OneSecond;
        DesignSaverTest::SetUp();
    }
};

TEST_P(DesignSaverReplyTest, OnlyASavedDesignShowsTheNotice) {
    signIn();
    peer.setReply("/services/user_file_submission", GetParam().reply);
    tap("onSaveClicked");
    typeName("Porch");
    tap("onSavePanelPopupClicked");
    ASSERT_TRUE(waitForRequests(1));
    // The log line is the sign that the reply was handled. Checking the notice straight after the
    // request arrived would be too early.
    ASSERT_TRUE(world.runUntil([&] { return world.log.contains(GetParam().logLine); }, 1200));
    world.step();
    EXPECT_EQ(shown("saveImageOnserver"), GetParam().notice);
    // The notice lasts one second, so after 1.1 seconds it is gone for a saved design, and for the
    // other replies it must not have turned up late.
    world.runFor(1.1);
    EXPECT_FALSE(shown("saveImageOnserver"));
}

// A JSON reply without a status counts as refused, not as saved, and carries no reason in the log.
// An HTTP error is logged as failed instead.
INSTANTIATE_TEST_SUITE_P(
    Replies, DesignSaverReplyTest,
    ::testing::Values(ReplyCase{"saved", Reply::success(), true, "design upload \"Porch\" saved"},
                      ReplyCase{"refused", Reply::refusal("Quota full"), false,
                                "design upload \"Porch\" refused: Quota full"},
                      ReplyCase{"noStatus", Reply::json(R"({"message":"ok"})"), false,
                                "design upload \"Porch\" refused"},
                      ReplyCase{"httpError", Reply::httpError(500), false,
                                "design upload \"Porch\" failed"},
                      ReplyCase{"notJson", Reply::notJson(), false, "is not a status record"}),
    testing_support::byLabel);

class DesignSaverFaultTest : public DesignSaverTest,
                             public ::testing::WithParamInterface<talvero::peer::Fault> {
protected:
    void SetUp() override {
        notice = UploadNotice::OneSecond;
        DesignSaverTest::SetUp();
    }
};

// Whatever the service does with the upload, it goes out once, the upload ends, only a whole
// yes shows the notice, and the final screen can save again.
TEST_P(DesignSaverFaultTest, UploadGoesOutOnceAndEnds) {
    signIn();
    peer.setKeepAlive(GetParam().keepAlive);
    peer.setReply("/services/user_file_submission", GetParam().reply);
    tap("onSaveClicked");
    typeName("Porch");
    tap("onSavePanelPopupClicked");
    ASSERT_TRUE(waitForRequests(1));
    // Waits for the uploader to be idle instead of for a log line, because the faults end in
    // different ways.
    ASSERT_TRUE(world.runUntil([&] { return DesignUploader::of(*world).running() == 0; }, 2400));
    // The outcome is read from the log first, then the notice must agree with it, and after that
    // the label decides which faults may count as saved.
    const bool saved = world.log.contains("design upload \"Porch\" saved");
    world.step();
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(shown("saveImageOnserver"), saved);
    const std::string& label = GetParam().label;
    // Only these answer a whole record with a yes in it.
    EXPECT_EQ(saved, label == "SlowDrip" || label == "HugeArrays" || label == "DeepNesting")
        << label;
    // Waits out a notice that may be showing, then makes sure the save button can be reached
    // again.
    world.runFor(1.1);
    EXPECT_TRUE(testing_support::tappable(world, "onSaveClicked"));
}

// Googletest builds test names from these labels, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, DesignSaverFaultTest,
                         ::testing::ValuesIn(talvero::peer::faultyReplies()),
                         [](const auto& info) { return info.param.label; });

class DesignSaverNoticeTest : public DesignSaverTest {
protected:
    void SetUp() override {
        notice = UploadNotice::OneSecond;
        DesignSaverTest::SetUp();
    }
    // The requests argument is the running total, so the second save passes 2. An ASSERT failing
    // in here leaves this helper only; the calling test carries on.
    void save(const std::string& name, size_t requests) {
        tap("onSaveClicked");
        ASSERT_TRUE(world.runUntil([&] { return shown("savePanelPopUp"); }, 120));
        typeName(name);
        tap("onSavePanelPopupClicked");
        ASSERT_TRUE(waitForRequests(requests));
        ASSERT_TRUE(world.runUntil(
            [&] { return world.log.contains("design upload \"" + name + "\" saved"); }, 1200));
        world.step();
    }
};

TEST_F(DesignSaverNoticeTest, ASecondSuccessKeepsTheNoticeForASecondAfterIt) {
    signIn();
    save("First", 1);
    EXPECT_TRUE(shown("saveImageOnserver"));
    world.runFor(0.5);
    save("Second", 2);
    world.runFor(0.7); // past a second after the first reply
    EXPECT_TRUE(shown("saveImageOnserver"));
    world.runFor(0.4);
    EXPECT_FALSE(shown("saveImageOnserver"));
}

class DoorDesignSaverTest : public DesignSaverTest {
protected:
    void SetUp() override {
        // Both values are read while the scene is built, so they have to be in place before the
        // base SetUp.
        category = "1";
        nameField = "customisedDoorNameInput";
        DesignSaverTest::SetUp();
    }
};

TEST_F(DoorDesignSaverTest, DoorDesignsGoWithTheirCategoryAndNameField) {
    signIn();
    tap("onSaveClicked");
    typeName("Balcony door");
    tap("onSavePanelPopupClicked");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(peer.requests()[0].header("category_type"), "1");
    EXPECT_EQ(peer.requests()[0].header("file_name"), "Balcony door");
}

} // namespace
