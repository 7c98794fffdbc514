#include "accounts/AccountScenes.h"
#include "accounts/CountryCodeHandler.h"
#include "accounts/CountryCodesData.h"
#include "content/ContactUsScreen.h"
#include "content/EnquiryScenes.h"
#include "content/common/ScreenHeader.h"
#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace {
namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::InputField;
using ui::Place;

constexpr float kWidth = 940;

Place row(float top, float height = 120) {
    return Place::at(Align::Top, 0, -top, kWidth, height);
}
} // namespace

void buildContactUsScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    engine.createObject("CountryCodes").addComponent<CountryCodes>()._countryCodes =
        std::string(shippedCountryCodesJson());

    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", content::kBackground);
    ui::label(canvas, "intro", "Tell us what you are looking for and we will get back to you.",
              row(250, 110), 40, Align::Centre);

    // The picker first, so its list is in place when the screen prefills the form.
    auto& picker = countryCodePicker(canvas, "ContactCountryPicker", "countryCode", 0, 670, kWidth);

    auto& screen = engine.createObject("ContactUsScreen").addComponent<ContactUsScreen>();
    platform::Handle<ContactUsScreen> h(&screen);
    auto bind = [h](void (ContactUsScreen::*m)()) {
        return [h, m] {
            if (h)
                (h.get()->*m)();
        };
    };
    content::screenHeader(canvas, "Contact Us", "onBackFromContact",
                          bind(&ContactUsScreen::onBackFromContact));

    screen.userNameInput =
        &ui::input(canvas, "userNameInput", "Name*", InputField::ContentType::Name, row(390));
    screen.emailInput =
        &ui::input(canvas, "emailInput", "Email*", InputField::ContentType::EmailAddress, row(530));
    screen.countryCode = picker._countryDropdown->captionText;
    screen.mobileNumberInput = &ui::input(canvas, "mobileNumberInput", "Mobile Number*",
                                          InputField::ContentType::Standard, row(810));
    screen.cityInput =
        &ui::input(canvas, "cityInput", "City*", InputField::ContentType::Standard, row(950));
    screen.queryInput = &ui::input(canvas, "queryInput", "Your query*",
                                   InputField::ContentType::Standard, row(1090, 260));
    screen._whatsAppToggle =
        &ui::toggle(canvas, "_whatsAppToggle", false, "Reply to me on WhatsApp", row(1380, 100));
    screen.enquiryErrorText = &ui::label(canvas, "enquiryErrorText", "", row(1500, 90), 38);
    screen.enquiryErrorText->color = content::kError;
    auto& submit = ui::button(canvas, "submitButton", bind(&ContactUsScreen::onSubmitClicked),
                              row(1620, 150), "Submit");
    submit.object().getComponent<platform::Image>()->color = content::kAccent;
    if (auto* t = submit.object().findChild("Text"))
        t->getComponent<platform::TextLabel>()->color = Color::white();
    screen.submitButton = &submit;

    // Shown over the form once an enquiry went through.
    auto& success = ui::panel(canvas, "_successEnquiryPanel", Color(0, 0, 0, 0.6f));
    screen._successEnquiryPanel = &success;
    auto& card = ui::panel(success, "successCard", Color::white(), Place::centre(900, 620));
    ui::label(card, "successTitle", "Thank you!", Place::at(Align::Top, 0, -60, 820, 100), 60,
              Align::Centre)
        .bold = true;
    ui::label(card, "successText", "We have your enquiry and will be in touch soon.",
              Place::at(Align::Top, 0, -190, 820, 180), 44, Align::Centre);
    auto& okay =
        ui::button(card, "_okayBtn", nullptr, Place::at(Align::Bottom, 0, 50, 600, 140), "Okay");
    okay.object().getComponent<platform::Image>()->color = content::kAccent;
    screen._okayBtn = &okay;
}

} // namespace talvero
