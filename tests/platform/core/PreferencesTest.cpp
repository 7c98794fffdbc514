#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/StoredPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("talvero-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "preferences.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(PreferencesTest, RoundTripThroughTheFileWithPrivateMode) {
    {
        FilePreferences p(path);
        p.setString("user_data", "{\"status\":true}");
        p.setInt("HasPlayed", 1);
        p.setString("gone", "x");
        p.deleteKey("gone");
    }
    FilePreferences q(path);
    EXPECT_EQ(q.getString("user_data"), "{\"status\":true}");
    EXPECT_EQ(q.getInt("HasPlayed"), 1);
    EXPECT_FALSE(q.hasKey("gone"));
    EXPECT_EQ(q.getInt("user_data", 7), 7); // a string is not an int
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    q.deleteAll();
    EXPECT_FALSE(FilePreferences(path).hasKey("HasPlayed"));
}

TEST_F(PreferencesTest, DamagedFileReadsAsEmptyWithOneWarning) {
    ASSERT_TRUE(files::writeAll(path, "{\"user_data\": \"abc"));
    log::Capture capture;
    FilePreferences p(path);
    EXPECT_FALSE(p.hasKey("user_data"));
    EXPECT_EQ(capture.lines().size(), 1u);
    p.setString("k", "v");
    EXPECT_EQ(FilePreferences(path).getString("k"), "v");
}

TEST_F(PreferencesTest, KilledWriterLeavesOldOrNewFileWhole) {
    {
        FilePreferences p(path);
        p.setString("key", std::string(2000, 'a'));
    }
    // A child rewrites the file in a loop and is killed at some point; each time the file
    // must still parse and hold either the old or a new value.
    for (int round = 0; round < 5; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            FilePreferences p(path);
            for (int i = 0;; ++i)
                p.setString("key", std::string(2000 + (i % 50), char('b' + i % 20)));
        }
        ::usleep(2000 + round * 3000);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        FilePreferences after(path);
        std::string v = after.getString("key");
        ASSERT_GE(v.size(), 2000u) << "round " << round;
        EXPECT_EQ(v, std::string(v.size(), v[0]));
    }
}

} // namespace
