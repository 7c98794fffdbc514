/*
 * Keeps the widgets, flags and handlers of three account flows in one scene component: login,
 * sign-up and forgotten password. buildUserManagerScene creates the widgets, stores their
 * addresses in the public fields and binds the buttons to the handlers, so the pointers stay null
 * until it has run. The OTP routines take the label and button they work on as parameters, which
 * lets sign-up and forgot-password use the same ones. There is also just one set of countdown
 * fields for the two OTP popups.
 */
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/device/SocialSignIn.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "services/Records.h"

#include <optional>
#include <string>

namespace talvero {

// The account screen: login (also through Facebook and Google), sign-up with a verified mobile
// number, and the forgot-password screens.
class UserManager : public platform::Behaviour {
public:
    // Login panel.
    platform::SceneObject* LoginCanvas = nullptr;
    platform::SceneObject* SignUpCanvas = nullptr;
    platform::InputField* loginEmail = nullptr;
    platform::InputField* loginPassword = nullptr;
    // Parent of errormessage, so the pale background and its text are shown or hidden together by
    // switching this one object.
    platform::SceneObject* loginerrorPanel = nullptr;
    platform::TextLabel* errormessage = nullptr;
    platform::SceneObject* _loginLoaderPanel = nullptr;
    platform::SceneObject* _mandatoryBack = nullptr;
    std::string webClientId;
    // Having a value is the state itself: IsGoogleInit tests nothing else, so filling this marks
    // Google as set up.
    std::optional<platform::GoogleConfiguration> configuration;
    // Has to be emptied on sign-out, since IsGoogleLogged returns true for as long as a user is
    // held here.
    std::optional<platform::GoogleUser> googleUser;

    // Sign-up panel.
    platform::InputField* signUpName = nullptr;
    platform::InputField* signUpUsername = nullptr;
    platform::InputField* signUpEmail = nullptr;
    platform::InputField* signUpPassword = nullptr;
    platform::InputField* phone = nullptr;
    // The caption of the sign-up picker's dropdown, not a label of its own. It holds the entry as
    // shown, which CountryCode turns into a dial code.
    platform::TextLabel* countryCode = nullptr;
    platform::Button* _VerifyButton = nullptr;
    // The caption inside _VerifyButton; it stays null if the button has no child named "Text".
    platform::TextLabel* verifyText = nullptr;
    platform::TextLabel* errormessage1 = nullptr;
    platform::SceneObject* _signUpLoaderPanel = nullptr;
    platform::Image* _acceptTerms = nullptr;
    platform::Sprite _acceptTermsCheckImg;
    platform::Sprite _acceptTermsUncheckImg;
    // Starts false to match the uncheck sprite that the scene builder puts on the tick box. Flag
    // and sprite have to change together, or the box shows the opposite of what is stored.
    bool _istermsChecked = false;
    platform::SceneObject* _termsPopup = nullptr;
    bool _isOtpVerified = false;

    // Sign-up OTP popup.
    platform::SceneObject* otpPopup = nullptr;
    platform::InputField* otpVerifyInput = nullptr;
    platform::TextLabel* errormessage2 = nullptr;
    // Rich text is switched on for this label, so markup in a text assigned here is applied and
    // not printed.
    platform::TextLabel* _otpResponseMessage = nullptr;
    platform::TextLabel* timerTextSignUp = nullptr;
    platform::Button* reEnterOTPBtn = nullptr;
    platform::Button* nextOTPBtn = nullptr;

    // Forgot-password screen.
    platform::SceneObject* forgotOtpScreen = nullptr;
    // This popup, enterOtpPopup and resetPasswordPopup are placed at the same spot, so they can
    // only be used one at a time.
    platform::SceneObject* enterMobilePopup = nullptr;
    platform::TextLabel* forgetPasswordCountryCode = nullptr;
    platform::InputField* mobileNo = nullptr;
    platform::TextLabel* enterMobileError = nullptr;
    platform::Button* nextEnterMobile = nullptr;
    platform::SceneObject* enterOtpPopup = nullptr;
    platform::TextLabel* enterOTPText = nullptr;
    platform::InputField* enterOtpInput = nullptr;
    platform::TextLabel* enterOTPError = nullptr;
    platform::TextLabel* timerText = nullptr;
    platform::Button* resendOTP = nullptr;
    platform::Button* nextEnterOTP = nullptr;
    platform::SceneObject* resetPasswordPopup = nullptr;
    platform::InputField* newPasswordInput = nullptr;
    platform::TextLabel* setPasswordError = nullptr;
    platform::Button* savePassword = nullptr;

