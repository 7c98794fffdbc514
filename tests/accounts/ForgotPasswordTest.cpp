/*
 * Walks the forgotten-password form through its three popups: the mobile number, the one-time
 * code, and the new password, after which the login canvas is back. askForOtp covers the first
 * step and ends once the reply has been handled, so a test that wants another reply sets it on the
 * peer before calling it. The masking and countdown tables call static functions of UserManager
 * and need no screen.
 */
#include "AccountsWorld.h"

namespace talvero::test {
namespace {

class ForgotPassword : public AccountsTest {
protected:
    // Makes no check of the outcome, so the tests with a failing reply can use it as well.
    void askForOtp(const std::string& number = "9812345678") {
        openScreen();
        tap("onForgotPasswordClicked");
        chooseDialCode("ForgotCountryPicker", "India +91");
        type("mobileNo", number);
        tap("nextEnterMobile");
        settle();
    }
};

TEST_F(ForgotPassword, OtpThenResetBackToLogin) {
    askForOtp();
    // A copy of the requests so far; it does not grow, so it is fetched again before the reset
    // request is examined.
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The number goes out as the picker's code joined to the typed digits: "+91" and "9812345678"
    // with no space.
    EXPECT_EQ(requests[0].form,
              (peer::Pairs{{"phone_no", "+919812345678"}, {"type", "forgot_password"}}));
    EXPECT_TRUE(shown("enterOtpPopup"));
    EXPECT_FALSE(shown("enterMobilePopup"));
    EXPECT_EQ(text("enterOTPText"),
              "Please enter the OTP that has been sent to your mobile no 98******78");
    EXPECT_EQ(text("timerText"), "01:30");

    type("enterOtpInput", "1234");
    tap("nextEnterOTP");
    settle();
    EXPECT_TRUE(shown("resetPasswordPopup"));
    type("newPasswordInput", "newPass1");
    tap("savePassword");
    settle();
    requests = peer.requests();
    EXPECT_EQ(requests.back().form,
              (peer::Pairs{{"new_pass", "newPass1"}, {"phone_no", "+919812345678"}}));
    EXPECT_TRUE(requests.back().hasHeader("Authorization"));
    EXPECT_FALSE(shown("forgotOtpScreen"));
    EXPECT_TRUE(shown("LoginCanvas"));
}

TEST_F(ForgotPassword, RefusedResetShowsUserdata) {
    peer.setReply("/services/reset_password",
                  peer::Reply::json(R"({"status":false,"userdata":"Mobile not registered"})"));
    askForOtp();
    type("enterOtpInput", "1234");
    tap("nextEnterOTP");
    settle();
    type("newPasswordInput", "newPass1");
    tap("savePassword");
    settle();
    // For this request the reason for a refusal is read from the reply's "userdata" member.
    EXPECT_EQ(text("setPasswordError"), "Mobile not registered");
    EXPECT_TRUE(shown("resetPasswordPopup"));
}

// One way the OTP request can fail. The reply is a function, called when the test runs, and the
// captureless lambdas in the table convert to it.
struct BadReply {
    const char* name;
    peer::Reply (*reply)();
    const char* shown;  // in the error field
    const char* logged; // empty when nothing is
};

class ForgotPasswordBadReply : public ForgotPassword,
                               public ::testing::WithParamInterface<BadReply> {};

TEST_P(ForgotPasswordBadReply, OtpRequestSaysWhatWentWrongAndStays) {
    peer.setReply("/services/generateotp", GetParam().reply());
    askForOtp();
    EXPECT_EQ(text("enterMobileError"), GetParam().shown);
    EXPECT_TRUE(shown("enterMobilePopup"));
    EXPECT_FALSE(shown("enterOtpPopup"));
    // An empty text skips the check; it does not assert that nothing was logged.
    if (*GetParam().logged) {
        EXPECT_TRUE(world.log.contains(GetParam().logged));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ForgotPasswordBadReply,
    ::testing::Values(BadReply{"HttpError", [] { return peer::Reply::httpError(500); },
                               "Something Went Wrong, Please Contact Admin", ""},
                      BadReply{"ConnectionClosed", [] { return peer::Reply::closeConnection(); },
                               "Please Check Your Internet Connection", ""},
                      BadReply{"NotARecord", [] { return peer::Reply::notJson(); }, "",
                               "OTP reply is not an OTP record"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForgotPassword, CountdownEndsWithTheResendButton) {
    askForOtp();
    EXPECT_FALSE(shown("resendOTP"));
    // The countdown starts at 90 seconds, so 45 are left here. The next 46 bring the total to 91,
    // just past the end, where the timer gives way to the button.
    world.runFor(45);
    EXPECT_EQ(text("timerText"), "00:45");
    world.runFor(46);
    EXPECT_FALSE(shown("timerText"));
    EXPECT_TRUE(shown("resendOTP"));
    EXPECT_FALSE(um->timerStarted);
}

TEST_F(ForgotPassword, EmptyInputsDisableTheNextButton) {
    openScreen();
    tap("onForgotPasswordClicked");
    world.step();
    EXPECT_FALSE(object("nextEnterMobile").getComponent<platform::Button>()->interactable());
}

struct Mask {
    std::string number, shown;
};
class Masking : public ::testing::TestWithParam<Mask> {};
// Each character between the two ends becomes one star, so ten characters give six stars and five
// give one. Four characters have nothing in between and are shown whole, while three are too few
// for both ends and are masked completely.
TEST_P(Masking, KeepsTwoCharactersAtEachEnd) {
    EXPECT_EQ(UserManager::maskedNumber(GetParam().number), GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(Numbers, Masking,
                         ::testing::Values(Mask{"9812345678", "98******78"}, Mask{"12345", "12*45"},
                                           Mask{"1234", "1234"}, Mask{"123", "***"}, Mask{"", ""}));

struct Clock {
    double left;
    const char* shown;
};
class Countdown : public ::testing::TestWithParam<Clock> {};
// 59.6 rounds to 60 and then splits into 01:00; splitting first could show 00:60. A time below
// zero shows as 00:00.
TEST_P(Countdown, RoundsWholeSecondsBeforeSplitting) {
    EXPECT_EQ(UserManager::countdownText(GetParam().left), GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(Times, Countdown,
                         ::testing::Values(Clock{90, "01:30"}, Clock{59.6, "01:00"},
                                           Clock{59.4, "00:59"}, Clock{0.4, "00:00"},
                                           Clock{-1, "00:00"}, Clock{61, "01:01"}));

// Runs every flow with secrets in it and scans what was logged.
TEST_F(ForgotPassword, NothingSecretReachesTheLog) {
    // The replies carry a key and a code of their own, so the scan covers values that come from
    // the service as well as those typed in.
    peer.setReply("/services/login",
                  peer::Reply::json(R"({"status":true,"key":"SERVICE-KEY-123","userdetail":{}})"));
    peer.setReply("/services/generateotp",
                  peer::Reply::json(R"({"status":true,"message":"","otp":"918273"})"));
    askForOtp();
    type("enterOtpInput", "918273");
    tap("nextEnterOTP");
    settle();
    type("newPasswordInput", "Res3tSecret");
    tap("savePassword");
    settle();
    tap("onGoogleClicked");
    settle();
    // Opened again before the next sign-in, because one that succeeds can leave the login scene.
    openScreen();
    tap("onFbClicked");
    settle();
    openScreen();
    type("loginEmail", "john@talvero.com");
    type("loginPassword", "Pl41nSecret");
    tap("onLoginClicked");
    settle();
    // Read once after all the flows, so a leak in any of them is found. The bare phone number in
    // the list also matches its form with the dial code in front.
    const std::string all = world.log.all();
    for (const std::string secret :
         {"918273", "Res3tSecret", "Pl41nSecret", "GOOGLE-SECRET-ID-TOKEN",
          "GOOGLE-SECRET-AUTH-CODE", "FB-SECRET-ACCESS-TOKEN", "SERVICE-KEY-123", "Authorization",
          "dummy-päss", "ZHVtbXktdXNlcjpkdW1teS1w5HNz", "cata1oguekey", "9812345678",
          "\"name\":\"Asha Rao\""})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace talvero::test
