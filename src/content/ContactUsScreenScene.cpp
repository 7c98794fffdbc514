/*
 * Builds the contact form from top to bottom and hands its widgets to ContactUsScreen. The
 * controller is created first because the later calls bind to it: ui::field stores a widget in the
 * named member, and the back and submit buttons call its handlers. The country picker is the
 * exception, since it creates its own widgets and the screen keeps just its caption label. The
 * thank-you panel is created last and hangs on the canvas, not on the form.
 */
#include "accounts/AccountScenes.h"
#include "accounts/CountryCodeHandler.h"
#include "accounts/CountryCodesData.h"
#include "content/ContactUsScreen.h"
#include "content/EnquiryScenes.h"
#include "content/common/InformationLayout.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

namespace {
namespace ui = platform::ui;
using platform::Align;
using platform::InputField;
using ui::Place;

constexpr float kWidth = 940;

// Places a form row by its distance below the top edge, so callers write growing numbers while the
// y offset goes negative. For example, row(390) gives y = -390 with height 120, and the next row
// at 530 leaves a gap of 20.
Place row(float top, float height = 120) {
    return Place::at(Align::Top, 0, -top, kWidth, height);
}
} // namespace

void buildContactUsScene(platform::Engine& engine) {
    using C = ContactUsScreen;
    auto& screen = engine.createObject("ContactUsScreen").addComponent<C>();
    addSurvivingObjects(engine);
    engine.createObject("CountryCodes").addComponent<CountryCodes>()._countryCodes =
        std::string(shippedCountryCodesJson());

    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", theme::page);
    auto header = content::informationHeader(canvas, "Contact us", content::kHeaderBarNames);
    content::backButton<&C::onBackFromContact>(*header.bar, screen, "Back");
    ui::label(canvas, "intro", "Tell us what you are looking for and we will get back to you.",
              row(250, 110), theme::size::small, Align::Centre);

    ui::field<&C::userNameInput>(
        screen, ui::input(canvas, {}, "Name*", InputField::ContentType::Name, row(390)));
    ui::field<&C::emailInput>(
        screen, ui::input(canvas, {}, "Email*", InputField::ContentType::EmailAddress, row(530)));
    // Placed by its own arguments instead of row(), so 670 has to keep the 140 step between the
    // email row at 530 and the mobile row at 810.
    auto& picker = countryCodePicker(canvas, "ContactCountryPicker", "countryCode", 0, 670, kWidth);
    // The screen holds the caption, not the dropdown: CountryCode() works from the text on show,
    // so a new choice needs no further wiring here.
    screen.countryCode = picker._countryDropdown->captionText;
    ui::field<&C::mobileNumberInput>(
        screen,
        ui::input(canvas, {}, "Mobile Number*", InputField::ContentType::Standard, row(810)));
    ui::field<&C::cityInput>(
        screen, ui::input(canvas, {}, "City*", InputField::ContentType::Standard, row(950)));
    // The query box is 260 high and ends at 1350, so a change to its height has to move the toggle
    // at 1380 and the rows after it.
    ui::field<&C::queryInput>(screen, ui::input(canvas, {}, "Your query*",
                                                InputField::ContentType::Standard, row(1090, 260)));
    ui::field<&C::_whatsAppToggle>(
        screen, ui::toggle(canvas, {}, false, "Reply to me on WhatsApp", row(1380, 100)));
    ui::field<&C::enquiryErrorText>(
        screen, ui::style(ui::label(canvas, {}, "", row(1500, 90)), theme::textStyle::message))
        .alignment = Align::Centre;
    // Named after its field rather than its handler: the screen greys it out while sending.
    ui::field<&C::submitButton>(
        screen, ui::style(ui::button<&C::onSubmitClicked>(canvas, screen, row(1620, 150), "Submit"),
                          theme::button::primary))
        .isDefault = true;

    // Shown over the form once an enquiry went through.
    auto& success = ui::field<&C::_successEnquiryPanel>(screen, ui::panel(canvas, {}, theme::dim));
    auto& card = ui::panel(success, "successCard", theme::surface, Place::centre(900, 620));
    ui::style(
        ui::label(card, "successTitle", "Thank you!", Place::at(Align::Top, 0, -60, 820, 100)),
        theme::textStyle::heading)
        .alignment = Align::Centre;
    ui::label(card, "successText", "We have your enquiry and will be in touch soon.",
              Place::at(Align::Top, 0, -190, 820, 180), theme::size::body, Align::Centre);
    // No handler is passed for this button; the screen reaches it through _okayBtn.
    ui::field<&C::_okayBtn>(
        screen,
        ui::style(ui::button(card, {}, nullptr, Place::at(Align::Bottom, 0, 50, 600, 140), "Okay"),
                  theme::button::primary));
}

} // namespace talvero
