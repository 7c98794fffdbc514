#include "accounts/UserManager.h"

#include "accounts/CountryCodeHandler.h"
#include "accounts/EmailValidation.h"
#include "accounts/FacebookStart.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/io/StoredPreferences.h"
#include "platform/net/Json.h"
#include "platform/text/Text.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"

#include <cmath>

namespace talvero {

namespace {

using platform::log::debug;
using services::CallOutcome;

constexpr const char* kLoginNetwork = "Please check your internet connection";
constexpr const char* kLoginHttp = "Something went wrong, Please contact Admin";
constexpr const char* kNetwork = "Please Check Your Internet Connection";
constexpr const char* kHttp = "Something Went Wrong, Please Contact Admin";
constexpr const char* kSelectCode = "Please select your Country Code";
constexpr const char* kPasswordLength = "Password should be between 4 to 15 characters";
constexpr const char* kCountryCodeShown = "Country Code*";
// The repeating countdown call runs at the fixed time step.
constexpr double kFixedStep = 0.02;

void show(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}

void setText(platform::TextLabel* label, const std::string& text) {
    if (label)
        label->text = text;
}

void clear(platform::InputField* field) {
    if (field)
        field->setText("");
}

std::string textOf(const platform::InputField* field) {
    return field ? field->text() : "";
}

void setInteractable(platform::Button* b, bool on) {
    if (b)
        b->setInteractable(on);
}

// True when the call did not get through; the field tells the user which way it failed.
template <class Call> bool failed(const Call& call, platform::TextLabel* errorField) {
    if (!call->isNetworkError() && !call->isHttpError())
        return false;
    setText(errorField, call->isNetworkError() ? kNetwork : kHttp);
    return true;
}

// The reply's record, or null with the log line when the reply has another shape.
template <class Call> auto replyOf(const Call& call, const char* notARecord) {
    const auto* reply = call->reply();
    if (!reply)
        platform::log::warning("{}", notARecord);
    return reply;
}

// A panel is enabled and its group interactable together.
void setPanel(platform::SceneObject* canvas, bool on) {
    if (!canvas)
        return;
    canvas->setActive(on);
    if (auto* g = canvas->getComponent<platform::CanvasGroup>())
        g->interactable = on;
}

} // namespace

platform::SocialSignIn& UserManager::social() {
    return platform::socialSignIn(engine());
}

// ---- screen set-up

void UserManager::beforeFirstFrame() {
    if (webClientId.empty())
        webClientId = services::ServiceSettings::get().google_web_client_id;
    if (!social().facebookInitialised())
        initialiseFacebook(social(), *this);
    show(loginerrorPanel, false);
    setPanel(LoginCanvas, true);
    setPanel(SignUpCanvas, false);
    show(forgotOtpScreen, false);
    show(_loginLoaderPanel, false);
    show(_signUpLoaderPanel, false);
    show(otpPopup, false);
    _isOtpVerified = false;
    _istermsChecked = false;
    const auto& prefs = Constant::Constants::prefs;
    show(_mandatoryBack, prefs == "Window" || prefs == "Door" || prefs == "Profile");
}

void UserManager::everyFrame() {
    if (!forgotOtpScreen || !forgotOtpScreen->activeInScene())
        return;
    applyButtonRule(enterMobilePopup, mobileNo, nextEnterMobile);
    applyButtonRule(enterOtpPopup, enterOtpInput, nextEnterOTP);
    applyButtonRule(resetPasswordPopup, newPasswordInput, savePassword);
}

void UserManager::applyButtonRule(platform::SceneObject* popup, platform::InputField* input,
                                  platform::Button* button) {
    if (!popup || !input || !button || !popup->activeInScene())
        return;
    if (input->text().empty())
        button->setInteractable(false);
    else if (input->focused())
        button->setInteractable(true);
}

// ---- login

bool UserManager::passwordLengthAccepted(const std::string& password) {
    auto n = platform::text::utf16Length(password);
    return n && *n >= 4 && *n <= 15;
}

void UserManager::showLoginError(const std::string& message) {
    setText(errormessage, message);
    show(loginerrorPanel, true);
}

void UserManager::onLoginClicked() {
    const std::string email = textOf(loginEmail);
    const std::string password = textOf(loginPassword);
    if (email.empty() || !Validations::EmailValidation::validateEmail(email))
        return showLoginError("Please enter a valid email");
    if (password.empty())
        return showLoginError("Please enter your password");
    if (!passwordLengthAccepted(password))
        return showLoginError(kPasswordLength);
    startRoutine(CallLogin(email, password, "", "normal"));
}

platform::Routine UserManager::CallLogin(std::string username, std::string password,
                                         std::string name, std::string type) {
    debug("login as {}", username);
    show(_loginLoaderPanel, true);
    auto call = services::webServices().login(username, password, name, type,
                                              engine().appServices().deviceId(), DeviceType());
    co_await call;
    show(_loginLoaderPanel, false);
    auto failed = [this] {
        // The Google account was signed out already; let the user try it again.
        if (googleLoginRunning_)
            googleUser.reset();
        googleLoginRunning_ = false;
    };
    if (call->isNetworkError() || call->isHttpError()) {
        showLoginError(call->isNetworkError() ? kLoginNetwork : kLoginHttp);
        platform::log::warning("Error {}", call->error());
        failed();
        co_return;
    }
    debug("Login Response");
    const auto* reply = call->reply();
    if (!reply) {
        platform::log::warning("login reply is not a login record");
        failed();
        co_return;
    }
    if (reply->status) {
        // A user record too large to keep would be lost at the next start: not signed in.
        if (!engine().preferences().setString(services::userDataKey,
                                              services::userDataFromLogin(*reply))) {
            failed();
            co_return;
        }
        const auto& prefs = Constant::Constants::prefs;
        engine().loadScene(prefs == "Window"    ? "Live_MenuSel 1"
                           : prefs == "Door"    ? "Live_MenuSelDoor"
                           : prefs == "Profile" ? "MyProfile"
                                                : "Menu 1");
        co_return;
    }
    showLoginError(reply->message);
    failed();
}

void UserManager::onSocialSignupcanClicked(const SocialLoginUserData& user) {
    startRoutine(CallLogin(user.email, user.id, user.name, "social"));
}

void UserManager::onSkipClicked() {
    engine().loadScene("Menu 1");
}
void UserManager::onMandatoryBackClicked() {
    engine().loadScene("Menu 1");
}

// ---- Facebook

void UserManager::onFbClicked() {
    if (social().facebookInitialised()) {
        platform::Handle<UserManager> self(this);
        social().facebookLogInWithReadPermissions({"public_profile", "email"},
                                                  [self](const platform::FacebookLoginResult& r) {
                                                      if (self)
                                                          self->AuthCallback(r);
                                                  });
        return;
    }
    initialiseFacebook(social(), *this);
}

void UserManager::InitCallback() {
    if (social().facebookInitialised())
        social().facebookActivateApp();
    else
        debug("Failed to Initialize the Facebook SDK");
}

void UserManager::HideCallback(bool appShown) {
    engine().setTimeScale(appShown ? 1 : 0);
}

void UserManager::AuthCallback(const platform::FacebookLoginResult& result) {
    debug("result : {}", result.error);
    if (!social().facebookLoggedIn() || !result.loggedIn) {
        debug("User cancelled login.");
        return;
    }
    debug("Facebook login successed.");
    platform::Handle<UserManager> self(this);
    social().facebookGraphGet(social().facebookUserId(), "id,name,email",
                              [self](const platform::GraphResult& r) {
                                  if (self)
                                      self->APICallBack(r);
                              });
}

void UserManager::APICallBack(const platform::GraphResult& result) {
    // The raw answer carries the user's personal data: only its size is logged.
    debug("result ({} bytes)", result.rawResult.size());
    if (result.cancelled || !result.error.empty()) {
        platform::log::warning("Facebook user details not received: {}",
                               result.cancelled ? "cancelled" : result.error);
        return;
    }
    auto user = platform::json::fromJson<SocialLoginUserData>(result.rawResult);
    if (!user || user->id.empty()) {
        platform::log::warning("Facebook user details not received: no user id");
        return;
    }
    onSocialSignupcanClicked(*user);
}

// ---- Google

void UserManager::onGoogleClicked() {
    if (googleUser) {
        debug("Google is logged. Please logout and try again.");
        return;
    }
    if (!configuration) {
        debug("Google is not init.");
        platform::GoogleConfiguration c;
        c.requestIdToken = true;
        c.webClientId = webClientId;
        configuration = c;
        social().googleConfigure(*configuration);
        configuration->useGameSignIn = false;
        configuration->requestIdToken = true;
        configuration->requestAuthCode = true;
        configuration->requestEmail = true;
        social().googleConfigure(*configuration);
    }
    platform::Handle<UserManager> self(this);
    platform::Engine* loop = &engine();
    social().googleSignIn(false, [self, loop](platform::GoogleSignInResult result) {
        // May run on the provider's thread: the screen is only touched on the frame loop.
        loop->post([self, result = std::move(result)] {
            if (self)
                self->GoogleLoginHandler(result);
        });
    });
}

void UserManager::GoogleLoginHandler(const platform::GoogleSignInResult& task) {
    using Status = platform::GoogleSignInResult::Status;
    if (task.status == Status::Faulted) {
        debug("Login is faulted.");
        if (task.hasInnerError) {
            debug("Got Error: {} {}", task.statusCode, task.message);
            debug("Got Error: {}", task.innerError);
        } else {
            debug("Got Unexpected Exception?!?{}", task.error);
        }
        return;
    }
    if (task.status == Status::Cancelled) {
        debug("Login is canceled.");
        return;
    }
    googleUser = task.user;
    SocialLoginUserData user{task.user.idToken, task.user.displayName, task.user.email};
    debug("Login successed. Welcome {}\n{}", task.user.displayName, task.user.email);
    social().googleSignOut();
    googleLoginRunning_ = true;
    onSocialSignupcanClicked(user);
}

// ---- dial codes

std::string UserManager::CountryCode(const std::string& text) const {
    if (text.empty()) {
        debug("country code: nothing chosen");
        return {};
    }
    debug("country code of {}", text);
    return CountryCodeHandler::codeOfShownText(text);
}

void UserManager::SearchCountry(platform::InputField* countryName) {
    debug("search country : {}", textOf(countryName));
}

// ---- sign-up panel

void UserManager::onSignupcanClicked() {
    setPanel(LoginCanvas, false);
    setPanel(SignUpCanvas, true);
    for (auto* f : {signUpName, signUpUsername, signUpEmail, signUpPassword, phone})
        clear(f);
    _istermsChecked = true;
    if (_acceptTerms)
        _acceptTerms->sprite = _acceptTermsCheckImg;
    setText(errormessage1, "");
    if (phone)
        phone->setInteractable(true);
    setInteractable(_VerifyButton, true);
    setText(verifyText, "Verify");
    _isOtpVerified = false;
}

void UserManager::BackLoginClicked() {
    setText(countryCode, kCountryCodeShown);
    setPanel(SignUpCanvas, false);
    setPanel(LoginCanvas, true);
    show(forgotOtpScreen, false);
}

void UserManager::ResetMobileNumber() {
    clear(mobileNo);
    clear(phone);
    setText(verifyText, "Verify");
    setInteractable(_VerifyButton, true);
    if (phone)
        phone->setInteractable(true);
    _isOtpVerified = false;
}

void UserManager::onAcceptTermsClicked() {
    _istermsChecked = !_istermsChecked;
    if (_acceptTerms)
        _acceptTerms->sprite = _istermsChecked ? _acceptTermsCheckImg : _acceptTermsUncheckImg;
}

void UserManager::onTermsClicked() {
    show(_termsPopup, true);
}
void UserManager::onCloseTerms() {
    show(_termsPopup, false);
}

void UserManager::onVerifyClicked() {
    const std::string code = CountryCode(countryCode ? countryCode->text : "");
    if (code.empty())
        return setText(errormessage1, kSelectCode);
    if (textOf(phone).empty())
        return setText(errormessage1, "Please enter your Phone number");
    setText(errormessage1, "");
    show(otpPopup, true);
    setText(errormessage2, "");
    clear(otpVerifyInput);
    setText(_otpResponseMessage, "");
    startRoutine(
        CallOtp(code + textOf(phone), "registration", errormessage1, nextOTPBtn, false, false));
}

void UserManager::onSignUpResendOTPClicked() {
    const std::string code = CountryCode(countryCode ? countryCode->text : "");
    if (code.empty())
        return setText(errormessage1, kSelectCode);
    startRoutine(
        CallOtp(code + textOf(phone), "registration", errormessage1, reEnterOTPBtn, false, true));
}

void UserManager::onVerifyOtpClicked() {
    startRoutine(VerifyOtp(textOf(otpVerifyInput), errormessage2, nextOTPBtn, false));
}

void UserManager::onSignUpOTPCloseClicked() {
    show(otpPopup, false);
}

void UserManager::onSignUpClicked() {
    const std::string name = textOf(signUpName), user = textOf(signUpUsername),
                      email = textOf(signUpEmail), password = textOf(signUpPassword),
                      number = textOf(phone);
    const char* message = nullptr;
    std::string code;
    if (name.empty())
        message = "Please enter your name";
    else if (user.empty())
        message = "Please enter your username";
    else if (email.empty())
        message = "Please enter your email";
    else if (!Validations::EmailValidation::validateEmail(email))
        message = "Please enter a valid email";
    else if (password.empty())
        message = "Please enter your password";
    else if (!passwordLengthAccepted(password))
        message = kPasswordLength;
    else if (number.empty())
        message = "Please enter your mobile number";
    else if (!_isOtpVerified)
        message = "Please verify your mobile number";
    else if (!_istermsChecked)
        message = "Please accept the terms and conditions";
    else if ((code = CountryCode(countryCode ? countryCode->text : "")).empty())
        message = kSelectCode;
    if (message)
        return setText(errormessage1, message);
    startRoutine(Register(name, user, email, password, code + number));
}

// ---- forgot password

void UserManager::onForgotPasswordClicked() {
    setPanel(LoginCanvas, true);
    setPanel(SignUpCanvas, false);
    show(forgotOtpScreen, true);
    show(enterMobilePopup, true);
    setText(countryCode, kCountryCodeShown);
    setText(forgetPasswordCountryCode, kCountryCodeShown);
    clear(mobileNo);
    setText(enterMobileError, "");
    setText(enterOTPText, "");
    show(enterOtpPopup, false);
    show(resetPasswordPopup, false);
}

void UserManager::onNextEnterMobileClicked() {
    if (textOf(mobileNo).empty())
        return setText(enterMobileError, "Please enter your Mobile number");
    setText(enterMobileError, "");
    const std::string code =
        CountryCode(forgetPasswordCountryCode ? forgetPasswordCountryCode->text : "");
    if (code.empty())
        return setText(enterMobileError, kSelectCode);
    startRoutine(CallOtp(code + textOf(mobileNo), "forgot_password", enterMobileError,
                         nextEnterMobile, true, false));
}

void UserManager::onResendOTPClicked() {
    const std::string code =
        CountryCode(forgetPasswordCountryCode ? forgetPasswordCountryCode->text : "");
    if (code.empty())
        return setText(enterMobileError, kSelectCode);
    startRoutine(CallOtp(code + textOf(mobileNo), "forgot_password", enterOTPError, nextEnterOTP,
                         true, true));
}

void UserManager::onNextEnterOTPClicked() {
    if (textOf(enterOtpInput).empty())
        return setText(enterOTPError, "Please enter OTP");
    setText(enterOTPError, "");
    show(enterOtpPopup, true);
    startRoutine(VerifyOtp(textOf(enterOtpInput), enterOTPError, nextEnterOTP, true));
}

void UserManager::onSavePasswordClicked() {
    const std::string password = textOf(newPasswordInput);
    if (password.empty())
        return setText(setPasswordError, "Please enter password");
    if (!passwordLengthAccepted(password))
        return setText(setPasswordError, kPasswordLength);
    setText(setPasswordError, "");
    show(resetPasswordPopup, true);
    startRoutine(SetPassword(password, textOf(mobileNo), savePassword));
}

void UserManager::onOTPPopupCloseButtonClicked() {
    show(forgotOtpScreen, false);
    show(enterMobilePopup, true);
    show(enterOtpPopup, false);
    show(resetPasswordPopup, false);
}

std::string UserManager::maskedNumber(const std::string& number) {
    std::vector<char32_t> cps;
    if (!platform::text::decodeUtf8(number, cps))
        cps.assign(number.begin(), number.end());
    // Too short to keep both ends apart: show nothing of it.
    if (cps.size() < 4)
        return std::string(cps.size(), '*');
    std::string out;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (i < 2 || i + 2 >= cps.size())
            platform::text::appendUtf8(cps[i], out);
        else
            out += '*';
    }
    return out;
}

