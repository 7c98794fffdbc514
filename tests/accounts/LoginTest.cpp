/*
 * Takes the login form from its field checks to the scene it opens. An invalid email or password
 * shows a message and sends nothing; otherwise one request goes out and the reply decides: an
 * error or refusal leaves the user signed out on the same scene, while success stores the record
 * under "user_data" and opens the scene chosen by Constants::prefs. signIn opens the screen, sends
 * and settles in one call, so replies, the app id and preferences must be set before it.
 */
#include "AccountsWorld.h"

#include "platform/core/Log.h"
#include "platform/io/StoredPreferences.h"
#include "services/StoredUser.h"

namespace talvero::test {
namespace {

// The label becomes part of the test's name, so it may hold only letters and digits.
struct LoginCase {
    const char* label;
    std::string email;
    std::string password;
    std::string message; // empty: the login request is sent
};

class LoginChecks : public AccountsTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginChecks, ShowTheFirstFailingMessageOrSend) {
    const auto& c = GetParam();
    openScreen();
    type("loginEmail", c.email);
    type("loginPassword", c.password);
    tap("onLoginClicked");
    settle();
    if (c.message.empty()) {
        ASSERT_EQ(peer.requests().size(), 1u);
        // The password must arrive exactly as typed.
        EXPECT_EQ(formValue(peer.requests()[0], "password"), c.password);
    } else {
        EXPECT_TRUE(peer.requests().empty());
        EXPECT_TRUE(shown("loginerrorPanel"));
        EXPECT_EQ(text("errormessage"), c.message);
    }
}

const std::string kEmailMessage = "Please enter a valid email";
// Both ends are allowed: 4 and 15 characters pass, 3 and 16 fail.
const std::string kLength = "Password should be between 4 to 15 characters";
// U+1F600 takes two UTF-16 units.
const std::string kFace = "\xf0\x9f\x98\x80";

// The email is checked first, so two empty fields give the email message. Length counts UTF-16
// units: "ab" and the face make 2 + 2 = 4 and pass, while 14 letters and the face make 16 and
// fail, though a reader sees 15 characters. The address with a final line break is sent because
// the email check accepts one.
INSTANTIATE_TEST_SUITE_P(
    Table, LoginChecks,
    ::testing::Values(
        LoginCase{"EmptyBoth", "", "", kEmailMessage},
        LoginCase{"InvalidEmail", "john@b.com", "secret1", kEmailMessage},
        LoginCase{"EmptyPassword", "john@talvero.com", "", "Please enter your password"},
        LoginCase{"Three", "john@talvero.com", "abc", kLength},
        LoginCase{"Four", "john@talvero.com", "abcd", ""},
        LoginCase{"Fifteen", "john@talvero.com", "abcdefghijklmno", ""},
        LoginCase{"Sixteen", "john@talvero.com", "abcdefghijklmnop", kLength},
        LoginCase{"TwoUnitsMakeFour", "john@talvero.com", "ab" + kFace, ""},
        LoginCase{"TwoUnitsMakeSixteen", "john@talvero.com", "abcdefghijklmn" + kFace, kLength},
        LoginCase{"TrailingLineBreakInEmail", "john@talvero.com\n", "abcd", ""}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

class Login : public AccountsTest {
protected:
    void signIn() {
        openScreen();
        type("loginEmail", "john@talvero.com");
        type("loginPassword", "s3cretPass");
        tap("onLoginClicked");
        settle();
    }
};

TEST_F(Login, SendsTheFormWithTheAppScopedDeviceId) {
    // Set before signIn, so that the id is in place when the request is built.
    world.app->id = "app-scoped-7";
    signIn();
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& q = requests[0];
    EXPECT_EQ(q.path, "/apitalvero/services/login");
    // Comparing the whole form also catches an extra or a missing field; "name" is sent empty, not
    // left out.
    EXPECT_EQ(q.form, (peer::Pairs{{"username", "john@talvero.com"},
                                   {"password", "s3cretPass"},
                                   {"name", ""},
                                   {"type", "normal"},
                                   {"device_id", "app-scoped-7"},
                                   {"device_type", "android"}}));
    // The login request carries no such header, whereas the password reset does.
    EXPECT_FALSE(q.hasHeader("Authorization"));
}

TEST_F(Login, NetworkErrorShowsTheConnectionMessage) {
    peer.stop();
    signIn();
    // The capitals differ from the message the forgotten-password form shows for the same failure,
    // so the two texts are not interchangeable.
    EXPECT_EQ(text("errormessage"), "Please check your internet connection");
    EXPECT_TRUE(shown("loginerrorPanel"));
    EXPECT_FALSE(shown("_loginLoaderPanel"));
    EXPECT_EQ(world->sceneName(), "Login-SignUp4");
}

TEST_F(Login, HttpErrorShowsTheAdminMessage) {
    peer.setReply("/services/login", peer::Reply::httpError(500));
    signIn();
    EXPECT_EQ(text("errormessage"), "Something went wrong, Please contact Admin");
    EXPECT_TRUE(world.prefs->getString("user_data").empty());
}

TEST_F(Login, RefusalShowsTheReplyMessageAndStaysSignedOut) {
    peer.setReply("/services/login", peer::Reply::refusal("Invalid username or password"));
    signIn();
    EXPECT_EQ(text("errormessage"), "Invalid username or password");
    EXPECT_FALSE(world.prefs->hasKey("user_data"));
    EXPECT_EQ(world->sceneName(), "Login-SignUp4");
}

TEST_F(Login, UnreadableReplyLeavesTheScreenWithItsLoaderHidden) {
    peer.setReply("/services/login", peer::Reply::notJson());
    signIn();
    EXPECT_FALSE(shown("_loginLoaderPanel"));
    // A reply that cannot be read gives the user no message, unlike an HTTP error or a refusal;
    // only the loader goes away.
    EXPECT_FALSE(shown("loginerrorPanel"));
    EXPECT_EQ(world->sceneName(), "Login-SignUp4");
}

// A successful reply with two members the record does not have, "extra" at the top and "token"
// inside "userdetail", to show that unknown members are dropped at both levels.
constexpr const char* kReply =
    R"({"status":true,"message":"ok","key":"k-1","extra":"dropped","userdetail":{"user_id":"7",)"
    R"("user_name":"john","name":"John","user_email":"john@talvero.com","user_phone":"+919812345678",)"
    R"("file_path":"","windows":[],"doors":[],"token":"dropped too"}})";

TEST_F(Login, SuccessStoresOnlyTheRecordMembers) {
    peer.setReply("/services/login", peer::Reply::json(kReply));
    signIn();
    const std::string stored = world.prefs->getString("user_data");
    // Compared as exact text, so the order of the members matters as well.
    EXPECT_EQ(stored, R"({"status":true,"message":"ok","key":"k-1","userdetail":{"user_id":"7",)"
                      R"("user_name":"john","name":"John","user_email":"john@talvero.com",)"
                      R"("user_phone":"+919812345678","file_path":"","windows":[],"doors":[]}})");
}

TEST_F(Login, ReplyTooLargeToKeepIsAFailedLoginAndKeepsThePreferences) {
    std::string reply = kReply;
    // 13 is the length of "name":"John" with its quotes and colon. The new name alone is
    // kMaxStoredBytes long, so the record around it is bound to exceed the limit.
    reply.replace(reply.find(R"("name":"John")"), 13,
                  R"("name":")" + std::string(platform::StoredPreferences::kMaxStoredBytes, 'J') +
                      "\"");
    peer.setReply("/services/login", peer::Reply::json(reply));
    // An unrelated entry, there to show that the refused write leaves the other preferences
    // untouched.
    world.prefs->setString("fromwindow", "true");
    platform::log::Capture capture;
    signIn();
    EXPECT_FALSE(world.prefs->hasKey("user_data"));
    EXPECT_EQ(world.prefs->getString("fromwindow"), "true");
    EXPECT_EQ(world->sceneName(), "Login-SignUp4");
    EXPECT_FALSE(shown("_loginLoaderPanel"));
    EXPECT_TRUE(capture.contains("stored preferences"));
}

struct Target {
    const char* prefs;
    const char* scene;
    bool backShown;
};
class LoginTarget : public Login, public ::testing::WithParamInterface<Target> {};

TEST_P(LoginTarget, OpensTheScenePrefsNames) {
    // Must be set before the screen opens, because whether the back button shows is checked before
    // any login.
    Constant::Constants::prefs = GetParam().prefs;
    peer.setReply("/services/login", peer::Reply::json(kReply));
    openScreen();
    EXPECT_EQ(shown("_mandatoryBack"), GetParam().backShown);
    type("loginEmail", "john@talvero.com");
    type("loginPassword", "s3cretPass");
    tap("onLoginClicked");
    // Waits for the scene to change instead of settling, and fails if it never does.
    ASSERT_TRUE(world.runUntil([&] { return world->sceneName() != "Login-SignUp4"; }));
    EXPECT_EQ(world->sceneName(), GetParam().scene);
}

// "Aluminium" matches none of the other targets and ends like "Menu": the home menu, with no back
// button.
INSTANTIATE_TEST_SUITE_P(Prefs, LoginTarget,
                         ::testing::Values(Target{"Menu", "Menu 1", false},
                                           Target{"Window", "Live_MenuSel 1", true},
                                           Target{"Door", "Live_MenuSelDoor", true},
                                           Target{"Profile", "MyProfile", true},
                                           Target{"Aluminium", "Menu 1", false}));

// Skipping needs no login: nothing is typed, and the scene is checked straight after the tap
// without waiting for a reply.
TEST_F(Login, SkipOpensTheHomeMenu) {
    openScreen();
    tap("onSkipClicked");
    EXPECT_EQ(world->sceneName(), "Menu 1");
}

} // namespace
} // namespace talvero::test
