// The account forms against a service that answers the form's own request badly (the requests
// before it answered well): the form stays where it was, says why when no whole reply came, and
// its request went out once.
#include "AccountsWorld.h"
#include "peer/Faults.h"
#include "support/TableRows.h"

#include <tuple>

namespace talvero::test {
namespace {

const std::string kNetworkText = "Please Check Your Internet Connection";

class FaultyForms : public AccountsTest {
public: // the table names the steps
    void askForSignUpOtp() {
        openScreen();
        tap("onSignupcanClicked");
        chooseDialCode("SignUpCountryPicker", "India +91");
        type("phone", "9812345678");
        tap("_VerifyButton");
    }
    void verifySignUpOtp() {
        askForSignUpOtp();
        settle();
        type("otpVerifyInput", "4321");
        tap("nextOTPBtn");
    }
    void registerUser() {
        verifySignUpOtp();
        settle();
        type("signUpName", "Asha");
        type("signUpUsername", "asha");
        type("signUpEmail", "asha@talvero.com");
        type("signUpPassword", "abcd1");
        tap("onSignUpClicked");
    }
    void askForResetOtp() {
        openScreen();
        tap("onForgotPasswordClicked");
        chooseDialCode("ForgotCountryPicker", "India +91");
        type("mobileNo", "9812345678");
        tap("nextEnterMobile");
    }
    void verifyResetOtp() {
        askForResetOtp();
        settle();
        type("enterOtpInput", "1234");
        tap("nextEnterOTP");
    }
    void resetPassword() {
        verifyResetOtp();
        settle();
        type("newPasswordInput", "newPass1");
        tap("savePassword");
    }
};

using testing_support::PrintTo;

struct Form {
    const char* label;
    const char* path;            // the request the fault answers
    void (FaultyForms::*fill)(); // up to and including the tap that sends it
    const char* panel;           // stays shown
    const char* errorField;      // says why a reply did not arrive whole
};

const Form kForms[] = {
    {"SignUpOtp", "/services/generateotp", &FaultyForms::askForSignUpOtp, "SignUpCanvas",
     "errormessage1"},
    {"SignUpOtpCheck", "/services/verifyotp", &FaultyForms::verifySignUpOtp, "otpPopup",
     "errormessage2"},
    {"Registration", "/services/register", &FaultyForms::registerUser, "SignUpCanvas",
     "errormessage1"},
    {"ResetOtp", "/services/generateotp", &FaultyForms::askForResetOtp, "enterMobilePopup",
     "enterMobileError"},
    {"ResetOtpCheck", "/services/verifyotp", &FaultyForms::verifyResetOtp, "enterOtpPopup",
     "enterOTPError"},
    {"PasswordReset", "/services/reset_password", &FaultyForms::resetPassword, "resetPasswordPopup",
     "setPasswordError"},
};

class FaultyForm : public FaultyForms,
                   public ::testing::WithParamInterface<std::tuple<Form, peer::Fault>> {};

TEST_P(FaultyForm, StaysSaysWhyAndSendsOnce) {
    const auto& [form, fault] = GetParam();
    peer.setKeepAlive(fault.keepAlive);
    // The steps before answer well; the form's own request gets the fault.
    const std::string path = peer.prefix() + form.path;
    const peer::Reply bad = fault.reply;
    peer.setHandler([path, bad](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
        if (r.path == path)
            return bad;
        if (r.path.ends_with("/services/generateotp"))
            return peer::Reply::json(R"({"status":true,"message":"","otp_from":"SMS"})");
        return std::nullopt;
    });
    (this->*form.fill)();
    settle();
    world.step(10);
    int sent = 0;
    for (const auto& r : peer.requests())
        sent += r.path == path;
    EXPECT_EQ(sent, 1) << "the form's request went out " << sent << " times";
    // A slow, long or deeply nested reply that says yes lets the form go on; every other one
    // leaves it shown.
    if (fault.label == "SlowDrip" || fault.label == "HugeArrays" || fault.label == "DeepNesting")
        return;
    EXPECT_EQ(world->sceneName(), "Login-SignUp4");
    EXPECT_FALSE(shown("_signUpLoaderPanel"));
    EXPECT_TRUE(shown(form.panel)) << form.panel;
    // No whole reply: the form says so. A reply that is not JSON leaves the form as it was,
    // with a log line; members of the wrong types read as a refusal.
    if (fault.label == "EndlessBody" || fault.label == "CutBody" ||
        fault.label == "ClosedWithoutReply")
        EXPECT_EQ(text(form.errorField), kNetworkText);
    else if (fault.label == "NotJson" || fault.label == "NotUtf8")
        EXPECT_TRUE(world.log.contains("is not a")) << fault.label;
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyForm,
                         ::testing::Combine(::testing::ValuesIn(kForms),
                                            ::testing::ValuesIn(peer::faultyReplies())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::get<1>(info.param).label;
                         });

} // namespace
} // namespace talvero::test