// ---- requests

platform::Routine UserManager::CallOtp(std::string text1, std::string type,
                                       platform::TextLabel* errorMessageField,
                                       platform::Button* nextButton,
                                       bool isForgotPasswordVerification, bool isResendClicked) {
    setInteractable(nextButton, false);
    debug("OTP request ({})", type);
    std::string kind;
    if (isForgotPasswordVerification) {
        auto call = services::webServices().generateOtpForgotPassword(text1);
        co_await call;
        setInteractable(nextButton, true);
        if (failed(call, errorMessageField))
            co_return;
        // The reply may carry the code itself: it is not logged.
        debug("Generate OTP Response");
        const auto* reply = replyOf(call, "OTP reply is not an OTP record");
        if (!reply)
            co_return;
        show(forgotOtpScreen, true);
        if (!reply->status) {
            show(enterMobilePopup, !isResendClicked);
            show(enterOtpPopup, isResendClicked);
            show(resetPasswordPopup, false);
            setText(errorMessageField, reply->message);
            co_return;
        }
        show(enterMobilePopup, false);
        show(enterOtpPopup, true);
        show(resetPasswordPopup, false);
        clear(enterOtpInput);
        setText(enterOTPText, "Please enter the OTP that has been sent to your mobile no " +
                                  maskedNumber(textOf(mobileNo)));
        kind = "forgot_password";
    } else {
        auto call = services::webServices().generateOtpRegistration(text1);
        co_await call;
        setInteractable(nextButton, true);
        if (failed(call, errorMessageField))
            co_return;
        debug("Generate OTP Response");
        const auto* reply = replyOf(call, "OTP reply is not an OTP record");
        if (!reply)
            co_return;
        if (!reply->status) {
            // Nothing was sent: say why instead of waiting for a code that never comes.
            show(otpPopup, false);
            setText(errorMessageField, reply->message);
            co_return;
        }
        if (!reply->otp_from.empty())
            setText(_otpResponseMessage,
                    "Please enter OTP sent to you via <B>" + reply->otp_from + "</B>");
        kind = "register";
    }
    if (!timerStarted)
        StartCoundownTimer(kind);
}

