#include "accounts/AccountScenes.h"
#include "accounts/CountryCodeHandler.h"
#include "accounts/CountryCodesData.h"
#include "accounts/UserManager.h"
#include "platform/ui/Bind.h"
#include "platform/ui/PointerEvents.h"

namespace talvero {

namespace {

using platform::Align;
using platform::Color;
using platform::InputField;
using platform::SceneObject;
using platform::ui::Place;

constexpr float kWidth = 900;
const Color kError = Color::rgba8(200, 30, 30);
const Color kShade = Color::rgba8(0, 0, 0, 150);

Place row(float y, float h = 120, float w = kWidth) {
    return Place::at(Align::Top, 0, -y, w, h);
}

platform::TextLabel& message(SceneObject& parent, const char* name, float y) {
    auto& l = platform::ui::label(parent, name, "", row(y, 110), 36);
    l.color = kError;
    return l;
}

SceneObject& loader(SceneObject& parent, const char* name) {
    auto& o = platform::ui::panel(parent, name, kShade);
    platform::ui::label(o, "Text", "Please wait...", Place::centre(800, 120), 48).color =
        Color::white();
    return o;
}

const Color kBlue = Color::rgba8(0, 124, 194);
const Color kPale = Color::rgba8(226, 232, 240);

// Buttons are filled, so none reads as plain text on the white panels.
platform::Button& coloured(platform::Button& b, Color background, Color text = Color::white()) {
    if (auto* bg = b.object().getComponent<platform::Image>())
        bg->color = background;
    if (auto* caption = b.object().findInChildren<platform::TextLabel>(true))
        caption->color = text;
    return b;
}
platform::Button& primary(platform::Button& b) {
    return coloured(b, kBlue);
}
platform::Button& secondary(platform::Button& b) {
    return coloured(b, kPale, Color::rgba8(34, 40, 49));
}
// A text link: no fill, the caption in the accent colour.
platform::Button& link(platform::Button& b) {
    return coloured(b, Color::rgba8(255, 255, 255, 0), kBlue);
}

SceneObject& popup(SceneObject& parent, const char* name, float y, float h) {
    auto& o = platform::ui::panel(parent, name, Color::rgba8(240, 244, 250),
                                  Place::at(Align::Top, 0, -y, 1000, h));
    return o;
}

} // namespace

CountryCodeHandler& countryCodePicker(SceneObject& parent, const char* pickerName,
                                      const char* captionName, float x, float y, float w) {
    auto& area = platform::ui::area(parent, pickerName, Place::at(Align::Top, x, -y, w, 120));
    auto& dd =
        platform::ui::dropdown(area, "_countryDropdown", {"Country Code*"}, Place::fill(), true);
    if (dd.captionText)
        dd.captionText->object().setName(captionName);
    auto& handler = dd.object().addComponent<CountryCodeHandler>();
    handler._countryDropdown = &dd;
    handler._searchInputField = dd.searchField;
    auto& events = dd.object().addComponent<platform::PointerEvents>();
    platform::ui::bind<&CountryCodeHandler::OnPointerClick>(events.onClick, handler);
    platform::ui::bind<&CountryCodeHandler::OnPointerDown>(events.onDown, handler);
    platform::ui::bind<&CountryCodeHandler::OnSelect>(events.onSelect, handler);
    if (InputField* search = dd.searchField) {
        search->object().setName("_searchInputField");
        platform::Handle<CountryCodeHandler> h(&handler);
        search->onValueChanged.add([h, search](const std::string&) {
            if (h)
                h->FilterDropdown(search);
        });
        search->onEndEdit.add([h, search](const std::string&) {
            if (h)
                h->CloseSearch(search);
        });
        auto& se = search->object().addComponent<platform::PointerEvents>();
        se.onSelect.add([h](const platform::PointerInfo&) {
            if (h)
                h->OnSelectInputField(true);
        });
        se.onDeselect.add([h](const platform::PointerInfo&) {
            if (h)
                h->OnSelectInputField(false);
        });
    }
    return handler;
}

void buildUserManagerScene(platform::Engine& engine) {
    namespace ui = platform::ui;
    auto& root = ui::canvas(engine);
    auto& codes = engine.createObject("CountryCodes");
    codes.addComponent<CountryCodes>()._countryCodes = std::string(shippedCountryCodesJson());

    // The controller is added last so the pickers load their lists before it hides panels.
    UserManager um;
    auto bind = [&engine](void (UserManager::*m)()) {
        return [&engine, m] {
            if (auto* c = engine.findComponent<UserManager>(true))
                (c->*m)();
        };
    };

    // Login panel.
    auto& login = ui::panel(root, "LoginCanvas", Color::white());
    ui::group(login);
    um.LoginCanvas = &login;
    ui::label(login, "Title", "Login", row(120, 140), 64);
    um.loginEmail =
        &ui::input(login, "loginEmail", "Email", InputField::ContentType::EmailAddress, row(320));
    um.loginPassword =
        &ui::input(login, "loginPassword", "Password", InputField::ContentType::Password, row(470));
    um.loginerrorPanel =
        &ui::panel(login, "loginerrorPanel", Color::rgba8(255, 235, 235), row(610, 120));
    um.errormessage =
        &ui::label(*um.loginerrorPanel, "errormessage", "", Place::fill(20, 0, 20, 0), 36);
    um.errormessage->color = kError;
    primary(ui::button(login, "onLoginClicked", bind(&UserManager::onLoginClicked), row(760, 140),
                       "Login"));
    link(ui::button(login, "onForgotPasswordClicked", bind(&UserManager::onForgotPasswordClicked),
                    row(930, 110), "Forgot Password?"));
    secondary(ui::button(login, "onSignupcanClicked", bind(&UserManager::onSignupcanClicked),
                         row(1070, 120), "Sign Up"));
    coloured(ui::button(login, "onFbClicked", bind(&UserManager::onFbClicked),
                        Place::at(Align::Top, -230, -1240, 430, 130), "Facebook"),
             Color::rgba8(59, 89, 152));
    coloured(ui::button(login, "onGoogleClicked", bind(&UserManager::onGoogleClicked),
                        Place::at(Align::Top, 230, -1240, 430, 130), "Google"),
             Color::rgba8(219, 68, 55));
    secondary(ui::button(login, "onSkipClicked", bind(&UserManager::onSkipClicked), row(1420, 110),
                         "Skip"));
    um._mandatoryBack =
        &secondary(ui::button(login, "_mandatoryBack", bind(&UserManager::onMandatoryBackClicked),
                              Place::at(Align::TopLeft, 30, -30, 200, 110), "Back"))
             .object();
    um._loginLoaderPanel = &loader(login, "_loginLoaderPanel");

    // Sign-up panel.
    auto& signUp = ui::panel(root, "SignUpCanvas", Color::white());
    ui::group(signUp);
    um.SignUpCanvas = &signUp;
    ui::label(signUp, "Title", "Sign Up", row(60, 120), 60);
    um.errormessage1 = &message(signUp, "errormessage1", 180);
    um.signUpName =
        &ui::input(signUp, "signUpName", "Name", InputField::ContentType::Name, row(300));
    um.signUpUsername = &ui::input(signUp, "signUpUsername", "Username",
                                   InputField::ContentType::Standard, row(440));
    um.signUpEmail =
        &ui::input(signUp, "signUpEmail", "Email", InputField::ContentType::EmailAddress, row(580));
    um.signUpPassword = &ui::input(signUp, "signUpPassword", "Password",
                                   InputField::ContentType::Password, row(720));
    auto& signUpPicker =
        countryCodePicker(signUp, "SignUpCountryPicker", "countryCode", 0, 860, kWidth);
    um.countryCode = signUpPicker._countryDropdown->captionText;
    um.phone = &ui::input(signUp, "phone", "Mobile number", InputField::ContentType::IntegerNumber,
                          Place::at(Align::Top, -130, -1000, 640, 120));
    auto& verify = primary(ui::button(signUp, "_VerifyButton", bind(&UserManager::onVerifyClicked),
                                      Place::at(Align::Top, 330, -1000, 240, 120), "Verify"));
    um._VerifyButton = &verify;
    if (auto* t = verify.object().findChild("Text")) {
        t->setName("verifyText");
        um.verifyText = t->getComponent<platform::TextLabel>();
    }
    secondary(ui::button(signUp, "ResetMobileNumber", bind(&UserManager::ResetMobileNumber),
                         row(1130, 100), "Change number"));
    um._acceptTermsCheckImg = {
        platform::Texture::solid(Color::rgba8(0, 124, 194), "check"), 0, 0, 0, 0, "check"};
    um._acceptTermsUncheckImg = {
        platform::Texture::solid(Color::rgba8(220, 220, 220), "uncheck"), 0, 0, 0, 0, "uncheck"};
    auto& terms =
        ui::button(signUp, "onAcceptTermsClicked", bind(&UserManager::onAcceptTermsClicked),
                   Place::at(Align::TopLeft, 90, -1260, 100, 100));
    um._acceptTerms =
        &ui::image(terms.object(), "_acceptTerms", Color::white(), Place::fill(10, 10, 10, 10));
    um._acceptTerms->catchesPointer = false;
    um._acceptTerms->sprite = um._acceptTermsUncheckImg;
    link(ui::button(signUp, "onTermsClicked", bind(&UserManager::onTermsClicked),
                    Place::at(Align::TopLeft, 210, -1260, 780, 100),
                    "I accept the terms and conditions"));
    primary(ui::button(signUp, "onSignUpClicked", bind(&UserManager::onSignUpClicked),
                       row(1400, 140), "Sign Up"));
    secondary(ui::button(signUp, "BackLoginClicked", bind(&UserManager::BackLoginClicked),
                         row(1570, 110), "Back to Login"));
    um._termsPopup = &ui::panel(signUp, "_termsPopup", Color::rgba8(250, 250, 250));
    ui::label(*um._termsPopup, "Text",
              "Terms and conditions\n\nBy signing up you agree to the terms of use of the Talvero "
              "app.",
              Place::fill(60, 300, 60, 200), 40, Align::Top);
    secondary(ui::button(*um._termsPopup, "onCloseTerms", bind(&UserManager::onCloseTerms),
                         row(1700, 120), "Close"));
    um._termsPopup->setActive(false);

    // Sign-up OTP popup, below the panel's message so both can be read.
    um.otpPopup = &popup(signUp, "otpPopup", 300, 1000);
    auto& otp = *um.otpPopup;
    um._otpResponseMessage = &ui::label(otp, "_otpResponseMessage", "", row(40, 160), 40);
    um._otpResponseMessage->richText = true;
    um.otpVerifyInput =
        &ui::input(otp, "otpVerifyInput", "OTP", InputField::ContentType::Pin, row(220));
    um.errormessage2 = &message(otp, "errormessage2", 360);
    um.timerTextSignUp = &ui::label(otp, "timerTextSignUp", "01:30", row(490, 100), 44);
    um.reEnterOTPBtn =
        &secondary(ui::button(otp, "reEnterOTPBtn", bind(&UserManager::onSignUpResendOTPClicked),
                              row(490, 100, 500), "Resend OTP"));
    um.nextOTPBtn = &primary(ui::button(otp, "nextOTPBtn", bind(&UserManager::onVerifyOtpClicked),
                                        row(640, 130, 700), "Verify OTP"));
    secondary(ui::button(otp, "onSignUpOTPCloseClicked",
                         bind(&UserManager::onSignUpOTPCloseClicked), row(820, 110, 500), "Close"));
    um._signUpLoaderPanel = &loader(signUp, "_signUpLoaderPanel");

    // Forgot-password screen over the login panel.
    um.forgotOtpScreen = &ui::panel(root, "forgotOtpScreen", kShade);
    auto& forgot = *um.forgotOtpScreen;
    secondary(ui::button(forgot, "onOTPPopupCloseButtonClicked",
                         bind(&UserManager::onOTPPopupCloseButtonClicked),
                         Place::at(Align::TopRight, -30, -200, 200, 110), "Close"));
    um.enterMobilePopup = &popup(forgot, "enterMobilePopup", 360, 700);
    auto& mobile = *um.enterMobilePopup;
    ui::label(mobile, "Title", "Forgot Password", row(30, 110), 52);
    auto& forgotPicker = countryCodePicker(mobile, "ForgotCountryPicker",
                                           "forgetPasswordCountryCode", 0, 170, kWidth);
    um.forgetPasswordCountryCode = forgotPicker._countryDropdown->captionText;
    um.mobileNo = &ui::input(mobile, "mobileNo", "Mobile number",
                             InputField::ContentType::IntegerNumber, row(320));
    um.enterMobileError = &message(mobile, "enterMobileError", 450);
    um.nextEnterMobile =
        &primary(ui::button(mobile, "nextEnterMobile", bind(&UserManager::onNextEnterMobileClicked),
                            row(560, 120, 600), "Next"));

    um.enterOtpPopup = &popup(forgot, "enterOtpPopup", 360, 800);
    auto& otp2 = *um.enterOtpPopup;
    um.enterOTPText = &ui::label(otp2, "enterOTPText", "", row(30, 160), 40);
    um.enterOtpInput =
        &ui::input(otp2, "enterOtpInput", "OTP", InputField::ContentType::Pin, row(210));
    um.enterOTPError = &message(otp2, "enterOTPError", 350);
    um.timerText = &ui::label(otp2, "timerText", "01:30", row(470, 100), 44);
    um.resendOTP = &secondary(ui::button(otp2, "resendOTP", bind(&UserManager::onResendOTPClicked),
                                         row(470, 100, 500), "Resend OTP"));
    um.nextEnterOTP =
        &primary(ui::button(otp2, "nextEnterOTP", bind(&UserManager::onNextEnterOTPClicked),
                            row(620, 120, 600), "Next"));

    um.resetPasswordPopup = &popup(forgot, "resetPasswordPopup", 360, 600);
    auto& reset = *um.resetPasswordPopup;
    ui::label(reset, "Title", "Set a new password", row(30, 110), 52);
    um.newPasswordInput = &ui::input(reset, "newPasswordInput", "New password",
                                     InputField::ContentType::Password, row(180));
    um.setPasswordError = &message(reset, "setPasswordError", 320);
    um.savePassword =
        &primary(ui::button(reset, "savePassword", bind(&UserManager::onSavePasswordClicked),
                            row(450, 120, 600), "Save"));

    engine.createObject("UserManager").addComponent<UserManager>(um);
}

} // namespace talvero
