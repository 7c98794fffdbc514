/*
 * Checks which addresses the player handles itself and what becomes of a clip, a web page, a
 * missing file and a player destroyed midway. The fixture builds a player wired to a picture view
 * and counts its end signals. setUrl() starts the work, world steps carry it on, and the tests
 * then compare the state, the texture and the count. Only a clip that plays to its end may raise
 * that signal.
 */
#include "platform/device/VideoPlayer.h"
#include "platform/ui/PictureView.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using platform::VideoPlayer;
using testing_support::PrintTo;

struct Address {
    const char* label;
    const char* url;
    bool direct;
};

class DirectMedia : public ::testing::TestWithParam<Address> {};

TEST_P(DirectMedia, MediaFilesPlayHereAndPagesDoNot) {
    EXPECT_EQ(VideoPlayer::isDirectMedia(GetParam().url), GetParam().direct);
}

// The extension is taken from the path alone and without regard to case: "CLIP.MP4?t=3#x" counts
// as media, while "p?f=a.mp4" does not, since its path is just "p". The scheme matters as well, so
// an rtmp address is turned down even though it ends in .mp4.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DirectMedia,
    ::testing::Values(Address{"mp4 over https", "https://cdn.example/a/clip.mp4", true},
                      Address{"upper case with query", "HTTP://cdn.example/CLIP.MP4?t=3#x", true},
                      Address{"webm", "https://cdn.example/clip.webm", true},
                      Address{"local file", "file:///tmp/clip.mp4", true},
                      Address{"local path", "/tmp/clip.mov", true},
                      Address{"video site page", "https://video.example/watch?v=abc", false},
                      Address{"extension only in the query", "https://video.example/p?f=a.mp4",
                              false},
                      Address{"other scheme", "rtmp://live.example/clip.mp4", false},
                      Address{"empty", "", false}),
    testing_support::byLabel);

class PlayerTest : public ::testing::Test {
protected:
    // Builds a new object on each call, so a test calls it once and keeps the reference. The world
    // owns the object, and the reference ends with it.
    VideoPlayer& player() {
        auto& o = world->createObject("player");
        auto& picture = o.addComponent<platform::PictureView>();
        auto& p = o.addComponent<VideoPlayer>();
        p.screen = &picture;
        p.ended.add([this] { ++ends; });
        world.step();
        return p;
    }
    testing_support::TestWorld world;
    int ends = 0;
};

TEST_F(PlayerTest, ClipPlaysToItsEndOnceEvenWithoutSound) {
    auto& p = player();
    p.setUrl("file://" + std::string(TALVERO_SOURCE_DIR) + "/tests/content/data/one-second.mp4");
    // Playing is expected straight after setUrl(), before the world has stepped.
    EXPECT_EQ(p.state(), VideoPlayer::State::Playing);
    // The limit of 600 makes a player that never ends fail the test instead of hanging it.
    ASSERT_TRUE(world.runUntil([&] { return p.state() == VideoPlayer::State::Ended; }, 600));
    EXPECT_GE(p.time(), 0.95);
    EXPECT_TRUE(p.screen->texture);
    // Steps on after the end, so that a repeated end signal would show in the count.
    world.step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(world.app->openedUrls.empty());
}

TEST_F(PlayerTest, PageAddressGoesToTheBrowserAndNeverEnds) {
    auto& p = player();
    p.setUrl("https://video.example/watch?v=1");
    world.step(30);
    EXPECT_EQ(p.state(), VideoPlayer::State::InBrowser);
    // One entry after 30 steps means the page was opened once, not again on each step.
    EXPECT_EQ(world.app->openedUrls, std::vector<std::string>{"https://video.example/watch?v=1"});
    EXPECT_EQ(ends, 0);
}

TEST_F(PlayerTest, MissingFileFailsWithoutEnding) {
    auto& p = player();
    p.setUrl("file:///nonexistent/clip.mp4");
    ASSERT_TRUE(world.runUntil([&] { return p.state() == VideoPlayer::State::Failed; }, 600));
    EXPECT_EQ(ends, 0);
    // Nothing was decoded, so the screen must be left without a picture.
    EXPECT_FALSE(p.screen->texture);
}

TEST_F(PlayerTest, DestroyedWhilePlayingStopsCleanly) {
    auto& p = player();
    p.setUrl("file://" + std::string(TALVERO_SOURCE_DIR) + "/tests/content/data/one-second.mp4");
    world.step(3);
    // From here on p refers to a destroyed component, so only the counter is read. The steps that
    // follow give any late work of the player time to show itself.
    world->destroy(&p.object());
    world.step(3);
    EXPECT_EQ(ends, 0);
}

} // namespace