platform::Routine UserManager::VerifyOtp(std::string text1, platform::TextLabel* errorMessageField,
                                         platform::Button* nextButton,
                                         bool isForgotPasswordVerification) {
    setInteractable(nextButton, false);
    auto call = services::webServices().verifyOtp(text1);
    co_await call;
    setInteractable(nextButton, true);
    if (failed(call, errorMessageField))
        co_return;
    debug("OTP Verification Response");
    const auto* reply = replyOf(call, "OTP check reply is not an OTP record");
    if (!reply)
        co_return;
    if (isForgotPasswordVerification) {
        show(forgotOtpScreen, true);
        show(enterMobilePopup, false);
        if (reply->status) {
            show(enterOtpPopup, false);
            show(resetPasswordPopup, true);
            clear(newPasswordInput);
        } else {
            show(enterOtpPopup, true);
            show(resetPasswordPopup, false);
            setText(errorMessageField, reply->message);
        }
        co_return;
    }
    if (reply->status) {
        show(otpPopup, false);
        _isOtpVerified = true;
        if (phone)
            phone->setInteractable(false);
        setInteractable(_VerifyButton, false);
        setText(verifyText, "Verified");
        setText(errorMessageField, "");
    } else {
        setText(errorMessageField, reply->message);
    }
}

