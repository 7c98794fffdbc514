// A large login reply and the next start of the app: the real program twice on one data folder,
// each run driven by a runner script, logging in against the loopback service.
#include "peer/LoopbackPeer.h"
#include "platform/io/Files.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

namespace peer = talvero::peer;

// A size of login reply and the scene the next start must reach with it.
struct RestartCase {
    const char* label;
    size_t nameBytes; // the size of the user's name in the login reply
    const char* sceneAfterRestart;
};

class RestartAfterLoginTest : public ::testing::TestWithParam<RestartCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.start());
        // The service is already listening here, because its base URL goes into the settings file
        // that both runs read.
        nlohmann::json settings = {{"base_url", service.baseUrl()},
                                   {"service_credentials", "demo:demo"},
                                   {"content_api_key", "k"},
                                   {"catalogue_api_key", "k"}};
        ASSERT_TRUE(platform::files::writeAll(folder.file("settings.json"), settings.dump()));
        // What an earlier run left: the first-start tour done and a value of the user's own.
        ASSERT_TRUE(platform::files::makeDirectories(folder.file("data")));
        // Both values are looked for again at the end of the test. They would be missing if either
        // run replaced the preferences file instead of adding to it.
        ASSERT_TRUE(platform::files::writeAll(folder.file("data/preferences.json"),
                                              R"({"HasPlayed":1,"note":"keep me"})", 0600));
    }

    // Runs the program headless on `script`; its exit code.
    int runApp(const std::string& scene, const std::string& script) {
        // Each run overwrites the same script and log, so after a failure the log shows the run
        // that failed.
        const std::string file = folder.file("run.script");
        EXPECT_TRUE(platform::files::writeAll(file, script));
        const std::string command = fmt::format(
            "'{}' --headless --scene '{}' --script '{}' --settings '{}' --data-dir '{}' "
            ">'{}' 2>&1",
            TALVERO_BINARY, scene, file, folder.file("settings.json"), folder.file("data"),
            folder.file("app.log"));
        const int status = std::system(command.c_str());
        // Unpacks the exit code from the status of system(); -1 stands for a shell that did not
        // exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string appLog() { return platform::files::readAll(folder.file("app.log")).value_or(""); }

    peer::LoopbackPeer service;
    testing_support::TempFolder folder;
};

TEST_P(RestartAfterLoginTest, TheNextStartKeepsTheStoredPreferences) {
    // Only the name varies in size; the rest of the reply stays small and valid, so the outcome
    // depends on size alone.
    nlohmann::json user = {{"user_id", "7"},
                           {"user_name", "ann"},
                           {"name", std::string(GetParam().nameBytes, 'a')},
                           {"user_email", "ann@example.com"}};
    // The reply is set before the first run, whose tap on the login button asks for it.
    service.setReply("/services/login",
                     peer::Reply::json(nlohmann::json{
                         {"status", true}, {"message", "ok"}, {"key", "k"}, {"userdetail", user}}
                                           .dump()));
    // The first run logs in and waits three seconds for the reply to be handled before the program
    // ends. ASSERT stops the test here if it fails, since the second start would then prove
    // nothing.
    ASSERT_EQ(runApp("Login-SignUp4", "type loginEmail ann@example.com\n"
                                      "type loginPassword secret-pw\n"
                                      "tap onLoginClicked\n"
                                      "wait 3\n"),
              0)
        << appLog();

    // This is a new process, so what it knows of the login can only come from the data folder.
    // Splash chooses the next scene by itself, and the scene it reaches tells whether a user was
    // stored.
    ASSERT_EQ(
        runApp("Splash", fmt::format("wait 8\nexpect scene {}\n", GetParam().sceneAfterRestart)), 0)
        << appLog();
    const auto stored = platform::files::readAll(folder.file("data/preferences.json"));
    ASSERT_TRUE(stored);
    // With exceptions off, text that isn't JSON gives a discarded value, which is_object() rejects
    // in the next check. The failure message prints just the first 200 bytes, as the file may hold
    // hundreds of kilobytes.
    const auto prefs = nlohmann::json::parse(*stored, nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << stored->substr(0, 200);
    // The fallbacks, an empty string and 0, differ from the expected values, so a missing key
    // fails the test as a changed one does.
    EXPECT_EQ(prefs.value("note", ""), "keep me");
    EXPECT_EQ(prefs.value("HasPlayed", 0), 1);
}

// The sizes are 300 KiB (307200 bytes) and 4 MiB (4194304 bytes). The first login must survive the
// restart and lead to the home menu. The second must lead back to the login screen, with the older
// preferences still intact.
INSTANTIATE_TEST_SUITE_P(
    Replies, RestartAfterLoginTest,
    ::testing::Values(RestartCase{"LargeButStorableSignsIn", 300u << 10, "Menu 1"},
                      RestartCase{"TooLargeToStoreStaysSignedOut", 4u << 20, "Login-SignUp4"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
