/*
 * Preferences are written to a real file and read back, mostly through a second FilePreferences on
 * the same path, which plays the part of a restart. The tests cover file permissions, damaged
 * content, a writer killed in mid-work, left-over temporary files, the size limit and bytes that
 * are not UTF-8. Each test works in a temporary directory that the fixture creates and removes.
 */
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/StoredPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // The process id and the test name keep runs side by side apart. A parameterised test has
        // a slash in its name, which create_directories turns into a nested directory.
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
        // The block ends this writer before the file is opened again, so what q sees can only come
        // from disk.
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
    // The mask leaves the permission bits: the owner may read and write, nobody else has access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    q.deleteAll();
    // Read through a fresh object while q is still alive, so deleteAll must have reached the file
    // by the time it returns.
    EXPECT_FALSE(FilePreferences(path).hasKey("HasPlayed"));
}

TEST_F(PreferencesTest, DamagedFileReadsAsEmptyWithOneWarning) {
    // Cut off inside a string, so neither the string nor the object is closed and the JSON can't
    // parse.
    ASSERT_TRUE(files::writeAll(path, "{\"user_data\": \"abc"));
    // Set up before the file is opened, since the warning comes while it is being read.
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
            // The child never leaves this loop, so it can't go on into the test framework's own
            // code. Each value repeats one letter: at i = 53 it is 2003 times 'o'. A mix of two
            // writes would show as differing letters. The parent waits 2 ms in the first round and
            // 3 ms more in each later one, to hit different moments.
            FilePreferences p(path);
            for (int i = 0;; ++i)
                p.setString("key", std::string(2000 + (i % 50), char('b' + i % 20)));
        }
        ::usleep(2000 + round * 3000);
        ::kill(pid, SIGKILL);
        // Waiting for the child makes sure that it is gone, and no longer writing, before the file
        // is read.
        int status = 0;
        ::waitpid(pid, &status, 0);
        FilePreferences after(path);
        std::string v = after.getString("key");
        // A file that was lost or no longer parses would give an empty string and fail here.
        ASSERT_GE(v.size(), 2000u) << "round " << round;
        EXPECT_EQ(v, std::string(v.size(), v[0]));
    }
}

TEST_F(PreferencesTest, TempFilesOfInterruptedWritesAreRemovedAtStart) {
    {
        FilePreferences p(path);
        p.setString("user_data", "kept");
    }
    for (const char* name : {"preferences.json.tmp.4242", "preferences.json.tmp.1"})
        ASSERT_TRUE(files::writeAll((dir / name).string(), "{\"user_data\": \"par"));
    // Not ours to remove: another file's temp and a name that is not a writer's.
    for (const char* name : {"other.json.tmp.4242", "preferences.json.tmp.x"})
        ASSERT_TRUE(files::writeAll((dir / name).string(), "x"));

    // Opening the store does the clearing; no write is needed. The left-over content is not taken
    // over either, as the stored value shows.
    FilePreferences p(path);
    EXPECT_EQ(p.getString("user_data"), "kept");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so the names are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"other.json.tmp.4242", "preferences.json",
                                              "preferences.json.tmp.x"}));
}

// keyExisted decides whether an older value is stored first, which a refused write must then leave
// in place. The label becomes part of the test's name.
struct Oversized {
    const char* label;
    bool keyExisted;
    std::string value;
};

class PreferencesOverLimit : public PreferencesTest,
                             public ::testing::WithParamInterface<Oversized> {};

// A value that would take the file past the limit is refused with one log line and everything
// stored stays as it was, in memory and after a restart.
TEST_P(PreferencesOverLimit, IsRefusedAndNothingChanges) {
    FilePreferences p(path);
    p.setString("fromwindow", "true");
    p.setInt("HasPlayed", 1);
    if (GetParam().keyExisted)
        p.setString("user_data", "old user");
    // Starts after the set-up writes, so the one line counted belongs to the refused one.
    log::Capture capture;
    EXPECT_FALSE(p.setString("user_data", GetParam().value));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
    // Opened after the refusal to show what is on disk, while p shows what is in memory.
    FilePreferences reread(path);
    for (const StoredPreferences* prefs :
         {static_cast<StoredPreferences*>(&p), static_cast<StoredPreferences*>(&reread)}) {
        EXPECT_EQ(prefs->hasKey("user_data"), GetParam().keyExisted);
        EXPECT_EQ(prefs->getString("user_data"), GetParam().keyExisted ? "old user" : "");
        EXPECT_EQ(prefs->getString("fromwindow"), "true");
        EXPECT_EQ(prefs->getInt("HasPlayed"), 1);
    }
}

// The first two values are as long as the whole limit, so the key and the JSON around them push
// the file over it. The third is a quarter of the limit, and six times that is one and a half
// times the limit.
INSTANTIATE_TEST_SUITE_P(
    Values, PreferencesOverLimit,
    ::testing::Values(
        Oversized{"NewKey", false, std::string(StoredPreferences::kMaxStoredBytes, 'a')},
        Oversized{"ExistingKey", true, std::string(StoredPreferences::kMaxStoredBytes, 'a')},
        // Under the limit as bytes, but six times as long once escaped.
        Oversized{"EscapesPastTheLimit", true,
                  std::string(StoredPreferences::kMaxStoredBytes / 4, '\x01')}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PreferencesTest, LargestValueThatFitsIsReadBack) {
    // The 64 bytes left over hold the braces, the quotes and the key. The letter z needs no
    // escaping, so the value takes up its own length in the file.
    std::string value(StoredPreferences::kMaxStoredBytes - 64, 'z');
    {
        FilePreferences p(path);
        ASSERT_TRUE(p.setString("user_data", value));
    }
    EXPECT_EQ(FilePreferences(path).getString("user_data"), value);
}

TEST_F(PreferencesTest, BytesThatAreNotUtf8AreStoredWithoutThrowing) {
    {
        FilePreferences p(path);
        // The bytes ff and fe never occur in UTF-8. The space after them also ends the hex escape,
        // which would otherwise take in the e of "end" as a digit.
        EXPECT_TRUE(p.setString("user_data", "name \xff\xfe end"));
        p.setString("other", "kept");
    }
    FilePreferences q(path);
    // A second key reads back intact, so the odd bytes did not spoil the rest of the file. For the
    // value itself just the readable start is checked.
    EXPECT_EQ(q.getString("other"), "kept");
    EXPECT_TRUE(q.getString("user_data").starts_with("name "));
}

} // namespace