platform::Routine UserManager::Register(std::string text1, std::string text2, std::string text3,
                                        std::string text4, std::string text5) {
    show(_signUpLoaderPanel, true);
    const std::string number(platform::text::trim(text5));
    debug("phn {}", maskedNumber(number));
    auto call = services::webServices().registerUser(
        text1, text2, text3, text4, number, engine().appServices().deviceId(), DeviceType());
    co_await call;
    show(_signUpLoaderPanel, false);
    if (failed(call, errormessage1))
        co_return;
    const auto* reply = replyOf(call, "registration reply is not a registration record");
    debug("respomse status {}", reply && reply->status);
    if (!reply)
        co_return;
    if (!reply->status) {
        setText(errormessage1, reply->message);
        co_return;
    }
    debug("User Registration Success");
    startRoutine(CallLogin(text3, text4, text1, "normal"));
}

platform::Routine UserManager::SetPassword(std::string text, std::string textMobile,
                                           platform::Button* saveButton) {
    setInteractable(saveButton, false);
    const std::string code =
        CountryCode(forgetPasswordCountryCode ? forgetPasswordCountryCode->text : "");
    if (code.empty()) {
        setText(enterMobileError, kSelectCode);
        setInteractable(saveButton, true);
        co_return;
    }
    auto call = services::webServices().resetPassword(text, code + textMobile);
    co_await call;
    setInteractable(saveButton, true);
    if (failed(call, setPasswordError))
        co_return;
    debug("New Password response");
    const auto* reply = replyOf(call, "password reset reply is not a reset record");
    if (!reply)
        co_return;
    if (reply->status) {
        show(forgotOtpScreen, false);
        show(enterMobilePopup, true);
        show(enterOtpPopup, false);
        show(resetPasswordPopup, false);
    } else {
        show(forgotOtpScreen, true);
        show(enterMobilePopup, false);
        show(enterOtpPopup, false);
        show(resetPasswordPopup, true);
        setText(setPasswordError, reply->userdata);
    }
}

