// The desktop camera on FFmpeg's test pattern, a video file and inputs that do not exist.
#include "platform/device/CameraDevices.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/Permissions.h"
#include "platform/render/Texture.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

using platform::CameraSource;
using testing_support::PrintTo;

// One parsing case: the setting as typed, the source it must become, and a label that names the
// case in the test output.
struct Setting {
    const char* label;
    const char* text;
    CameraSource source;
};

class CameraSetting : public ::testing::TestWithParam<Setting> {};

TEST_P(CameraSetting, NamesTheInputAndItsFormat) {
    EXPECT_EQ(CameraSource::parse(GetParam().text), GetParam().source);
}

// Text before the first colon counts as a format only if that format is known: "v4l2:/dev/video1"
// is split, while "/tmp/a:b.mp4" and "nosuchformat:x" stay whole with an empty format. Later
// colons belong to the input, as in "testsrc2=size=1080x1920:rate=30".
INSTANTIATE_TEST_SUITE_P(
    Settings, CameraSetting,
    ::testing::Values(
        Setting{"empty is the first camera", "", {"v4l2", "/dev/video0"}},
        Setting{"test pattern",
                "lavfi:testsrc2=size=1080x1920:rate=30",
                {"lavfi", "testsrc2=size=1080x1920:rate=30"}},
        Setting{"other camera", "v4l2:/dev/video1", {"v4l2", "/dev/video1"}},
        Setting{"bare file", "/tmp/clip.mp4", {"", "/tmp/clip.mp4"}},
        Setting{"colon in a file name", "/tmp/a:b.mp4", {"", "/tmp/a:b.mp4"}},
        Setting{"unknown format is a file name", "nosuchformat:x", {"", "nosuchformat:x"}}),
    testing_support::byLabel);

// Real time passes on the worker: wait for it, a few seconds at most.
bool waitFor(const std::function<bool()>& condition) {
    // 500 rounds of 10 ms make about five seconds, and the loop leaves as soon as the condition
    // holds.
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asks once more, so a condition that came true during the last sleep still counts.
    return condition();
}

class DesktopCameraTest : public ::testing::Test {
protected:
    // The DesktopCameras object dies when this returns, so the capture has to work without it. The
    // world is a fixture member and outlives the captures the tests hold.
    std::unique_ptr<platform::CameraCapture> open(const std::string& setting) {
        platform::DesktopCameras cams(*world, setting);
        auto capture = cams.openDefault();
        capture->requestSize(90, 160);
        return capture;
    }
    testing_support::TestWorld world;
};

TEST_F(DesktopCameraTest, TestPatternPlaysIntoTheTextureWithinTheRequestedSize) {
    auto capture = open("lavfi:testsrc2=size=180x320:rate=30");
    capture->play();
    ASSERT_TRUE(waitFor([&] { return capture->isPlaying(); }));
    capture->update();
    auto texture = capture->texture();
    // The source is 180x320 and the request 90x160. Both have the same shape, so halving each side
    // fills the request exactly.
    EXPECT_EQ(texture->width(), 90);
    EXPECT_EQ(texture->height(), 160);
    std::set<uint32_t> colours;
    const auto& px = texture->pixels();
    // A pixel takes four bytes. The first three are packed into one number and the fourth is
    // ignored, so the set counts distinct colours. A blank frame would give one entry; more than
    // 20 shows that a real picture arrived.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 20u);
    EXPECT_FALSE(capture->failed());

    const unsigned before = texture->version();
    // The condition calls update() itself, so each round gives the capture a chance to bring a
    // newer picture into the same texture object.
    ASSERT_TRUE(waitFor([&] {
        capture->update();
        return texture->version() != before;
    })) << "later pictures keep coming";

    // Stopping on purpose must not be reported as a failure.
    capture->stop();
    EXPECT_FALSE(capture->isPlaying());
    EXPECT_FALSE(capture->failed());
    capture->play();
    EXPECT_FALSE(capture->isPlaying()) << "a stopped capture is replaced, not restarted";
}

TEST_F(DesktopCameraTest, VideoFilePlaysOverAndOver) {
    auto capture = open(std::string(TALVERO_SOURCE_DIR) + "/tests/content/data/one-second.mp4");
    capture->play();
    ASSERT_TRUE(waitFor([&] { return capture->isPlaying(); }));
    // Sleeps past the end of the one-second clip, so a capture that is still playing must have
    // started it again.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(capture->isPlaying());
    EXPECT_FALSE(capture->failed());
}

struct Missing {
    const char* label;
    const char* setting;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class MissingCamera : public DesktopCameraTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(MissingCamera, FailsWithOneLogLineAndNeverPlays) {
    auto capture = open(GetParam().setting);
    capture->play();
    // The input is tried on the worker, so the failure shows up some time after play() and has to
    // be waited for.
    ASSERT_TRUE(waitFor([&] { return capture->failed(); }));
    EXPECT_FALSE(capture->isPlaying());
    EXPECT_TRUE(world.log.contains("did not start"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, MissingCamera,
                         ::testing::Values(Missing{"no such device", "v4l2:/dev/no-such-video"},
                                           Missing{"no such file", "/no/such/clip.mp4"},
                                           Missing{"bad filter", "lavfi:nosuchfilter"}),
                         testing_support::byLabel);

TEST_F(DesktopCameraTest, RefusedPermissionDoesNotStart) {
    auto refusing = std::make_shared<platform::RecordingPermissions>();
    // The refusal must be registered before play(), or the capture would start on the test
    // pattern, which is a working input.
    refusing->refused.insert(platform::kCameraPermission);
    world->services().set<platform::Permissions>(refusing);
    auto capture = open("lavfi:testsrc2=size=180x320:rate=30");
    capture->play();
    // Checked with no wait, unlike a missing input: the refusal must already be known when play()
    // returns.
    EXPECT_TRUE(capture->failed());
    EXPECT_FALSE(capture->isPlaying());
}

TEST(NoCameraInstalled, CapturesFailAtOnce) {
    testing_support::TestWorld world;
    // No camera service is set up in this world, yet openDefault() must still give a usable object
    // and not null, because callers go straight on to play().
    auto capture = platform::cameras(*world).openDefault();
    capture->play();
    EXPECT_TRUE(capture->failed());
    EXPECT_FALSE(capture->isPlaying());
}

} // namespace
