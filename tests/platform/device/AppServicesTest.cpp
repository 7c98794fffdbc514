#include "platform/device/AppServices.h"
#include "platform/io/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Waits (generously; the machine may be loaded) for a file the child writes when done.
std::optional<std::string> awaitFile(const std::string& path) {
    for (int i = 0; i < 2000; ++i) {
        if (std::filesystem::exists(path))
            return platform::files::readAll(path, 4096);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

// True while pid is still a child of this process (running, or a zombie nobody reaped).
bool isOurChild(pid_t pid) {
    // /proc files report no size, so read them as a stream.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')');
    if (close == std::string::npos)
        return false;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent == ::getpid();
}

TEST(SpawnDetached, RefusesEmptyAndMissingPrograms) {
    EXPECT_FALSE(platform::spawnDetached({}));
    EXPECT_FALSE(platform::spawnDetached({"talvero-no-such-program-here"}));
}

TEST(SpawnDetached, ChildHasItsOwnSessionNullInputAndIsReaped) {
    testing_support::TempFolder folder;
    const std::string out = folder.file("out");
    // Writes: its pid, its session id, where its input comes from; then renames into place.
    const std::string script = "s=$(cut -d' ' -f6 /proc/$$/stat); i=$(readlink /proc/$$/fd/0); "
                               "printf '%s %s %s' $$ \"$s\" \"$i\" > \"$1.tmp\" && "
                               "mv \"$1.tmp\" \"$1\"";
    ASSERT_TRUE(platform::spawnDetached({"sh", "-c", script, "sh", out}));

    auto text = awaitFile(out);
    ASSERT_TRUE(text);
    std::istringstream in(*text);
    pid_t pid = 0;
    pid_t session = 0;
    std::string input;
    in >> pid >> session >> input;
    EXPECT_EQ(session, pid);
    EXPECT_NE(session, ::getsid(0));
    EXPECT_EQ(input, "/dev/null");

    bool ours = true;
    for (int i = 0; i < 2000 && (ours = isOurChild(pid)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(ours);
}

} // namespace
