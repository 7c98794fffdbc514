#include "content/ContactUsScreen.h"
#include "content/EnquiryFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace talvero::test {
namespace {

const std::string kPath = "/services/query";

std::string userData(const std::string& phone) {
    return R"({"status":true,"message":"ok","key":"","userdetail":{"user_id":"7",)"
           R"("name":"Ann Lee","user_email":"ann@example.com","user_phone":")" +
           phone + R"("}})";
}

class ContactTest : public EnquiryTest {
protected:
    void openForm(const std::string& scene = "ContactUs") {
        open(scene);
        world.step(2); // the dial-code picker fills its list at the end of its first frame
    }
    void fill(const std::string& name, const std::string& email, const std::string& mobile,
              const std::string& city, const std::string& query) {
        for (auto [field, value] : {std::pair{"userNameInput", name},
                                    {"emailInput", email},
                                    {"mobileNumberInput", mobile},
                                    {"cityInput", city},
                                    {"queryInput", query}})
            type(field, value);
    }
    void fillValid() { fill("Ann Lee", "ann@example.com", "9800000001", "Pune", "Need windows"); }
    std::string message() { return text("enquiryErrorText"); }
};

using testing_support::PrintTo;

struct Check {
    const char* label;
    const char* name;
    const char* email;
    const char* dialCode; // what the dial-code label shows
    const char* mobile;
    const char* city;
    const char* query;
    const char* message;
};

class ContactChecks : public ContactTest, public ::testing::WithParamInterface<Check> {};

TEST_P(ContactChecks, FirstFailingCheckIsShownAndNothingIsSent) {
    const auto& c = GetParam();
    openForm();
    fill(c.name, c.email, c.mobile, c.city, c.query);
    object("countryCode").getComponent<platform::TextLabel>()->text = c.dialCode;
    tap("submitButton");
    world.step(5);
    EXPECT_EQ(message(), c.message);
    EXPECT_TRUE(requestsTo(kPath).empty());
}

const std::string k16 = "12345678901234ab";
const std::string k17 = "12345678901234567";

INSTANTIATE_TEST_SUITE_P(
    InOrder, ContactChecks,
    ::testing::Values(Check{"no name", "", "", "", "", "", "", "Please enter your Name"},
                      Check{"no email", "Ann", "", "", "", "", "", "Please enter your Email"},
                      Check{"bad email", "Ann", "ann@", "", "", "", "",
                            "Please enter a valid Email"},
                      Check{"no dial code", "Ann", "ann@example.com", "", "", "", "",
                            "Please select your Country Code"},
                      Check{"no mobile", "Ann", "ann@example.com", "India +91", "", "", "",
                            "Please enter your Mobile Number"},
                      Check{"17 characters", "Ann", "ann@example.com", "India +91", k17.c_str(),
                            "Pune", "Hi", "Please enter a valid Mobile Number"},
                      // Sixteen characters pass, letters included.
                      Check{"16 characters pass", "Ann", "ann@example.com", "India +91",
                            k16.c_str(), "", "Hi", "Please enter your City"},
                      Check{"no query", "Ann", "ann@example.com", "India +91", "98", "Pune", "",
                            "Please enter your Query"},
                      // Not in the dial-code list: every check passes, the send refuses.
                      Check{"unknown dial code", "Ann", "ann@example.com", "Atlantis +999", "98",
                            "Pune", "Hi", "Please select your Country Code"}),
    testing_support::byLabel);

TEST_F(ContactTest, SendsTheEnquiryAsAFormWithoutCredentials) {
    openForm();
    fillValid();
    tap("_whatsAppToggle");
    tap("submitButton");
    ASSERT_TRUE(waitForRequests(kPath, 1));
    settle();
    auto q = requestsTo(kPath).front();
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.body, "name=Ann+Lee&email=ann%40example.com&city=Pune&whatsapp_checked=1"
                      "&phone=%2B919800000001&message=Need+windows");
    EXPECT_EQ(q.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(q.hasHeader("Authorization"));
    EXPECT_FALSE(q.hasHeader("X-API-KEY"));
    EXPECT_FALSE(q.chunked);

    EXPECT_TRUE(shown("_successEnquiryPanel"));
    for (const char* f : {"userNameInput", "emailInput", "mobileNumberInput", "cityInput",
                          "queryInput", "enquiryErrorText"})
        EXPECT_EQ(text(f), "") << f;
    EXPECT_EQ(text("countryCode"), "India +91");
    EXPECT_TRUE(object("_whatsAppToggle").getComponent<platform::Toggle>()->isOn());
    EXPECT_FALSE(world.log.contains("9800000001"));
    tap("_okayBtn");
    EXPECT_FALSE(shown("_successEnquiryPanel"));
}

