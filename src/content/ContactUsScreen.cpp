/*
 * Runs the enquiry form: fills it from the stored user, checks it, sends it and shows the outcome.
 * A submit goes through firstProblem, then sendFeedback, which works out the dial code, waits for
 * the service and either opens the success panel or shows a message in the form. sending_ is set
 * only while a request is on its way and blocks a second submit. Widget pointers are tested before
 * use, so a layout may leave some of them out.
 */
#include "content/ContactUsScreen.h"

#include "accounts/CountryCodeHandler.h"
#include "accounts/EmailValidation.h"
#include "content/common/ReturnToMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/StoredPreferences.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "services/Constants.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "services/WebServices.h"

namespace talvero {

namespace log = platform::log;

namespace {

// A missing field reads as empty, so firstProblem reports it like one left blank.
std::string textOf(const platform::InputField* f) {
    return f ? f->text() : std::string();
}

void setField(platform::InputField* f, const std::string& text) {
    if (f)
        f->setText(text);
}

// A number in the log shows only its last two digits.
std::string masked(const std::string& number) {
    // size() is unsigned, so size() - 2 would wrap for a single digit. Texts this short are
    // starred whole: "7" gives "*", while "98765" gives "***65".
    if (number.size() <= 2)
        return std::string(number.size(), '*');
    return std::string(number.size() - 2, '*') + number.substr(number.size() - 2);
}

// Counts UTF-16 units, so "é" is 1 and not its 2 UTF-8 bytes. When no such length can be had, the
// byte count is used.
std::size_t characters(const std::string& text) {
    return platform::text::utf16Length(text).value_or(text.size());
}

} // namespace

ContactUsScreen::ContactUsScreen()
    : accessUri(Constant::Constants::base_url + Constant::WebServices::accessUriContactUs) {}

void ContactUsScreen::beforeFirstFrame() {
    if (_successEnquiryPanel)
        _successEnquiryPanel->setActive(false);
    // Must come before the stored details are filled in below, as it empties those same fields.
    resetEnquiryForm();
    if (_okayBtn)
        _okayBtn->onClick.add([this] {
            if (_successEnquiryPanel)
                _successEnquiryPanel->setActive(false);
        });

    // Without readable stored user data the form simply stays empty.
    if (auto login =
            services::userFromUserData(engine().preferences().getString(services::userDataKey))) {
        const auto& user = login->userdetail;
        if (!user.name.empty())
            setField(userNameInput, user.name);
        if (!user.user_email.empty())
            setField(emailInput, user.user_email);
        if (!user.user_phone.empty()) {
            std::string phone = user.user_phone;
            // The stored number carries its dial code; the picker shows that part.
            if (phone[0] == '+')
                phone.erase(0, CountryCodeHandler::dialCodeAtStart(phone).size());
            setField(mobileNumberInput, phone);
        }
    }
    if (countryCode)
        countryCode->text = kDefaultDialCode;
}

// The back key goes to a fixed scene, whereas onBackFromContact picks the menu from the stored
// preferences.
void ContactUsScreen::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

void ContactUsScreen::onBackFromContact() {
    engine().loadScene(menuCameFrom(engine().preferences()));
}

// Also used after a successful enquiry. The WhatsApp toggle isn't touched and keeps its state.
void ContactUsScreen::resetEnquiryForm() {
    for (auto* f : {userNameInput, emailInput, mobileNumberInput, cityInput, queryInput})
        setField(f, "");
    say("");
    if (countryCode)
        countryCode->text = kDefaultDialCode;
}

void ContactUsScreen::say(const std::string& message) {
    if (enquiryErrorText)
        enquiryErrorText->text = message;
}

// Returns the message for the first rule that isn't met, or an empty string when all pass. The
// order decides what the user sees: with no name and a bad email, only the name is asked for.
std::string ContactUsScreen::firstProblem() const {
    const std::string email = textOf(emailInput);
    const std::string mobile = textOf(mobileNumberInput);
    // Blank-only texts count as filled in.
    if (textOf(userNameInput).empty())
        return "Please enter your Name";
    if (email.empty())
        return "Please enter your Email";
    if (!Validations::EmailValidation::validateEmail(std::string_view(email)))
        return "Please enter a valid Email";
    // A missing picker counts as no code chosen.
    if (!countryCode || countryCode->text.empty())
        return "Please select your Country Code";
    if (mobile.empty())
        return "Please enter your Mobile Number";
    if (characters(mobile) > kMaxMobileLength)
        return "Please enter a valid Mobile Number";
    if (textOf(cityInput).empty())
        return "Please enter your City";
    if (textOf(queryInput).empty())
        return "Please enter your Query";
    return {};
}

void ContactUsScreen::onSubmitClicked() {
    // One enquiry at a time: a second press while one is on its way would send it twice.
    if (sending_)
        return;
    if (auto problem = firstProblem(); !problem.empty()) {
        say(problem);
        return;
    }
    log::debug("{}", _whatsAppToggle && _whatsAppToggle->isOn() ? 1 : 0);
    say("");
    // The texts are passed by value, so the routine keeps its own copies and edits made during the
    // wait don't change what is sent.
    startRoutine(sendFeedback(textOf(userNameInput), textOf(emailInput), textOf(mobileNumberInput),
                              textOf(cityInput), textOf(queryInput)));
}

// Turns the picker's text into a dial code, trimmed and in lower case before the lookup. An empty
// result means that no code was found.
std::string ContactUsScreen::CountryCode() const {
    if (!countryCode || countryCode->text.empty())
        return {};
    const std::string shown = platform::text::toLowerUtf8(platform::text::trim(countryCode->text));
    log::debug("country code not null{}", shown);
    std::string code = CountryCodeHandler::codeOfShownText(shown);
    if (!code.empty())
        log::debug("{}", code);
    return code;
}

platform::Routine ContactUsScreen::sendFeedback(std::string username, std::string email,
                                                std::string mobile, std::string city,
                                                std::string query) {
    const std::string code = CountryCode();
    // firstProblem only checks that the picker shows some text; that text may still yield no code.
    // Leaving here, before sending_ is set, keeps the form ready for another try.
    if (code.empty()) {
        say("Please select your Country Code");
        co_return;
    }
    const int whatsapp = _whatsAppToggle && _whatsAppToggle->isOn() ? 1 : 0;
    log::debug("phone {}{}", code, masked(mobile));
    log::debug("whatsapp_checked {}", whatsapp);

    sending_ = true;
    if (submitButton)
        submitButton->setInteractable(false);
    // The code goes straight in front of the number: code "44" and mobile "7000" are sent as
    // "447000".
    auto call =
        services::webServices().sendQuery(username, email, city, whatsapp, code + mobile, query);
    co_await call;
    // Cleared before the outcome is looked at, so every exit below leaves the form ready to submit
    // again.
    sending_ = false;
    if (submitButton)
        submitButton->setInteractable(true);

    // Both failures keep the typed texts, so the user can press submit again without refilling the
    // form.
    if (call->isNetworkError() || call->isHttpError()) {
        say(call->isNetworkError() ? "Please Check Your Internet Connection"
                                   : "Something Went Wrong, Please Contact Admin");
        log::error("Error{}", call->error());
        co_return;
    }
    log::debug("Enquery Response{}", call->text());
    const auto* reply = call->reply();
    if (!reply)
        co_return;
    if (reply->status) {
        if (_successEnquiryPanel)
            _successEnquiryPanel->setActive(true);
        // Empties the name, email and number too; the stored details are filled in only before the
        // first frame.
        resetEnquiryForm();
    } else {
        // A refused enquiry shows the service's own message and leaves the fields as they are for
        // correction.
        say(reply->message);
    }
}

} // namespace talvero
