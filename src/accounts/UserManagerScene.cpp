/*
 * Builds the account scene in code: the manager component, the country data and the login, sign-up
 * and forgot-password panels. ui::field stores a widget's address in a UserManager member and
 * hands the widget back, and ui::button ties a click to a UserManager method, so the manager has
 * to exist before any widget. Small helpers keep rows, messages and popups uniform, and
 * countryCodePicker supplies the same searchable dropdown to sign-up and forgot-password.
 * Positions are fixed numbers, so moving or adding a row means adjusting the ones below it.
 */
#include "accounts/AccountScenes.h"
#include "accounts/CountryCodeHandler.h"
#include "accounts/CountryCodesData.h"
#include "accounts/UserManager.h"
#include "platform/ui/Bind.h"
#include "platform/ui/PointerEvents.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
#include "shell/LoadingPanel.h"
#include "shell/Theme.h"

namespace talvero {

namespace {

using platform::Align;
using platform::InputField;
using platform::SceneObject;
using platform::ui::Place;

// Width of a full row. Side-by-side widgets are sized to stay within it.
constexpr float kWidth = 900;
namespace ui = platform::ui;
namespace button = theme::button;
using UM = UserManager;

// Callers give the distance down from the parent's top edge, and the minus sign turns it into the
// offset. For example row(320) is placed at -320 and, being 120 high, ends at 440, which leaves 30
// before row(470).
Place row(float y, float h = 120, float w = kWidth) {
    return Place::at(Align::Top, 0, -y, w, h);
}

// Starts empty but reserves 110 of height, so a message can appear later without moving the rows
// around it.
platform::TextLabel& message(SceneObject& parent, float y) {
    return ui::style(ui::label(parent, {}, "", row(y, 110)), theme::textStyle::message);
}

SceneObject& loader(SceneObject& parent) {
    return loadingPanel(parent, {}, "Please wait...");
}

// Popups are 1000 wide, so a full row of 900 keeps a margin of 50 on both sides.
SceneObject& popup(SceneObject& parent, float y, float h) {
    return ui::panel(parent, {}, theme::pale, Place::at(Align::Top, 0, -y, 1000, h));
}

} // namespace

// Builds a dropdown with its search field and connects both to one CountryCodeHandler. The only
// entry added here is "Country Code*". As in row, y counts downwards. Callers reach the shown text
// through the returned handler's _countryDropdown->captionText, which can be null.
CountryCodeHandler& countryCodePicker(SceneObject& parent, const char* pickerName,
                                      const char* captionName, float x, float y, float w) {
    auto& area = ui::area(parent, pickerName, Place::at(Align::Top, x, -y, w, 120));
    auto& dd = ui::dropdown(area, "_countryDropdown", {"Country Code*"}, Place::fill(), true);
    if (dd.captionText)
        dd.captionText->object().setName(captionName);
    // The handler sits on the dropdown's own object, next to the pointer events that call it, so
    // the three are created and destroyed together.
    auto& handler = dd.object().addComponent<CountryCodeHandler>();
    handler._countryDropdown = &dd;
    // Null when the dropdown has no search field; the wiring below is then skipped as well.
    handler._searchInputField = dd.searchField;
    auto& events = dd.object().addComponent<platform::PointerEvents>();
    ui::bind<&CountryCodeHandler::OnPointerClick>(events.onClick, handler);
    ui::bind<&CountryCodeHandler::OnPointerDown>(events.onDown, handler);
    ui::bind<&CountryCodeHandler::OnSelect>(events.onSelect, handler);
    if (InputField* search = dd.searchField) {
        search->object().setName("_searchInputField");
        // The callbacks are stored in the search field, which is a different object from the
        // handler's. The handle tests false once the handler is gone, where a plain reference
        // would dangle. The search pointer can be captured raw because the field itself holds the
        // callbacks that use it.
        platform::Handle<CountryCodeHandler> h(&handler);
        search->onValueChanged.add([h, search](const std::string&) {
            if (h)
                h->FilterDropdown(search);
        });
        search->onEndEdit.add([h, search](const std::string&) {
            if (h)
                h->CloseSearch(search);
        });
        // Gaining and losing the selection both go to one handler method, told apart by the flag.
        // This is separate from onEndEdit above, which closes the search.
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

// Expects an engine whose scene is still empty of these objects, since each call creates a new
// set. The terms popup is the only object switched off here; the others keep the state they are
// created with.
void buildUserManagerScene(platform::Engine& engine) {

    auto& um = engine.createObject("UserManager").addComponent<UM>();
    auto& root = ui::canvas(engine);
    // The country list is held once, on an object of its own, and not per picker. It is copied
    // into a string that the component owns.
    auto& codes = engine.createObject("CountryCodes");
    codes.addComponent<CountryCodes>()._countryCodes = std::string(shippedCountryCodesJson());

    // Login panel.
    auto& login = ui::field<&UM::LoginCanvas>(um, ui::panel(root, {}, theme::surface));
    ui::group(login);
    ui::label(login, "Title", "Login", row(120, 140), theme::size::title);
    ui::field<&UM::loginEmail>(
        um, ui::input(login, {}, "Email", InputField::ContentType::EmailAddress, row(320)));
    ui::field<&UM::loginPassword>(
        um, ui::input(login, {}, "Password", InputField::ContentType::Password, row(470)));
    // The error label is a child of this panel with an inset of 20 at both sides, so the text does
    // not touch the edge of the coloured area.
    auto& errorPanel =
        ui::field<&UM::loginerrorPanel>(um, ui::panel(login, {}, theme::errorPale, row(610, 120)));
    ui::style(
        ui::field<&UM::errormessage>(um, ui::label(errorPanel, {}, "", Place::fill(20, 0, 20, 0))),
        theme::textStyle::message);
    // The button that submits the form is marked as the default one. Sign-up and each popup with
    // an input follow the same rule, with one default button apiece.
    ui::style(ui::button<&UM::onLoginClicked>(login, um, row(760, 140), "Login"), button::primary)
        .isDefault = true;
    ui::style(
        ui::button<&UM::onForgotPasswordClicked>(login, um, row(930, 110), "Forgot Password?"),
        button::link);
    ui::style(ui::button<&UM::onSignupcanClicked>(login, um, row(1070, 120), "Sign Up"),
              button::secondary);
    // The two social buttons share a line: centred at -230 and 230 with a width of 430, they run
    // from -445 to -15 and from 15 to 445, leaving a gap of 30.
    ui::style(ui::button<&UM::onFbClicked>(login, um, Place::at(Align::Top, -230, -1240, 430, 130),
                                           "Facebook"),
              {theme::facebook, theme::surface});
    ui::style(ui::button<&UM::onGoogleClicked>(
                  login, um, Place::at(Align::Top, 230, -1240, 430, 130), "Google"),
              {theme::google, theme::surface});
    ui::style(ui::button<&UM::onSkipClicked>(login, um, row(1420, 110), "Skip"), button::secondary);
    ui::field<&UM::_mandatoryBack>(
        um, ui::style(ui::button<&UM::onMandatoryBackClicked>(
                          login, um, Place::at(Align::TopLeft, 30, -30, 200, 110), "Back"),
                      button::secondary));
    // _mandatoryBack is kept as a scene object, so the button has to be fetched from it again. The
    // result can be dereferenced because ui::button has just created that object.
    addIcon(*um._mandatoryBack->getComponent<platform::Button>(), icons::back(), 40);
    ui::field<&UM::_loginLoaderPanel>(um, loader(login));

    // Sign-up panel.
    auto& signUp = ui::field<&UM::SignUpCanvas>(um, ui::panel(root, {}, theme::surface));
    ui::group(signUp);
    ui::label(signUp, "Title", "Sign Up", row(60, 120), theme::size::title);
    // Ends at 180 + 110 = 290, just above the first input row at 300.
    ui::field<&UM::errormessage1>(um, message(signUp, 180));
    // From here to the phone number the rows step by 140, a height of 120 plus a gap of 20. A new
    // field in between shifts everything below it.
    ui::field<&UM::signUpName>(
        um, ui::input(signUp, {}, "Name", InputField::ContentType::Name, row(300)));
    ui::field<&UM::signUpUsername>(
        um, ui::input(signUp, {}, "Username", InputField::ContentType::Standard, row(440)));
    ui::field<&UM::signUpEmail>(
        um, ui::input(signUp, {}, "Email", InputField::ContentType::EmailAddress, row(580)));
    ui::field<&UM::signUpPassword>(
        um, ui::input(signUp, {}, "Password", InputField::ContentType::Password, row(720)));
    auto& signUpPicker =
        countryCodePicker(signUp, "SignUpCountryPicker", "countryCode", 0, 860, kWidth);
    // The caption already exists inside the dropdown and was named by countryCodePicker, so its
    // address is assigned directly.
    um.countryCode = signUpPicker._countryDropdown->captionText;
    // Number and verify button fill one row: the input runs from -450 to 190 and the button from
    // 210 to 450, which adds up to the full 900 with a gap of 20.
    ui::field<&UM::phone>(um, ui::input(signUp, {}, "Mobile number",
                                        InputField::ContentType::IntegerNumber,
                                        Place::at(Align::Top, -130, -1000, 640, 120)));
    auto& verify = ui::field<&UM::_VerifyButton>(
        um, ui::style(ui::button<&UM::onVerifyClicked>(
                          signUp, um, Place::at(Align::Top, 330, -1000, 240, 120), "Verify"),
                      button::primary));
    // The caption is found by its child name, so "Text" must match the name ui::button gives it.
    // Without such a child verifyText stays null.
    if (auto* t = verify.object().findChild("Text"))
        ui::field<&UM::verifyText>(um, *t->getComponent<platform::TextLabel>());
    ui::style(ui::button<&UM::ResetMobileNumber>(signUp, um, row(1130, 100), "Change number"),
              button::secondary);
    // Two plain colours serve as the tick box states. They are stored first because the tick below
    // takes its initial sprite from the manager.
    um._acceptTermsCheckImg = {
        platform::Texture::solid(theme::accent, "check"), 0, 0, 0, 0, "check"};
    um._acceptTermsUncheckImg = {
        platform::Texture::solid(theme::line, "uncheck"), 0, 0, 0, 0, "uncheck"};
    // A button without a caption; the image inside it, inset by 10 on each side, is an 80 by 80
    // tick box.
    auto& terms = ui::button<&UM::onAcceptTermsClicked>(
        signUp, um, Place::at(Align::TopLeft, 90, -1260, 100, 100));
    auto& tick = ui::field<&UM::_acceptTerms>(
        um, ui::image(terms.object(), {}, theme::surface, Place::fill(10, 10, 10, 10)));
    // The image covers most of the button, so it must let the pointer through or clicks on the box
    // would not reach onAcceptTermsClicked.
    tick.catchesPointer = false;
    tick.sprite = um._acceptTermsUncheckImg;
    ui::style(ui::button<&UM::onTermsClicked>(signUp, um,
                                              Place::at(Align::TopLeft, 210, -1260, 780, 100),
                                              "I accept the terms and conditions"),
              button::link);
    ui::style(ui::button<&UM::onSignUpClicked>(signUp, um, row(1400, 140), "Sign Up"),
              button::primary)
        .isDefault = true;
    ui::style(ui::button<&UM::BackLoginClicked>(signUp, um, row(1570, 110), "Back to Login"),
              button::secondary);
    auto& termsPopup = ui::field<&UM::_termsPopup>(um, ui::panel(signUp, {}, theme::page));
    ui::label(termsPopup, "Text",
              "Terms and conditions\n\nBy signing up you agree to the terms of use of the Talvero "
              "app.",
              Place::fill(60, 300, 60, 200), 40, Align::Top);
    ui::style(ui::button<&UM::onCloseTerms>(termsPopup, um, row(1700, 120), "Close"),
              button::secondary);
    // Without this the terms would cover the form as soon as the sign-up panel is shown.
    termsPopup.setActive(false);

    // Sign-up OTP popup, below the panel's message so both can be read.
    auto& otp = ui::field<&UM::otpPopup>(um, popup(signUp, 300, 1000));
    // The only label here with rich text on, so the response message may contain markup.
    ui::field<&UM::_otpResponseMessage>(um, ui::label(otp, {}, "", row(40, 160), 40)).richText =
        true;
    ui::field<&UM::otpVerifyInput>(
        um, ui::input(otp, {}, "OTP", InputField::ContentType::Pin, row(220)));
    ui::field<&UM::errormessage2>(um, message(otp, 360));
    // Timer and resend button lie on the same line at 490, so only one of them can be readable at
    // a time. "01:30" is the full countdown of 90 seconds.
    ui::field<&UM::timerTextSignUp>(um,
                                    ui::label(otp, {}, "01:30", row(490, 100), theme::size::body));
    ui::field<&UM::reEnterOTPBtn>(um, ui::style(ui::button<&UM::onSignUpResendOTPClicked>(
                                                    otp, um, row(490, 100, 500), "Resend OTP"),
                                                button::secondary));
    ui::field<&UM::nextOTPBtn>(um, ui::style(ui::button<&UM::onVerifyOtpClicked>(
                                                 otp, um, row(640, 130, 700), "Verify OTP"),
                                             button::primary))
        .isDefault = true;
    ui::style(ui::button<&UM::onSignUpOTPCloseClicked>(otp, um, row(820, 110, 500), "Close"),
              button::secondary);
    ui::field<&UM::_signUpLoaderPanel>(um, loader(signUp));

    // Forgot-password screen over the login panel.
    auto& forgot = ui::field<&UM::forgotOtpScreen>(um, ui::panel(root, {}, theme::dim));
    // Belongs to the screen and not to a popup, so one button closes whichever step is showing. It
    // ends at 200 + 110 = 310, clear of the popups that begin at 360.
    ui::style(ui::button<&UM::onOTPPopupCloseButtonClicked>(
                  forgot, um, Place::at(Align::TopRight, -30, -200, 200, 110), "Close"),
              button::secondary);
    // The three steps, mobile number, OTP and new password, all start at 360 and overlap; showing
    // one means hiding the other two.
    auto& mobile = ui::field<&UM::enterMobilePopup>(um, popup(forgot, 360, 700));
    ui::label(mobile, "Title", "Forgot Password", row(30, 110), theme::size::heading);
    auto& forgotPicker = countryCodePicker(mobile, "ForgotCountryPicker",
                                           "forgetPasswordCountryCode", 0, 170, kWidth);
    // The second picker has a caption name of its own, which keeps it distinct from the sign-up
    // one.
    um.forgetPasswordCountryCode = forgotPicker._countryDropdown->captionText;
    ui::field<&UM::mobileNo>(um, ui::input(mobile, {}, "Mobile number",
                                           InputField::ContentType::IntegerNumber, row(320)));
    ui::field<&UM::enterMobileError>(um, message(mobile, 450));
    ui::field<&UM::nextEnterMobile>(um, ui::style(ui::button<&UM::onNextEnterMobileClicked>(
                                                      mobile, um, row(560, 120, 600), "Next"),
                                                  button::primary))
        .isDefault = true;

    auto& otp2 = ui::field<&UM::enterOtpPopup>(um, popup(forgot, 360, 800));
    ui::field<&UM::enterOTPText>(um, ui::label(otp2, {}, "", row(30, 160), 40));
    ui::field<&UM::enterOtpInput>(
        um, ui::input(otp2, {}, "OTP", InputField::ContentType::Pin, row(210)));
    ui::field<&UM::enterOTPError>(um, message(otp2, 350));
    // Shares its line with resendOTP, the same arrangement as in the sign-up popup.
    ui::field<&UM::timerText>(um, ui::label(otp2, {}, "01:30", row(470, 100), theme::size::body));
    ui::field<&UM::resendOTP>(um, ui::style(ui::button<&UM::onResendOTPClicked>(
                                                otp2, um, row(470, 100, 500), "Resend OTP"),
                                            button::secondary));
    ui::field<&UM::nextEnterOTP>(
        um, ui::style(ui::button<&UM::onNextEnterOTPClicked>(otp2, um, row(620, 120, 600), "Next"),
                      button::primary))
        .isDefault = true;

    auto& reset = ui::field<&UM::resetPasswordPopup>(um, popup(forgot, 360, 600));
    ui::label(reset, "Title", "Set a new password", row(30, 110), theme::size::heading);
    ui::field<&UM::newPasswordInput>(
        um, ui::input(reset, {}, "New password", InputField::ContentType::Password, row(180)));
    ui::field<&UM::setPasswordError>(um, message(reset, 320));
    ui::field<&UM::savePassword>(
        um, ui::style(ui::button<&UM::onSavePasswordClicked>(reset, um, row(450, 120, 600), "Save"),
                      button::primary))
        .isDefault = true;
}

} // namespace talvero
