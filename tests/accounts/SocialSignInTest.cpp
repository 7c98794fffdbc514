/*
 * Checks Facebook and Google sign-in on the login screen, with the providers replaced by a double
 * that gives prepared answers and counts its calls. A tap leads to the double, its callback leads
 * to a login request, and the peer records that request, so tests settle before reading results.
 * Whatever steers the double is set before the step that uses it. The last two tests use the
 * desktop provider instead, which only logs that sign-in is unavailable.
 */
#include "AccountsWorld.h"

#include "platform/core/Log.h"

namespace talvero::test {
namespace {

using testing_support::SocialSignInDouble;
using Status = platform::GoogleSignInResult::Status;

class SocialSignIn : public AccountsTest {};

TEST_F(SocialSignIn, FacebookLogsInWithTheProviderIdAndNeverSeesTheToken) {
    openScreen();
    EXPECT_EQ(social->initCalls, 1); // the screen initialises Facebook before its first frame
    tap("onFbClicked");
    settle();
    EXPECT_EQ(social->permissions, (std::vector<std::string>{"public_profile", "email"}));
    ASSERT_EQ(social->graphGets.size(), 1u);
    // The profile is requested for the user id the login returned, and the id in that answer
    // becomes the password field below.
    EXPECT_EQ(social->graphGets[0],
              (std::pair<std::string, std::string>{"10001", "id,name,email"}));
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(formValue(requests[0], "username"), "asha@talvero.com");
    EXPECT_EQ(formValue(requests[0], "password"), "10001");
    EXPECT_EQ(formValue(requests[0], "name"), "Asha Rao");
    EXPECT_EQ(formValue(requests[0], "type"), "social");
    // Time must be running at normal speed once the provider is done; a scale left at 0 would
    // stall everything that depends on scaled time.
    EXPECT_EQ(world->timeScale(), 1);
    EXPECT_FALSE(world.log.contains(social->fbAccessToken));
    EXPECT_FALSE(world.log.contains("asha@talvero.com\",")); // no raw provider answer
}

TEST_F(SocialSignIn, FirstFacebookPressOnlyInitialises) {
    // Set before the screen opens, because opening it already makes the first initialisation
    // attempt. That one fails and the press makes the second, hence 2 calls. The press ends there:
    // no permissions are requested, so logging in takes another press.
    social->initialiseSucceeds = false;
    openScreen();
    social->initialiseSucceeds = true;
    tap("onFbClicked");
    EXPECT_EQ(social->initCalls, 2);
    EXPECT_TRUE(social->permissions.empty());
    EXPECT_EQ(social->activateCalls, 1);
    EXPECT_TRUE(world.log.contains("Failed to Initialize the Facebook SDK"));
}

// The answer lists the cancelled flag, the error text and the raw JSON, in that order.
struct GraphCase {
    const char* label;
    platform::GraphResult answer;
};
class EmptyGraph : public AccountsTest, public ::testing::WithParamInterface<GraphCase> {};

// An empty answer, JSON without an id, an error and a cancellation all end the same way: one log
// line and no login request.
TEST_P(EmptyGraph, DoesNotLogInWithoutAUserId) {
    social->graphAnswer = GetParam().answer;
    openScreen();
    tap("onFbClicked");
    settle();
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_TRUE(world.log.contains("Facebook user details not received"));
}

INSTANTIATE_TEST_SUITE_P(Answers, EmptyGraph,
                         ::testing::Values(GraphCase{"Empty", {false, "", ""}},
                                           GraphCase{"NoId", {false, "", R"({"name":"x"})"}},
                                           GraphCase{"Error", {false, "rate limited", ""}},
                                           GraphCase{"Cancelled", {true, "", ""}}),
                         [](const auto& i) { return std::string(i.param.label); });

TEST_F(SocialSignIn, FacebookCancelShowsNothing) {
    social->fbLogin = SocialSignInDouble::FbLogin::Cancel;
    openScreen();
    tap("onFbClicked");
    settle();
    EXPECT_TRUE(world.log.contains("User cancelled login."));
    EXPECT_TRUE(peer.requests().empty());
    // Cancelling is the user's choice, so no error panel opens.
    EXPECT_FALSE(shown("loginerrorPanel"));
}

TEST_F(SocialSignIn, GoogleCompletionOnAnotherThreadRunsOnTheLoop) {
    social->googleOnThread = true;
    openScreen();
    tap("onGoogleClicked");
    // After the join the other thread has finished, so an empty request list proves the completion
    // was queued and not run on that thread.
    social->join();
    EXPECT_TRUE(peer.requests().empty()); // not before the loop takes it
    settle();
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(formValue(requests[0], "username"), "ravi@talvero.com");
    // Google logins put the ID token in the password field, where Facebook logins put the user id.
    EXPECT_EQ(formValue(requests[0], "password"), "GOOGLE-SECRET-ID-TOKEN");
    EXPECT_EQ(formValue(requests[0], "type"), "social");
    EXPECT_EQ(social->googleSignOutCalls, 1);
    ASSERT_FALSE(social->configurations.empty());
    const auto& c = social->configurations.back();
    EXPECT_EQ(c.webClientId, "dummy-client.apps.example");
    EXPECT_TRUE(c.requestIdToken && c.requestAuthCode && c.requestEmail && !c.useGameSignIn);
    EXPECT_TRUE(world.log.contains("Login successed. Welcome Ravi Kumar"));
}

TEST_F(SocialSignIn, GoogleFailureAndCancelOnlyLog) {
    openScreen();
    social->googleAnswer.status = Status::Cancelled;
    tap("onGoogleClicked");
    settle();
    EXPECT_TRUE(world.log.contains("Login is canceled."));
    // The second tap gets through to the provider, so a cancelled attempt does not block the next
    // one. The logged error joins the status code and the message: 12501 and "sign in failed".
    social->googleAnswer.status = Status::Faulted;
    social->googleAnswer.hasInnerError = true;
    social->googleAnswer.statusCode = 12501;
    social->googleAnswer.message = "sign in failed";
    social->googleAnswer.innerError = "no network";
    tap("onGoogleClicked");
    settle();
    EXPECT_TRUE(world.log.contains("Login is faulted."));
    EXPECT_TRUE(world.log.contains("Got Error: 12501 sign in failed"));
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_FALSE(shown("loginerrorPanel"));
}

TEST_F(SocialSignIn, SecondGooglePressWhileItsLoginRunsIsRefused) {
    // The delayed reply keeps the login in flight for the rest of the test.
    peer.setReply("/services/login", peer::Reply::success().after(300));
    openScreen();
    tap("onGoogleClicked");
    // A single step is enough to start the login; settle would wait for its reply and end the
    // state under test.
    world.step();                            // the posted completion
    EXPECT_TRUE(shown("_loginLoaderPanel")); // covers the panel while the login runs
    // Called directly because the loader now covers the button. The provider's count staying at 1
    // shows the press was refused before reaching it.
    um->onGoogleClicked();
    EXPECT_EQ(social->googleSignInCalls, 1);
    EXPECT_TRUE(world.log.contains("Google is logged. Please logout and try again."));
}

// A refusal by the service must lift the block on further Google presses. The second tap therefore
// reaches the provider again and sends a second request.
TEST_F(SocialSignIn, GoogleCanBeTriedAgainAfterTheServiceRefused) {
    peer.setReply("/services/login", peer::Reply::refusal("Account blocked"));
    openScreen();
    tap("onGoogleClicked");
    settle();
    EXPECT_EQ(text("errormessage"), "Account blocked");
    tap("onGoogleClicked");
    settle();
    EXPECT_EQ(social->googleSignInCalls, 2);
    EXPECT_EQ(peer.requests().size(), 2u);
}

TEST(DesktopSocialSignIn, SaysItIsUnavailableAndCallsNothingBack) {
    testing_support::TestWorld world;
    platform::DesktopSocialSignIn desktop;
    bool called = false;
    desktop.facebookInit([&] { called = true; }, [&](bool) { called = true; });
    desktop.googleSignIn(false, [&](platform::GoogleSignInResult) { called = true; });
    // Two steps give a posted callback the chance to run, so the flag staying false means none was
    // queued.
    world.step(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(desktop.facebookInitialised());
    EXPECT_TRUE(world.log.contains("Google sign-in is not available on this device"));
}

TEST_F(SocialSignIn, ScreensFallBackToTheDesktopProvider) {
    // Removing the provider before the screen opens makes the screen use the desktop one. Both
    // presses then leave the user on the login scene with nothing sent.
    world->services().set<platform::SocialSignIn>(nullptr);
    openScreen();
    tap("onGoogleClicked");
    tap("onFbClicked");
    settle();
    EXPECT_TRUE(world.log.contains("Facebook sign-in is not available on this device"));
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_EQ(world->sceneName(), "Login-SignUp4");
}

} // namespace
} // namespace talvero::test
