#include "ServiceFixture.h"
#include "services/Constants.h"
#include "services/WebServices.h"
#include "support/TableRows.h"

#include <functional>

using talvero::Constant::WebServices;
using talvero::peer::Pairs;
using talvero::services::WebServiceClient;

namespace {

using testing_support::PrintTo;

using namespace talvero::test;

enum class Key { None, Content, Catalogue };

struct Sent {
    std::function<bool()> isDone;
    std::shared_ptr<void> keep;
};
template <class Reply> Sent hold(talvero::services::Call<Reply> call) {
    auto raw = call.get();
    return {[raw] { return raw->isDone(); }, std::move(call)};
}

struct Row {
    const char* label;
    std::string path;
    std::function<Sent(WebServiceClient&)> send;
    Pairs fields;
    Key key;
};

class RequestTable : public ServiceTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RequestTable, SendsItsFieldsInOrderAndItsHeaders) {
    const Row& row = GetParam();
    Sent sent = row.send(service);
    ASSERT_TRUE(pumpUntilDone(http, sent));
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& q = requests[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.path, "/apitalvero" + row.path);
    EXPECT_EQ(q.form, row.fields);
    EXPECT_EQ(q.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(q.chunked);
    if (row.key == Key::None) {
        EXPECT_FALSE(q.hasHeader("Authorization"));
        EXPECT_FALSE(q.hasHeader("X-API-KEY"));
        return;
    }
    EXPECT_EQ(q.header("Authorization"), dummyAuthorization);
    EXPECT_EQ(q.header("X-API-KEY"), row.key == Key::Content ? dummyContentKey : dummyCatalogueKey);
    auto names = q.headerNames();
    auto auth = std::find(names.begin(), names.end(), "Authorization");
    auto key = std::find(names.begin(), names.end(), "X-API-KEY");
    EXPECT_LT(auth, key);
}

template <class F> std::function<Sent(WebServiceClient&)> call(F f) {
    return [f](WebServiceClient& s) { return hold(f(s)); };
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RequestTable,
    ::testing::Values(
        Row{"get_page",
            "/services/get_page",
            call([](auto& s) { return s.getPage(13); }),
            {{"id", "13"}},
            Key::Content},
        Row{"awards",
            "/services/awards_accreditions",
            call([](auto& s) { return s.awardsAccreditation(); }),
            {},
            Key::Catalogue},
        Row{"innovation",
            "/services/innovation",
            call([](auto& s) { return s.innovations(); }),
            {},
            Key::Catalogue},
        Row{"product_type",
            "/services/product_type",
            call([](auto& s) { return s.productListing(2); }),
            {{"product_type_id", "2"}},
            Key::Catalogue},
        Row{"trivia",
            "/services/trivia",
            call([](auto& s) { return s.trivia(); }),
            {},
            Key::Catalogue},
        Row{"service",
            "/services/service",
            call([](auto& s) { return s.serviceInfrastructure(); }),
            {},
            Key::Catalogue},
        Row{"green",
            "/services/green",
            call([](auto& s) { return s.green(); }),
            {},
            Key::Catalogue},
        Row{"video",
            "/services/video",
            call([](auto& s) { return s.videos(); }),
            {},
            Key::Catalogue},
        Row{"dealer_block",
            "/services/dealer_block",
            call([](auto& s) { return s.partnersShowroom(2, "4", "17", ""); }),
            {{"location_type", "2"}, {"state_id", "4"}, {"city_id", "17"}, {"block_id", ""}},
            Key::Catalogue},
        Row{"state_city_block",
            "/services/state_city_block",
            call([](auto& s) { return s.partnersData(); }),
            {},
            Key::Catalogue},
        Row{"user_profile",
            "/services/user_profile",
            call([](auto& s) { return s.profile("a+b@example.com"); }),
            {{"email", "a+b@example.com"}},
            Key::Catalogue},
        Row{"user_profile_update",
            "/services/user_profile_update",
            call([](auto& s) { return s.updateProfile("a@example.com", "Asha & Ravi"); }),
            {{"email", "a@example.com"}, {"name", "Asha & Ravi"}},
            Key::Catalogue},
        Row{"login",
            "/services/login",
            call([](auto& s) {
                return s.login("user@example.com", "p=ss&word", "", "normal", "dev-1");
            }),
            {{"username", "user@example.com"},
             {"password", "p=ss&word"},
             {"name", ""},
             {"type", "normal"},
             {"device_id", "dev-1"},
             {"device_type", "android"}},
            Key::None},
        Row{"generateotp_registration",
            "/services/generateotp",
            call([](auto& s) { return s.generateOtpRegistration("+919800000000"); }),
            {{"phone_no", "+919800000000"}, {"type", "registration"}},
            Key::None},
        Row{"generateotp_forgot",
            "/services/generateotp",
            call([](auto& s) { return s.generateOtpForgotPassword("+919800000000"); }),
            {{"phone_no", "+919800000000"}, {"type", "forgot_password"}},
            Key::None},
        Row{"reset_password",
            "/services/reset_password",
            call([](auto& s) { return s.resetPassword("n3w pass", "+919800000000"); }),
            {{"new_pass", "n3w pass"}, {"phone_no", "+919800000000"}},
            Key::Catalogue},
        Row{"verifyotp",
            "/services/verifyotp",
            call([](auto& s) { return s.verifyOtp("123456"); }),
            {{"otp", "123456"}},
            Key::None},
        Row{"register",
            "/services/register",
            call(
                [](auto& s) {
                    return s.registerUser("Asha", "asha", "asha@example.com", "pw", "+919800000000",
                                          "dev-1");
                }),
            {{"name", "Asha"},
             {"username", "asha"},
             {"email", "asha@example.com"},
             {"pass", "pw"},
             {"phone", "+919800000000"},
             {"device_id", "dev-1"},
             {"device_type", "android"}},
            Key::None},
        Row{"logout",
            "/services/logout",
            call([](auto& s) { return s.logout("42"); }),
            {{"user_id", "42"}},
            Key::Catalogue},
        Row{"query",
            "/services/query",
            call(
                [](auto& s) {
                    return s.sendQuery("Asha", "asha@example.com", "Pune", 1, "9800000000",
                                       "Hello\nthere");
                }),
            {{"name", "Asha"},
             {"email", "asha@example.com"},
             {"city", "Pune"},
             {"whatsapp_checked", "1"},
             {"phone", "9800000000"},
             {"message", "Hello\nthere"}},
            Key::None},
        Row{"get_office",
            "/services/get_office",
            call([](auto& s) { return s.getOffice(4, "1", "2", "3"); }),
            {{"location_type", "4"}, {"state_id", "1"}, {"city_id", "2"}, {"block_id", "3"}},
            Key::Catalogue}),
    testing_support::byLabel);

TEST(WebServicesTable, HoldsTheTwentyThreePathsInOrder) {
    const std::vector<std::string> paths{WebServices::uriAboutTalvero,
                                         WebServices::uriAwardsAccreditation,
                                         WebServices::uriCustomizeData,
                                         WebServices::uriSaveCustomizeData,
                                         WebServices::uriInnovations,
                                         WebServices::uriProductListing,
                                         WebServices::uriTrivia,
                                         WebServices::uriService,
                                         WebServices::uriGreen,
                                         WebServices::uriVideosListing,
                                         WebServices::uriGetPartnersShowroom,
                                         WebServices::uriGetPartnersData,
                                         WebServices::uriProfile,
                                         WebServices::uriUpdateProfile,
                                         WebServices::uriImageUpload,
                                         WebServices::accessUri,
                                         WebServices::accessUriOtp,
                                         WebServices::accessUriPassword,
                                         WebServices::accessUriOtpVerify,
                                         WebServices::accessUriRegister,
                                         WebServices::accessUriLogOut,
                                         WebServices::accessUriContactUs,
                                         WebServices::accessUriGetOffice};
    EXPECT_EQ(paths, (std::vector<std::string>{"/services/get_page",
                                               "/services/awards_accreditions",
                                               "/services/user_file_submission",
                                               "/services/user_file_submission_list",
                                               "/services/innovation",
                                               "/services/product_type",
                                               "/services/trivia",
                                               "/services/service",
                                               "/services/green",
                                               "/services/video",
                                               "/services/dealer_block",
                                               "/services/state_city_block",
                                               "/services/user_profile",
                                               "/services/user_profile_update",
                                               "/services/image_update",
                                               "/services/login",
                                               "/services/generateotp",
                                               "/services/reset_password",
                                               "/services/verifyotp",
                                               "/services/register",
                                               "/services/logout",
                                               "/services/query",
                                               "/services/get_office"}));
}

} // namespace