TEST_F(ContactTest, BlankOnlyTextsAreSentUnchanged) {
    openForm();
    fill("  ", "ann@example.com", "98", " ", "   ");
    tap("submitButton");
    ASSERT_TRUE(waitForRequests(kPath, 1));
    auto q = requestsTo(kPath).front();
    EXPECT_EQ(formValue(q, "name"), "  ");
    EXPECT_EQ(formValue(q, "city"), " ");
    EXPECT_EQ(formValue(q, "message"), "   ");
    EXPECT_EQ(formValue(q, "whatsapp_checked"), "0");
}

struct Failure {
    const char* label;
    peer::Reply reply;
    const char* message;
};

class ContactFailures : public ContactTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ContactFailures, ShowTheirMessageAndKeepTheForm) {
    peer.setReply(kPath, GetParam().reply);
    openForm();
    fillValid();
    tap("submitButton");
    ASSERT_TRUE(waitForRequests(kPath, 1));
    settle();
    EXPECT_EQ(message(), GetParam().message);
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    EXPECT_EQ(text("mobileNumberInput"), "9800000001");
    EXPECT_FALSE(shown("_successEnquiryPanel"));
    EXPECT_TRUE(object("submitButton").getComponent<platform::Button>()->interactable());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ContactFailures,
    ::testing::Values(
        Failure{"network", peer::Reply::closeConnection(), "Please Check Your Internet Connection"},
        Failure{"http", peer::Reply::httpError(500), "Something Went Wrong, Please Contact Admin"},
        Failure{"refused", peer::Reply::refusal("Enquiry limit reached"), "Enquiry limit reached"}),
    testing_support::byLabel);

TEST_F(ContactTest, SubmitWaitsWhileAnEnquiryIsOnItsWay) {
    peer.setReply(kPath, peer::Reply::success().after(600));
    openForm();
    fillValid();
    tap("submitButton");
    ASSERT_TRUE(waitForRequests(kPath, 1));
    auto* submit = object("submitButton").getComponent<platform::Button>();
    EXPECT_FALSE(submit->isInteractable());
    settle();
    EXPECT_TRUE(submit->isInteractable());
    EXPECT_TRUE(shown("_successEnquiryPanel"));
    EXPECT_EQ(requestsTo(kPath).size(), 1u);
}

struct Prefill {
    const char* label;
    const char* stored;
    const char* mobile;
};

class ContactPrefill : public ContactTest, public ::testing::WithParamInterface<Prefill> {};

TEST_P(ContactPrefill, TakesTheSignedInUserWithoutTheDialCode) {
    world.prefs->setString("user_data", userData(GetParam().stored));
    openForm();
    EXPECT_EQ(text("userNameInput"), "Ann Lee");
    EXPECT_EQ(text("emailInput"), "ann@example.com");
    EXPECT_EQ(text("mobileNumberInput"), GetParam().mobile);
    EXPECT_EQ(text("countryCode"), "India +91");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, ContactPrefill,
    ::testing::Values(Prefill{"India", "+919800000001", "9800000001"},
                      Prefill{"four character code", "+971501234567", "501234567"},
                      Prefill{"two character code", "+12025550123", "2025550123"},
                      Prefill{"no dial code", "9800000001", "9800000001"},
                      Prefill{"no phone", "", ""}),
    testing_support::byLabel);

TEST_F(ContactTest, SignedOutStartsEmpty) {
    openForm();
    for (const char* f : {"userNameInput", "emailInput", "mobileNumberInput"})
        EXPECT_EQ(text(f), "") << f;
    EXPECT_EQ(text("countryCode"), "India +91");
    EXPECT_FALSE(shown("_successEnquiryPanel"));
}

TEST_F(ContactTest, OlderContactFormSceneIsTheSameForm) {
    openForm("ContactForm");
    fillValid();
    tap("submitButton");
    ASSERT_TRUE(waitForRequests(kPath, 1));
    EXPECT_EQ(formValue(requestsTo(kPath).front(), "phone"), "+919800000001");
}

} // namespace
} // namespace talvero::test
