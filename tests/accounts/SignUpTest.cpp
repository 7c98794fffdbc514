/*
 * Drives the sign-up panel by taps and typed text, then checks the messages on screen, the forms
 * that reached the peer and the state kept in um. Each test starts with openSignUp; verifyNumber
 * then carries a number through both OTP exchanges, and fill types the remaining fields. A
 * scripted reply is set before the tap that sends its request, and settle lets the answer arrive
 * before anything is read. The last two tests cover the country picker, its search and the lists
 * behind it.
 */
#include "AccountsWorld.h"

#include "accounts/CountryCodeHandler.h"

namespace talvero::test {
namespace {

// Has to equal a picker entry exactly. Its "+91" becomes the prefix of the number sent, so typing
// 9812345678 gives +919812345678.
constexpr const char* kIndia = "India +91";

class SignUp : public AccountsTest {
protected:
    void openSignUp() {
        openScreen();
        tap("onSignupcanClicked");
    }
    // Leaves the panel with a verified number. The first settle is needed because the popup that
    // takes the code opens only after the service has answered. Two requests stay in the peer's
    // list, so callers must count from there or clear it.
    void verifyNumber() {
        peer.setReply("/services/generateotp",
                      peer::Reply::json(R"({"status":true,"message":"","otp_from":"SMS"})"));
        chooseDialCode("SignUpCountryPicker", kIndia);
        type("phone", "9812345678");
        tap("_VerifyButton");
        settle();
        type("otpVerifyInput", "4321");
        tap("nextOTPBtn");
        settle();
    }
    // Empty strings are typed as well, which lets a table row leave a field blank.
    void fill(const std::string& name, const std::string& user, const std::string& email,
              const std::string& password) {
        type("signUpName", name);
        type("signUpUsername", user);
        type("signUpEmail", email);
        type("signUpPassword", password);
    }
};

TEST_F(SignUp, OtpFlowVerifiesTheNumberAndCountsDown) {
    openSignUp();
    peer.setReply("/services/generateotp",
                  peer::Reply::json(R"({"status":true,"message":"","otp_from":"SMS"})"));
    chooseDialCode("SignUpCountryPicker", kIndia);
    EXPECT_EQ(text("countryCode"), kIndia);
    type("phone", "9812345678");
    tap("_VerifyButton");
    settle();
    auto requests = peer.requests();
    // One tap must send one request, and the assertion protects the index below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].form,
              (peer::Pairs{{"phone_no", "+919812345678"}, {"type", "registration"}}));
    EXPECT_TRUE(shown("otpPopup"));
    // The word SMS is taken from otp_from in the scripted reply.
    EXPECT_EQ(um->_otpResponseMessage->text, "Please enter OTP sent to you via <B>SMS</B>");
    EXPECT_TRUE(shown("timerTextSignUp"));
    // This button and the timer exclude each other: it stays hidden during the countdown and
    // appears when the timer goes.
    EXPECT_FALSE(shown("reEnterOTPBtn"));
    // After 30 seconds the timer reads 01:00, so it started at about 90. Another 61 make 91, just
    // past its end.
    world.runFor(30);
    EXPECT_EQ(text("timerTextSignUp"), "01:00");
    world.runFor(61);
    EXPECT_FALSE(shown("timerTextSignUp"));
    EXPECT_TRUE(shown("reEnterOTPBtn"));
    EXPECT_FALSE(um->timerStarted);