// ---- countdown

std::string UserManager::countdownText(double secondsLeft) {
    long total = std::lround(std::max(0.0, secondsLeft));
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

void UserManager::StartCoundownTimer(const std::string& text) {
    const bool forgot = text == "forgot_password";
    platform::TextLabel* label = forgot ? timerText : timerTextSignUp;
    platform::Button* resend = forgot ? resendOTP : reEnterOTPBtn;
    if (!label)
        return;
    timerStarted = true;
    show(&label->object(), true);
    if (resend)
        show(&resend->object(), false);
    time = float(kCountdownSeconds);
    // Counted against the clock, so the frame rate and the call period do not matter.
    countdownEnd_ = engine().time() + kCountdownSeconds;
    label->text = "01:30";
    cancelCalls();
    if (forgot) {
        cancelCalls(&UserManager::UpdateTimer);
        callRepeating(&UserManager::UpdateTimer, 0, kFixedStep);
    } else {
        cancelCalls(&UserManager::UpdateTimerSignUp);
        callRepeating(&UserManager::UpdateTimerSignUp, 0, kFixedStep);
    }
}

void UserManager::updateCountdown(platform::TextLabel* label, platform::Button* resend) {
    if (!label)
        return;
    if (time > 0) {
        time = float(std::max(0.0, countdownEnd_ - engine().time()));
        label->text = countdownText(time);
        return;
    }
    timerStarted = false;
    show(&label->object(), false);
    if (resend)
        show(&resend->object(), true);
}

void UserManager::UpdateTimer() {
    updateCountdown(timerText, resendOTP);
}
void UserManager::UpdateTimerSignUp() {
    updateCountdown(timerTextSignUp, reEnterOTPBtn);
}

} // namespace talvero
