/*
 * Runs the sample clip element alone in a test world, where start must install the settings before
 * it adds the component, and checks that it plays the clip or creates no player.
 */
#include "content/VideoPlayObject.h"
#include "platform/device/VideoPlayer.h"
#include "services/ServiceSettings.h"
#include "support/DummySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class VideoPlayObjectTest : public ::testing::Test {
protected:
    VideoPlayObject& start(const std::string& sample) {
        // No peer runs in these tests; the clip comes from disk, so this address merely fills the
        // settings.
        auto s = testing_support::dummySettings("http://127.0.0.1:9");
        s.sample_video_url = sample;
        services::ServiceSettings::set(s);
        auto& element = world->createObject("VideoPlayObject").addComponent<VideoPlayObject>();
        world.step(2);
        return element;
    }
    testing_support::TestWorld world;
};

TEST_F(VideoPlayObjectTest, PlaysTheSampleClipOfTheSettings) {
    auto& element =
        start("file://" + std::string(TALVERO_SOURCE_DIR) + "/tests/content/data/one-second.mp4");
    auto* player = element.player();
    ASSERT_NE(player, nullptr);
    // The player must sit on the element's own object, not on a separate one.
    EXPECT_EQ(&player->object(), &element.object());
    // Reaching Ended shows that the clip was opened and also played through.
    ASSERT_TRUE(world.runUntil(
        [&] { return player->state() == platform::VideoPlayer::State::Ended; }, 600));
}

TEST_F(VideoPlayObjectTest, WithoutASampleClipDoesNothing) {
    auto& element = start("");
    EXPECT_EQ(element.player(), nullptr);
    EXPECT_EQ(element.object().getComponent<platform::VideoPlayer>(), nullptr);
}

} // namespace
} // namespace talvero::test