    // The code is entered after the countdown has ended, and verification still succeeds.
    type("otpVerifyInput", "4321");
    tap("nextOTPBtn");
    settle();
    // The earlier list is a copy and does not grow, so it has to be fetched again.
    requests = peer.requests();
    EXPECT_EQ(requests.back().form, (peer::Pairs{{"otp", "4321"}}));
    EXPECT_FALSE(shown("otpPopup"));
    EXPECT_EQ(text("verifyText"), "Verified");
    EXPECT_TRUE(um->_isOtpVerified);
    // The field is locked once verified, so the number cannot be changed afterwards.
    EXPECT_FALSE(object("phone").getComponent<platform::InputField>()->interactable());
}

TEST_F(SignUp, RefusedOtpRequestSaysWhy) {
    openSignUp();
    peer.setReply("/services/generateotp", peer::Reply::refusal("Number already registered"));
    chooseDialCode("SignUpCountryPicker", kIndia);
    type("phone", "9812345678");
    tap("_VerifyButton");
    settle();
    // The service's own text is shown unchanged; the popup and the timer start only on success.
    EXPECT_EQ(text("errormessage1"), "Number already registered");
    EXPECT_FALSE(shown("otpPopup"));
    EXPECT_FALSE(um->timerStarted);
}

// With both values missing only the dial code is reported, and the number is asked for once a code
// is chosen. Neither press reaches the peer.
TEST_F(SignUp, VerifyNeedsADialCodeThenANumber) {
    openSignUp();
    tap("_VerifyButton");
    EXPECT_EQ(text("errormessage1"), "Please select your Country Code");
    chooseDialCode("SignUpCountryPicker", kIndia);
    tap("_VerifyButton");
    EXPECT_EQ(text("errormessage1"), "Please enter your Phone number");
    EXPECT_TRUE(peer.requests().empty());
}

// One refused form. The label also becomes part of the test's name, so it must be unique and made
// of characters GoogleTest accepts there.
struct Check {
    const char* label;
    std::string name, user, email, password;
    bool verify, acceptTerms;
    std::string message;
};
class SignUpChecks : public SignUp, public ::testing::WithParamInterface<Check> {};

TEST_P(SignUpChecks, InOrder) {
    const auto& c = GetParam();
    openSignUp();
    // The unverified case still types a number, so verification is the only thing missing.
    if (c.verify)
        verifyNumber();
    else
        type("phone", "9812345678");
    fill(c.name, c.user, c.email, c.password);
    // The terms start out accepted, as the registration test succeeds without touching them; this
    // tap withdraws the acceptance.
    if (!c.acceptTerms)
        tap("onAcceptTermsClicked");
    // Verification has already sent requests, so the check is that the count stays the same, not
    // that the list is empty.
    const size_t before = peer.requests().size();
    tap("onSignUpClicked");
    settle();
    EXPECT_EQ(text("errormessage1"), c.message);
    EXPECT_EQ(peer.requests().size(), before);
}

// Each row passes the checks before the one it names and fails that one, which pins their order.
// In the Length row "abc" has 3 characters, one below the minimum of 4. A new check needs its row
// at the matching position, with valid values for the earlier ones.
INSTANTIATE_TEST_SUITE_P(
    Table, SignUpChecks,
    ::testing::Values(Check{"Name", "", "", "", "", true, true, "Please enter your name"},
                      Check{"User", "Asha", "", "", "", true, true, "Please enter your username"},
                      Check{"Email", "Asha", "asha", "", "", true, true, "Please enter your email"},
                      Check{"BadEmail", "Asha", "asha", "1@x.com", "", true, true,
                            "Please enter a valid email"},
                      Check{"Password", "Asha", "asha", "asha@talvero.com", "", true, true,
                            "Please enter your password"},
                      Check{"Length", "Asha", "asha", "asha@talvero.com", "abc", true, true,
                            "Password should be between 4 to 15 characters"},
                      Check{"Verified", "Asha", "asha", "asha@talvero.com", "abcd", false, true,
                            "Please verify your mobile number"},
                      Check{"Terms", "Asha", "asha", "asha@talvero.com", "abcd", true, false,
                            "Please accept the terms and conditions"}),
    [](const auto& i) { return std::string(i.param.label); });

TEST_F(SignUp, RegistersThenSignsIn) {
    openSignUp();
    verifyNumber();
    fill("Asha", "asha", "asha@talvero.com", "abcd1");
    // Dropping the OTP requests makes index 0 the registration and index 1 the login that follows
    // it.
    peer.clearRequests();
    tap("onSignUpClicked");
    ASSERT_TRUE(world.runUntil([&] { return world->sceneName() == "Menu 1"; }));
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].form, (peer::Pairs{{"name", "Asha"},
                                             {"username", "asha"},
                                             {"email", "asha@talvero.com"},
                                             {"pass", "abcd1"},
                                             {"phone", "+919812345678"},
                                             {"device_id", "test-device-id"},
                                             {"device_type", "android"}}));
    // The automatic login sends the email as username, not the "asha" typed in the username field.
    EXPECT_EQ(formValue(requests[1], "username"), "asha@talvero.com");
    EXPECT_EQ(formValue(requests[1], "name"), "Asha");
    EXPECT_EQ(formValue(requests[1], "type"), "normal");
}

// Leaving the panel discards the verification and puts the picker back to its placeholder, so
// returning starts from an unverified number.
TEST_F(SignUp, GoingBackToLoginRequiresVerifyingAgain) {
    openSignUp();
    verifyNumber();
    tap("BackLoginClicked");
    EXPECT_EQ(text("countryCode"), "Country Code*");
    tap("onSignupcanClicked");
    EXPECT_FALSE(um->_isOtpVerified);
    EXPECT_EQ(text("verifyText"), "Verify");
}

// ---- dial codes

TEST_F(SignUp, SearchKeepsEntriesContainingTheTextAndLookupIgnoresCaseAndSpace) {
    openSignUp();
    world.step(2);
    tap("SignUpCountryPicker/_countryDropdown");
    auto* dd = object("SignUpCountryPicker/_countryDropdown").getComponent<platform::Dropdown>();
    ASSERT_TRUE(dd->isExpanded());
    auto* search = dd->searchField;
    ASSERT_NE(search, nullptr);
    search->setText("+35");
    world.step();
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(dd->options.empty());
    for (auto& o : dd->options)
        EXPECT_NE(o.text.find("+35"), std::string::npos) << o.text;
    EXPECT_EQ(text("countryCode"), "Country Code*"); // a search chooses nothing
    search->setText("IRELAND");
    world.step();
    ASSERT_EQ(dd->options.size(), 1u);
    EXPECT_EQ(dd->options[0].text, "Ireland +353");
    // The lookup trims and ignores case, and returns just the dial code. The placeholder and empty
    // text both give an empty string, meaning no code is chosen.
    EXPECT_EQ(um->CountryCode("  ireland +353 "), "+353");
    EXPECT_EQ(um->CountryCode("Country Code*"), "");
    EXPECT_EQ(um->CountryCode(""), "");
}

TEST_F(SignUp, PickerShowsEachEntryOnceAfterTheSceneOptions) {
    openSignUp();
    world.step(2);
    auto* dd = object("SignUpCountryPicker/_countryDropdown").getComponent<platform::Dropdown>();
    ASSERT_GT(dd->options.size(), 200u);
    EXPECT_EQ(dd->options[0].text, "Country Code*");
    EXPECT_EQ(dd->options[1].text, "Afghanistan +93");
    // The dropdown, the handler's static list and the stored asset must agree; entries appended
    // twice to one of them would break this.
    EXPECT_EQ(CountryCodeHandler::_dropdownOptions.size(), dd->options.size());
    EXPECT_EQ(StoreCountryCode::asset()._storeDropdownOptions,
              CountryCodeHandler::_dropdownOptions);
}

} // namespace
} // namespace talvero::test