    // Countdown before an OTP can be asked for again.
    float time = 90;
    bool timerStarted = false;
    // 90 seconds is the "01:30" written into both timer labels when the scene is built. Change
    // those texts and the separate 90 in time along with it.
    static constexpr double kCountdownSeconds = 90;

    void beforeFirstFrame() override;
    void everyFrame() override;

    // Login.
    void onLoginClicked();
    // The strings are taken by value, so the routine works on its own copies even if the input
    // fields change while it runs.
    platform::Routine CallLogin(std::string username, std::string password, std::string name,
                                std::string type);
    void onSocialSignupcanClicked(const SocialLoginUserData& user);
    void onFbClicked();
    void InitCallback();
    void AuthCallback(const platform::FacebookLoginResult& result);
    void APICallBack(const platform::GraphResult& result);
    void HideCallback(bool appShown);
    void onGoogleClicked();
    void GoogleLoginHandler(const platform::GoogleSignInResult& task);
    bool IsGoogleLogged() const { return googleUser.has_value(); }
    bool IsGoogleInit() const { return configuration.has_value(); }
    void onSkipClicked();
    void onMandatoryBackClicked();
    static std::string DeviceType() { return "android"; }

    // Sign-up.
    void onSignupcanClicked();
    void BackLoginClicked();
    void ResetMobileNumber();
    void onAcceptTermsClicked();
    void onTermsClicked();
    void onCloseTerms();
    void onVerifyClicked();
    void onSignUpResendOTPClicked();
    void onVerifyOtpClicked();
    void onSignUpOTPCloseClicked();
    void onSignUpClicked();

    // Forgot password.
    void onForgotPasswordClicked();
    void onNextEnterMobileClicked();
    void onResendOTPClicked();
    void onNextEnterOTPClicked();
    void onSavePasswordClicked();
    void onOTPPopupCloseButtonClicked();

    // The caller passes the error label and button of its own popup; neither is owned, so both
    // must live as long as the routine uses them. The two flags tell the forgot-password flow from
    // sign-up and a repeated request from a first one.
    platform::Routine CallOtp(std::string text1, std::string type,
                              platform::TextLabel* errorMessageField, platform::Button* nextButton,
                              bool isForgotPasswordVerification, bool isResendClicked);
    platform::Routine VerifyOtp(std::string text1, platform::TextLabel* errorMessageField,
                                platform::Button* nextButton, bool isForgotPasswordVerification);
    // All five parameters have the same type, so the compiler cannot notice two swapped arguments;
    // check the order at the call against the definition.
    platform::Routine Register(std::string text1, std::string text2, std::string text3,
                               std::string text4, std::string text5);
    platform::Routine SetPassword(std::string text, std::string textMobile,
                                  platform::Button* saveButton);

    void StartCoundownTimer(const std::string& text);
    void UpdateTimer();
    void UpdateTimerSignUp();

    // Dial code of a picker's shown text; empty when no entry matches.
    std::string CountryCode(const std::string& countryCode) const;
    void SearchCountry(platform::InputField* countryName);

    // "01:30" for the seconds left; whole seconds are rounded before they are split, so the
    // label never reads "00:60".
    static std::string countdownText(double secondsLeft);
    // The first two and last two characters, the ones between them as "*".
    static std::string maskedNumber(const std::string& number);
    // Password length in UTF-16 units is 4 to 15.
    static bool passwordLengthAccepted(const std::string& password);

private:
    void showLoginError(const std::string& message);
    // Label and button are parameters so that one countdown can serve timerText with resendOTP as
    // well as timerTextSignUp with reEnterOTPBtn.
    void updateCountdown(platform::TextLabel* label, platform::Button* resend);
    void applyButtonRule(platform::SceneObject* popup, platform::InputField* input,
                         platform::Button* button);
    // A reference cannot express a missing service; runApp registers a SocialSignIn on the engine
    // before it loads the first scene.
    platform::SocialSignIn& social();

    double countdownEnd_ = 0;
    bool googleLoginRunning_ = false;
};

} // namespace talvero
