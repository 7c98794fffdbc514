// The profile opened straight from the command line while the service is down: the real
// program, headless, on a runner script. Its waits end and the screen says why it is empty.
#include "peer/LoopbackPeer.h"
#include "platform/io/Files.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

namespace peer = talvero::peer;
using testing_support::PrintTo;

// One kind of user and the message the empty profile must show them. The label becomes the name of
// the test.
struct DownCase {
    const char* label;
    bool signedIn;
    const char* message;
};

class ProfileWithoutService : public ::testing::TestWithParam<DownCase> {
protected:
    void SetUp() override {
        // A port that was just listened on and is closed now: every request is refused.
        peer::LoopbackPeer service;
        // The service runs only long enough to be given an address. The base URL is copied before
        // the stop, and the app is later started with it.
        ASSERT_TRUE(service.start());
        const std::string baseUrl = service.baseUrl();
        service.stop();
        nlohmann::json settings = {{"base_url", baseUrl},
                                   {"service_credentials", "demo:demo"},
                                   {"content_api_key", "k"},
                                   {"catalogue_api_key", "k"}};
        ASSERT_TRUE(platform::files::writeAll(folder.file("settings.json"), settings.dump()));
        ASSERT_TRUE(platform::files::makeDirectories(folder.file("data")));
    }

    // Starts the real program in a child process and waits for it. The script goes through a file
    // because the program takes a path. The single quotes keep paths with spaces whole for the
    // shell, and both output streams end up in app.log.
    int runApp(const std::string& script) {
        const std::string file = folder.file("run.script");
        EXPECT_TRUE(platform::files::writeAll(file, script));
        const std::string command = fmt::format(
            "'{}' --headless --scene MyProfile --script '{}' --settings '{}' --data-dir '{}' "
            ">'{}' 2>&1",
            TALVERO_BINARY, file, folder.file("settings.json"), folder.file("data"),
            folder.file("app.log"));
        const int status = std::system(command.c_str());
        // The status from system() is packed and has to be unpacked before it can be compared with
        // an exit code. If the shell did not exit normally the result is -1, which can't be
        // mistaken for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The program's output, added to the failure message; empty if the log can't be read.
    std::string appLog() { return platform::files::readAll(folder.file("app.log")).value_or(""); }

    testing_support::TempFolder folder;
};

TEST_P(ProfileWithoutService, EndsTheWaitAndSaysWhy) {
    if (GetParam().signedIn) {
        // The preference value is a string that itself holds JSON, so the user record is dumped
        // once on its own and again inside the preferences object. The file has to be in place
        // before the program starts, as a process of its own reads it.
        const nlohmann::json user = {
            {"status", true},
            {"message", "ok"},
            {"key", "k"},
            {"userdetail", {{"user_id", "7"}, {"name", "Ann"}, {"user_email", "ann@example.com"}}}};
        ASSERT_TRUE(platform::files::writeAll(folder.file("data/preferences.json"),
                                              nlohmann::json{{"user_data", user.dump()}}.dump(),
                                              0600));
    }
    // The loader must be gone after two seconds, the reason must be on screen, and both headings
    // must stand without a count. The placeholder is filled from the case, so both users run the
    // same script.
    EXPECT_EQ(runApp(fmt::format("wait 2\n"
                                 "expect scene MyProfile\n"
                                 "expect active _loaderView no\n"
                                 "expect text message {}\n"
                                 "expect text myWindowText My Windows\n"
                                 "expect text myDoorText My Doors\n",
                                 GetParam().message)),
              0)
        << appLog();
}

// The two users fail for different reasons: without a stored user the screen asks for a sign-in,
// and with one it blames the connection.
INSTANTIATE_TEST_SUITE_P(
    Users, ProfileWithoutService,
    ::testing::Values(DownCase{"SignedOut", false,
                               "Sign in to see your profile and saved designs."},
                      DownCase{"SignedIn", true,
                               "Your profile could not be loaded. Check your connection and "
                               "open it again."}),
    testing_support::byLabel);

} // namespace
