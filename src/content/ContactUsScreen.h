#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace platform {
class Button;
class InputField;
class TextLabel;
class Toggle;
} // namespace platform

namespace talvero {

// The enquiry form: prefilled from the signed-in user, checked field by field, posted to the
// maker's service, then a thank-you panel.
class ContactUsScreen : public platform::Behaviour {
public:
    static constexpr const char* kDefaultDialCode = "India +91";
    static constexpr std::size_t kMaxMobileLength = 16;

    platform::InputField* userNameInput = nullptr;
    platform::InputField* emailInput = nullptr;
    platform::TextLabel* countryCode = nullptr;
    platform::InputField* mobileNumberInput = nullptr;
    platform::InputField* cityInput = nullptr;
    platform::InputField* queryInput = nullptr;
    platform::Button* submitButton = nullptr;
    platform::TextLabel* enquiryErrorText = nullptr;
    platform::SceneObject* _successEnquiryPanel = nullptr;
    platform::Button* _okayBtn = nullptr;
    platform::Toggle* _whatsAppToggle = nullptr;

    std::string accessUri;

    ContactUsScreen();

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onSubmitClicked();
    void onBackFromContact();

    void resetEnquiryForm();
    // The dial code of the entry the label shows; empty when it shows none.
    std::string CountryCode() const;
    platform::Routine sendFeedback(std::string username, std::string email, std::string mobile,
                                   std::string city, std::string query);

private:
    // The first failing check's message; empty when the form may be sent.
    std::string firstProblem() const;
    void say(const std::string& message);
    bool sending_ = false;
};

} // namespace talvero
