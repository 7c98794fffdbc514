/*
 * Drives the demo web service through the app's own service calls over the loopback peer, so
 * requests, replies and their parsing are checked together. Each test gets a fresh fixture and
 * with it an empty account store. A service call is made, awaited, and its reply read only once an
 * ASSERT has shown that it succeeded. Pictures are then downloaded from the addresses found in the
 * replies, which ties the JSON to the bytes that are served.
 */
#include "peer/DemoService.h"
#include "../services/ServiceFixture.h"
#include "services/StoredUser.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace talvero::test;

class DemoServiceTest : public ServiceTest {
protected:
    // Constructing it installs its handler on the fixture's peer, so the calls in the tests are
    // answered by this object without further setup.
    talvero::peer::DemoService demo{peer};
};

// The steps build on one another: the account registered here is the one that logs in, owns the
// upload and shows it in its profile. The refused OTP and the refused password come before the
// accepted ones, to show that a failure does not block the next try.
TEST_F(DemoServiceTest, SignUpLoginUploadAndSeeTheDesign) {
    auto otp = service.generateOtpRegistration("+919800000000");
    await(otp);
    ASSERT_TRUE(otp->succeeded());
    auto wrong = service.verifyOtp("000000");
    await(wrong);
    EXPECT_FALSE(wrong->succeeded());
    auto right = service.verifyOtp(talvero::peer::DemoService::fixedOtp);
    await(right);
    EXPECT_TRUE(right->succeeded());
    auto reg =
        service.registerUser("Asha", "asha", "asha@example.com", "pw", "+919800000000", "dev");
    await(reg);
    ASSERT_TRUE(reg->succeeded());
    auto badLogin = service.login("asha", "nope", "", "normal", "dev");
    await(badLogin);
    EXPECT_FALSE(badLogin->succeeded());
    auto login = service.login("asha", "pw", "", "normal", "dev");
    await(login);
    ASSERT_TRUE(login->succeeded());
    // The user id comes from the login reply and not from a constant, because the service hands
    // out ids itself and files the upload under the id it is sent.
    auto user =
        talvero::services::userFromUserData(talvero::services::userDataFromLogin(*login->reply()));
    ASSERT_TRUE(user);

    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the upload reads it. The file is removed only after the upload has been awaited.
    auto file = std::filesystem::temp_directory_path() / "talvero-demo-design.png";
    std::ofstream(file, std::ios::binary) << "\x89PNG-demo";
    // Category "0" is filed as a window, as only "1" counts as a door, so the design is looked for
    // in the windows list below.
    auto upload = service.uploadDesign(file.string(), user->userdetail.user_id, "0", "Kitchen", {});
    await(upload);
    std::filesystem::remove(file);
    ASSERT_TRUE(upload->succeeded());

    auto profile = service.profile("asha@example.com");
    await(profile);
    ASSERT_TRUE(profile->succeeded());
    ASSERT_EQ(profile->reply()->userdetail.windows.size(), 1u);
    EXPECT_EQ(profile->reply()->userdetail.windows[0].file_name, "Kitchen");

    // The stored address leads back to the service, which must return the uploaded bytes
    // unchanged.
    auto picture =
        platform::net::HttpRequest::download(profile->reply()->userdetail.windows[0].file_path);
    http.send(picture);
    ASSERT_TRUE(pumpUntilDone(http, *picture));
    EXPECT_EQ(std::string(picture->text()), "\x89PNG-demo");
}

TEST_F(DemoServiceTest, InformationPathsAnswerWithPictures) {
    auto page = service.getPage(2);
    await(page);
    ASSERT_TRUE(page->succeeded());
    auto picture = platform::net::HttpRequest::download(page->reply()->Data.file_path);
    http.send(picture);
    ASSERT_TRUE(pumpUntilDone(http, *picture));
    ASSERT_TRUE(picture->succeeded());
    // A PNG file begins with these eight bytes, so the check needs no knowledge of the picture
    // itself.
    EXPECT_EQ(std::string(picture->text().substr(0, 8)), "\x89PNG\r\n\x1a\n");

    auto dealers = service.partnersShowroom(2, "1", "1", "1");
    await(dealers);
    ASSERT_TRUE(dealers->succeeded());
    EXPECT_EQ(dealers->reply()->data.at(0).city_name, "Pune");
    auto tree = service.partnersData();
    await(tree);
    ASSERT_TRUE(tree->succeeded());
    EXPECT_EQ(tree->reply()->data.at(0).cities.at(0).localities.at(0).block_name, "Baner");
    auto catalogue = service.productListing(1);
    await(catalogue);
    ASSERT_TRUE(catalogue->succeeded());
    EXPECT_EQ(catalogue->reply()->data.size(), 3u);
}

TEST_F(DemoServiceTest, StartsWithoutTheDemoAccount) {
    auto login = service.login(talvero::peer::DemoService::demoEmail,
                               talvero::peer::DemoService::demoPassword, "", "normal", "dev");
    await(login);
    EXPECT_FALSE(login->succeeded());
}

// Seeding stores bare picture names, so this also checks that the profile reply turns them into
// addresses the peer really serves.
TEST_F(DemoServiceTest, SeededDemoAccountHasDesignsWithServedPictures) {
    using talvero::peer::DemoService;
    demo.seedDemoAccount();
    demo.seedDemoAccount(); // a second call adds nothing
    auto login =
        service.login(DemoService::demoEmail, DemoService::demoPassword, "", "normal", "dev");
    await(login);
    ASSERT_TRUE(login->succeeded());
    auto profile = service.profile(DemoService::demoEmail);
    await(profile);
    ASSERT_TRUE(profile->succeeded());
    const auto& user = profile->reply()->userdetail;
    EXPECT_EQ(user.name, DemoService::demoName);
    EXPECT_EQ(user.user_phone, DemoService::demoPhone);
    ASSERT_EQ(user.windows.size(), 2u);
    ASSERT_EQ(user.doors.size(), 1u);
    for (const std::string& url : {user.file_path, user.windows[0].file_path,
                                   user.windows[1].file_path, user.doors[0].file_path}) {
        // rfind with position 0 matches only at the start, which makes this a prefix test.
        ASSERT_EQ(url.rfind(peer.baseUrl() + "/pictures/", 0), 0u) << url;
        auto picture = platform::net::HttpRequest::download(url);
        http.send(picture);
        ASSERT_TRUE(pumpUntilDone(http, *picture));
        ASSERT_TRUE(picture->succeeded()) << url;
        EXPECT_EQ(std::string(picture->text().substr(0, 8)), "\x89PNG\r\n\x1a\n") << url;
    }
}

} // namespace
