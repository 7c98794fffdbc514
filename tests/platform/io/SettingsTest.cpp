/*
 * Covers reading the settings, from finding the file to accepting or refusing its values. Most
 * cases start from one complete JSON text, change a single key and parse the result again, so an
 * outcome can only come from that key. A load gives either settings or an error text, which is why
 * the tests check settings before they read through it. The path lookup takes the environment as a
 * function, so it runs without touching the real one.
 */
#include "platform/io/Settings.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

using platform::io::loadSettings;
using platform::io::parseSettings;
using platform::io::resolveSettingsPath;

namespace {

// Two details matter to the tests: the base address ends in a slash, and there is an extra key the
// program does not know.
const char* complete = R"({"base_url":"https://service.example/apitalvero/",
  "service_credentials":"dummy-user:dummy-pass","content_api_key":"contentkey0",
  "catalogue_api_key":"cataloguekey0","unknown":1})";

TEST(Settings, ReadsRequiredAndLeavesOptionalEmpty) {
    platform::log::Capture capture;
    auto load = parseSettings(complete, "s.json");
    ASSERT_TRUE(load.settings) << load.error;
    // The slash at the end is dropped, so "…/apitalvero/" is kept as "…/apitalvero".
    EXPECT_EQ(load.settings->base_url, "https://service.example/apitalvero");
    EXPECT_EQ(load.settings->service_credentials, "dummy-user:dummy-pass");
    EXPECT_EQ(load.settings->content_api_key, "contentkey0");
    EXPECT_EQ(load.settings->catalogue_api_key, "cataloguekey0");
    // Missing optional keys give empty strings, not an error.
    EXPECT_EQ(load.settings->google_web_client_id, "");
    EXPECT_EQ(load.settings->video_url, "");
    EXPECT_EQ(load.settings->sample_video_url, "");
    // The unknown key must pass in silence, without even a warning.
    EXPECT_TRUE(capture.lines().empty());
}

TEST(Settings, ReadsTheOptionalVideoAddresses) {
    auto json = nlohmann::json::parse(complete);
    json["video_url"] = "https://video.example/watch?v=1";
    json["sample_video_url"] = "https://media.example/clip.mp4";
    auto load = parseSettings(json.dump(), "s.json");
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->video_url, "https://video.example/watch?v=1");
    EXPECT_EQ(load.settings->sample_video_url, "https://media.example/clip.mp4");
}

class MissingKey : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingKey, NamesTheFileAndTheKeyButNoValue) {
    auto json = nlohmann::json::parse(complete);
    json.erase(GetParam());
    auto load = parseSettings(json.dump(), "/home/u/.config/talvero/settings.json");
    // One missing required key rejects the whole file; there are no partly filled settings.
    EXPECT_FALSE(load.settings);
    EXPECT_NE(load.error.find("/home/u/.config/talvero/settings.json"), std::string::npos);
    EXPECT_NE(load.error.find(std::string("\"") + GetParam() + "\""), std::string::npos);
    // The parsed text still holds the other values, so an error that quoted its input would be
    // caught here. The message may name the file and the key, but must not carry a credential to
    // wherever it is shown.
    for (const char* secret : {"dummy-pass", "contentkey0", "cataloguekey0"})
        EXPECT_EQ(load.error.find(secret), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Keys, MissingKey,
                         ::testing::Values("base_url", "service_credentials", "content_api_key",
                                           "catalogue_api_key"));

TEST(Settings, MissingFileAndNonObjectAreClearErrors) {
    auto missing = loadSettings("/nonexistent/talvero/settings.json");
    EXPECT_FALSE(missing.settings);
    EXPECT_NE(missing.error.find("/nonexistent/talvero/settings.json"), std::string::npos);
    // This is valid JSON but an array, so it has to be refused by its type and not by a syntax
    // error.
    auto notObject = parseSettings("[1,2]", "x.json");
    EXPECT_FALSE(notObject.settings);
    EXPECT_NE(notObject.error.find("x.json"), std::string::npos);
}

TEST(Settings, LoadsFromAFile) {
    testing_support::TempFolder tmp;
    std::filesystem::path file = tmp.file("settings.json");
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is loaded.
    std::ofstream(file) << complete;
    auto load = loadSettings(file);
    // Removed before the checks, so the file is gone even when one of them ends the test.
    std::filesystem::remove(file);
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->catalogue_api_key, "cataloguekey0");
}

struct BaseUrlCase {
    const char* url;
    bool accepted;
};

class BaseUrl : public ::testing::TestWithParam<BaseUrlCase> {};

TEST_P(BaseUrl, HttpsOrLoopbackHttp) {
    auto json = nlohmann::json::parse(complete);
    json["base_url"] = GetParam().url;
    auto load = parseSettings(json.dump(), "s.json");
    EXPECT_EQ(load.settings.has_value(), GetParam().accepted) << GetParam().url;
    // A refused address must be blamed on its key, so that the user knows which line to correct.
    if (!GetParam().accepted) {
        EXPECT_NE(load.error.find("\"base_url\""), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Urls, BaseUrl,
                         ::testing::Values(BaseUrlCase{"https://maker.example/apitalvero", true},
                                           BaseUrlCase{"HTTPS://maker.example:8443/apitalvero",
                                                       true},
                                           BaseUrlCase{"http://127.0.0.1:4000/apitalvero", true},
                                           BaseUrlCase{"http://127.1.2.3/apitalvero", true},
                                           BaseUrlCase{"http://localhost:8080/apitalvero", true},
                                           BaseUrlCase{"http://[::1]:8080/apitalvero", true},
                                           BaseUrlCase{"http://maker.example/apitalvero", false},
                                           BaseUrlCase{"http://127.0.0.1.evil.example/x", false},
                                           BaseUrlCase{"http://localhost.evil.example/x", false},
                                           BaseUrlCase{"http://127.0.0.1@evil.example/x", false},
                                           BaseUrlCase{"http://128.0.0.1/x", false},
                                           BaseUrlCase{"ftp://127.0.0.1/x", false},
                                           BaseUrlCase{"maker.example/apitalvero", false},
                                           BaseUrlCase{"https:///nohost", false}));

TEST(SettingsPath, CommandLineThenEnvironmentThenConfigFolder) {
    std::map<std::string, std::string> env{
        {"TALVERO_SETTINGS", "/env/s.json"}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/u"}};
    // Behaves like getenv, with null for a name that is not set. The pointer leads into the map's
    // string and is valid until that entry is erased.
    auto lookup = [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(resolveSettingsPath("/cli/s.json", lookup), "/cli/s.json");
    EXPECT_EQ(resolveSettingsPath(std::nullopt, lookup), "/env/s.json");
    // Entries are removed one at a time, so each next fallback comes into view. TALVERO_SETTINGS
    // names the file itself, while XDG_CONFIG_HOME and HOME name folders that the rest of the path
    // is added to.
    env.erase("TALVERO_SETTINGS");
    EXPECT_EQ(resolveSettingsPath(std::nullopt, lookup), "/xdg/talvero/settings.json");
    env.erase("XDG_CONFIG_HOME");
    EXPECT_EQ(resolveSettingsPath(std::nullopt, lookup), "/home/u/.config/talvero/settings.json");
}

} // namespace
