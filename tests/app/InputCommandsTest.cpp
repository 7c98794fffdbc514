/*
 * Feeds argument lists to runInputCommand and reads the result back from the world's Input.
 * Commands that last several frames call the function passed to them once per frame, which lets
 * the drag test record the finger along the way. The table of bad arguments shows that a refused
 * command leaves the input untouched.
 */
#include "app/InputCommands.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace talvero;
using platform::TouchPhase;
using platform::Vec2;
using testing_support::TestWorld;

namespace {

// What a frame of the drag sees, taken before the world steps.
struct Recorded {
    int touchCount;
    Vec2 first;
};

TEST(InputCommandsTest, DragStepsFramesAlongTheWay) {
    TestWorld world;
    std::vector<Recorded> seen;
    std::string error;
    // The callback records first and steps second; stepping first could move the input on before
    // it was read.
    ASSERT_TRUE(runInputCommand(*world, {"drag", "0", "0", "100", "50", "0.5"}, error, [&] {
        auto& in = world->input();
        seen.push_back({in.touchCount(), in.touchCount() ? in.touch(0).position : Vec2{}});
        world.step();
    }));
    // At 60 frames a second, 0.5 seconds makes 30 moves, and the press has a frame of its own
    // before them.
    ASSERT_EQ(seen.size(), 31u); // the press, then 30 moves
    EXPECT_EQ(seen.front().first, (Vec2{0, 0}));
    EXPECT_EQ(seen.back().first, (Vec2{100, 50}));
    // The release comes after the last recorded frame, so the ended touch is still there to read
    // when the command returns.
    EXPECT_EQ(world->input().touch(0).phase, TouchPhase::Ended);
}

TEST(InputCommandsTest, TouchMouseWheelAndGyroReachInput) {
    TestWorld world;
    std::string error;
    auto& in = world->input();
    // These commands finish within the call, so an empty frame function will do.
    EXPECT_TRUE(runInputCommand(*world, {"touch", "2", "down", "10", "20"}, error, {}));
    // touch(0) is a position in the list of current touches; the finger number from the command is
    // kept separately as its id.
    EXPECT_EQ(in.touch(0).fingerId, 2);
    EXPECT_TRUE(runInputCommand(*world, {"mouse", "5", "6", "down"}, error, {}));
    EXPECT_TRUE(in.getMouseButton(0));
    EXPECT_EQ(in.mousePosition(), (Vec2{5, 6}));
    EXPECT_TRUE(runInputCommand(*world, {"wheel", "-1.5"}, error, {}));
    EXPECT_FLOAT_EQ(in.wheel(), -1.5f);
    EXPECT_TRUE(runInputCommand(*world, {"gyro", "0", "0.7071", "0", "0.7071"}, error, {}));
    EXPECT_FLOAT_EQ(in.gyroAttitude.y, 0.7071f);
    EXPECT_TRUE(runInputCommand(*world, {"gyro-rate", "1", "2", "3"}, error, {}));
    EXPECT_FLOAT_EQ(in.gyroRotationRateUnbiased.z, 3);
}

struct BadCase {
    std::vector<std::string> args;
    const char* errorPart;
};

class BadInputCommand : public ::testing::TestWithParam<BadCase> {};

// Arguments are checked before anything is injected: a drag with four good numbers and a bad
// duration must not leave a finger down or run a frame.
TEST_P(BadInputCommand, IsRefusedWithMessageAndInjectsNothing) {
    TestWorld world;
    std::string error;
    int frames = 0;
    EXPECT_FALSE(runInputCommand(*world, GetParam().args, error, [&] { ++frames; }));
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(world->input().touchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputCommand,
    ::testing::Values(BadCase{{"touch", "0", "down", "x", "1"}, "not a number"},
                      BadCase{{"touch", "0", "press", "1", "1"}, "down, move or up"},
                      BadCase{{"touch", "-1", "down", "1", "1"}, "finger"},
                      BadCase{{"drag", "0", "0", "1"}, "usage"},
                      BadCase{{"drag", "0", "0", "1", "1", "nan"}, "not a number"},
                      BadCase{{"pinch", "0", "0", "10", "20", "-1"}, "seconds"},
                      BadCase{{"pinch", "0", "0", "-10", "20", "1"}, "negative"},
                      BadCase{{"mouse", "1", "1", "click"}, "down, up or move"},
                      BadCase{{"gyro", "1", "2", "3"}, "usage"}));

// False with an empty error means the command is not an input command, so a caller can try it
// elsewhere; false with a message means its arguments were wrong.
TEST(InputCommandsTest, OtherCommandsAreNotTaken) {
    TestWorld world;
    std::string error;
    EXPECT_FALSE(runInputCommand(*world, {"tap", "onLoginClicked"}, error, {}));
    EXPECT_TRUE(error.empty());
}

} // namespace
