#include "ServiceFixture.h"
#include "platform/core/Log.h"
#include "services/Authorization.h"
#include "services/StoredUser.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

using talvero::peer::Reply;
using talvero::services::CallOutcome;

namespace {

using testing_support::PrintTo;

using namespace talvero::test;

TEST(Authorization, IsBasicOfTheLatin1Credentials) {
    platform::io::Settings s;
    s.service_credentials = dummyCredentials;
    talvero::services::ServiceSettings::set(s);
    EXPECT_EQ(talvero::ServerAuth::Authorization::authenticate(), dummyAuthorization);
    EXPECT_EQ(talvero::ServerAuth::Authorization::authenticate(), dummyAuthorization);
    s.service_credentials = "ab";
    talvero::services::ServiceSettings::set(s);
    EXPECT_EQ(talvero::ServerAuth::Authorization::authenticate(), "Basic YWI=");
    s.service_credentials = "a€";
    talvero::services::ServiceSettings::set(s);
    EXPECT_EQ(talvero::ServerAuth::Authorization::authenticate(), "Basic YT8=");
}

struct OutcomeCase {
    const char* label;
    Reply reply;
    CallOutcome outcome;
    bool succeeded;
};

class ServiceOutcome : public ServiceTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ServiceOutcome, LoginReportsIt) {
    service.setFormTimeout(std::chrono::milliseconds(100));
    peer.setReply("/services/login", GetParam().reply);
    auto call = service.login("u@example.com", "secret-pw", "", "normal", "dev");
    await(call);
    EXPECT_EQ(call->outcome(), GetParam().outcome);
    EXPECT_EQ(call->succeeded(), GetParam().succeeded);
    EXPECT_EQ(call->reply() != nullptr, GetParam().outcome == CallOutcome::Replied);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ServiceOutcome,
    ::testing::Values(
        OutcomeCase{"Success", Reply::success(R"("key":"k","userdetail":{"user_id":"1"})"),
                    CallOutcome::Replied, true},
        OutcomeCase{"Refusal", Reply::refusal("Invalid credentials"), CallOutcome::Replied, false},
        OutcomeCase{"Http500", Reply::httpError(500), CallOutcome::HttpError, false},
        OutcomeCase{"Slow", Reply::success().after(3000), CallOutcome::NetworkError, false},
        OutcomeCase{"Closed", Reply::closeConnection(), CallOutcome::NetworkError, false},
        OutcomeCase{"NotJson", Reply::notJson(), CallOutcome::NotParsed, false},
        OutcomeCase{"JsonArray", Reply::json("[]"), CallOutcome::NotParsed, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ServiceTest, LogoutSucceedsOnAnyReplyWithoutError) {
    peer.setReply("/services/logout", Reply::notJson());
    auto ok = service.logout("1");
    await(ok);
    EXPECT_TRUE(ok->succeeded());
    peer.setReply("/services/logout", Reply::httpError(503));
    auto failed = service.logout("1");
    await(failed);
    EXPECT_FALSE(failed->succeeded());
    EXPECT_TRUE(failed->isHttpError());
}

TEST_F(ServiceTest, RefusedConnectionIsANetworkError) {
    peer.stop();
    auto call = service.trivia();
    await(call);
    EXPECT_TRUE(call->isNetworkError());
}

// Runs every kind of request and failure, then looks for any secret in the log.
TEST_F(ServiceTest, LogNeverShowsASecret) {
    platform::log::Capture capture;
    platform::log::setStderrEnabled(false);
    const std::string loginReply =
        R"({"status":true,"message":"ok","key":"session-token-123","userdetail":{"user_id":"1",)"
        R"("user_email":"private@example.com"}})";
    peer.setReply("/services/login", Reply::json(loginReply));
    auto login = service.login("u@example.com", "secret-pw", "", "social", "dev");
    await(login);
    ASSERT_TRUE(login->succeeded());
    std::string userData = talvero::services::userDataFromLogin(*login->reply());
    EXPECT_TRUE(talvero::services::userFromUserData(userData));

    testing_support::TempFolder tmp;
    std::filesystem::path file = tmp.file("log-scan.png");
    std::ofstream(file, std::ios::binary) << "png";
    auto upload = service.uploadDesign(file.string(), "1", "0", "design", {});
    await(upload);
    std::filesystem::remove(file);

    service.setFormTimeout(std::chrono::milliseconds(100));
    peer.setReply("/services/reset_password", Reply::success().after(2000));
    auto reset = service.resetPassword("new-secret-pw", "+91");
    await(reset);
    peer.setReply("/services/get_page", Reply::httpError(500));
    auto page = service.getPage(1);
    await(page);
    peer.setReply("/services/verifyotp", Reply::notJson());
    auto otp = service.verifyOtp("123456");
    await(otp);
    EXPECT_FALSE(otp->succeeded());
    auto refused = service.uploadDesign("/nonexistent.png", "1", "0", "secret-pw\n", {});
    await(refused);
    peer.setReply("/services/login", Reply::json("not json session-token-123"));
    auto badLogin = service.login("u@example.com", "secret-pw", "", "normal", "dev");
    await(badLogin);
    auto refusedHeader = talvero::services::WebServiceClient(http).uploadProfilePicture(
        __FILE__, std::string("a@example.com\r\nsecret-pw"));
    await(refusedHeader);
    EXPECT_TRUE(refusedHeader->isNetworkError());
    platform::log::setStderrEnabled(true);

    EXPECT_FALSE(capture.lines().empty());
    std::string log = capture.all();
    for (const std::string& secret :
         {std::string("secret-pw"), std::string("new-secret-pw"), std::string(dummyCredentials),
          std::string("dummy-pass"), std::string(dummyAuthorization),
          std::string("ZHVtbXktdXNlcjpkdW1teS1w5HNz"), std::string(dummyContentKey),
          std::string(dummyCatalogueKey), std::string("session-token-123"), loginReply, userData,
          std::string("private@example.com")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

} // namespace
