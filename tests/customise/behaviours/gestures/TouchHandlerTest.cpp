/*
 * Plays short touch scripts against the touch handler and checks how it classifies them: taps,
 * long presses, swipes, drags, pinches and swipes with two fingers. A script is a list of steps
 * that the fixture turns into input and frames, and the results are read through static queries on
 * the handler's shared touch list. As that state is static, it has to be cleared around each test.
 * The later tests leave the table behind and cover tap timing, unit conversion, a second finger
 * simulated by the mouse, and ray hits.
 */
#include "customise/behaviours/gestures/TouchHandler.h"
#include "customise/behaviours/gestures/TouchInstance.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace talvero;
using platform::TouchPhase;
using platform::Vec2;
using testing_support::TestWorld;
using A = TouchHandler::actions;
using D = TouchHandler::directions;

namespace {

// One step of a synthetic touch sequence; every step but Wait is followed by one frame.
struct Step {
    enum Op { Down, Move, Up, Wait } op;
    int finger = 0;
    Vec2 v;         // Down: position; Move: offset
    int frames = 0; // Wait
};
Step down(int f, float x, float y) {
    return {Step::Down, f, {x, y}, 0};
}
Step move(int f, float dx, float dy) {
    return {Step::Move, f, {dx, dy}, 0};
}
Step up(int f) {
    return {Step::Up, f, {}, 0};
}
Step wait(int frames) {
    return {Step::Wait, 0, {}, frames};
}
// The round brackets select the constructor that makes `n` copies of the step.
std::vector<Step> repeat(Step s, int n) {
    return std::vector<Step>(size_t(n), s);
}
std::vector<Step> join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The destructor's body runs before `world` is destroyed, so the shared state is cleared while the
// handler and its objects still exist.
class TouchFixture {
public:
    TouchFixture() {
        TouchHandler::resetSharedState();
        // Set before the handler's first frame, because the pixel thresholds are worked out from
        // the density at start.
        world->input().dpi = 160; // 63 px a centimetre: drag 31.5 px, swipe 52.5 px a frame
        handler = &world->createObject("TouchHandler").addComponent<TouchHandler>();
        world.step();
    }
    ~TouchFixture() { TouchHandler::resetSharedState(); }

    void run(const std::vector<Step>& steps) {
        for (const auto& s : steps) {
            auto& in = world->input();
            switch (s.op) {
            case Step::Down:
                pos[s.finger] = s.v;
                in.touchDown(s.finger, s.v);
                break;
            case Step::Move:
                // Moves are offsets, so the last position of each finger is kept here, and a lift
                // happens at that place. A finger needs a Down first; without one its position
                // would start from (0, 0).
                pos[s.finger] += s.v;
                in.touchMove(s.finger, pos[s.finger]);
                break;
            case Step::Up:
                in.touchUp(s.finger, pos[s.finger]);
                break;
            case Step::Wait:
                world.step(s.frames);
                // Skips the step after the switch, so a Wait lasts exactly its own number of
                // frames.
                continue;
            }
            world.step();
        }
    }
    // Carries just the finger's id, which is enough for the queries to find the live touch.
    TouchRecord finger(int id) const {
        TouchRecord r;
        r.fingerId = id;
        return r;
    }

    TestWorld world;
    TouchHandler* handler = nullptr;
    std::map<int, Vec2> pos;
};

struct GestureCase {
    std::string name;
    std::vector<Step> steps;
    A action;      // of finger 0
    D direction;   // of finger 0
    bool pinching; // after the sequence
    int ratioSign; // pinch ratio above (1), below (-1) or at (0) one
};

// The fixture's constructor has already added and started the handler when the test body runs, so
// a script can begin with a press at once.
class GestureTable : public ::testing::TestWithParam<GestureCase>, public TouchFixture {};

TEST_P(GestureTable, ClassifiesSequence) {
    const auto& c = GetParam();
    run(c.steps);
    EXPECT_EQ(TouchExtension::GetAction(finger(0)), c.action);
    EXPECT_EQ(TouchExtension::GetSwipeDirection(finger(0)), c.direction);
    const auto& list = TouchHandler::touches;
    EXPECT_EQ(TouchExtension::IsPinching(list), c.pinching);
    float ratio = TouchExtension::GetPinchRatio(list);
    if (c.ratioSign > 0) {
        EXPECT_GT(ratio, 1.f);
    } else if (c.ratioSign < 0) {
        EXPECT_LT(ratio, 1.f);
    } else {
        // Without a pinch the ratio is exactly 1, so a caller can multiply by it unconditionally.
        EXPECT_FLOAT_EQ(ratio, 1.f);
    }
    if (!c.pinching) {
        // Ended is also the answer when no pinch ever began, as in the Tap case.
        EXPECT_EQ(TouchExtension::GetPinchPhase(list), TouchPhase::Ended);
    }
}

// With 100 pixels, five moves of 10 make 50, past the drag threshold of 31.5, and the last frame
// of 100 exceeds the swipe speed of 52.5 a frame. With 80 on both axes the slow part is 40 on
// each, which is still enough, but neither axis leads.
std::vector<Step> swipe(float dx, float dy) {
    // Slow past the drag threshold, then one fast frame.
    return join({{down(0, 500, 900)}, repeat(move(0, dx / 10, dy / 10), 5), {move(0, dx, dy)}});
}

// Timing separates the cases: with frames of 1/60 s, 5 frames held make a tap and 36, or 0.6 s, a
// long press. Drag moves 100 pixels in all but 10 a frame, too slow for a swipe. In the pinch
// cases each finger travels 16 pixels, below the drag threshold, so finger 0 still reports Down
// while the separation goes from 200 to 232 or 168.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTable,
    ::testing::Values(
        GestureCase{"Tap", join({{down(0, 500, 900)}, {wait(5)}, {up(0)}}), A::Tap, D::None, false,
                    0},
        GestureCase{"LongPressWhileHeld", join({{down(0, 500, 900)}, {wait(36)}}), A::LongPress,
                    D::None, false, 0},
        GestureCase{"LongPressAfterRelease", join({{down(0, 500, 900)}, {wait(36)}, {up(0)}}),
                    A::LongPress, D::None, false, 0},
        GestureCase{"SwipeRight", swipe(100, 0), A::Swipe, D::Right, false, 0},
        GestureCase{"SwipeLeft", swipe(-100, 0), A::Swipe, D::Left, false, 0},
        GestureCase{"SwipeUp", swipe(0, 100), A::Swipe, D::Up, false, 0},
        GestureCase{"SwipeDown", swipe(0, -100), A::Swipe, D::Down, false, 0},
        GestureCase{"SwipeStaysSwipeWhenSlow", join({swipe(100, 0), repeat(move(0, 1, 0), 5)}),
                    A::Swipe, D::Right, false, 0},
        GestureCase{"Drag", join({{down(0, 500, 900)}, repeat(move(0, 10, 0), 10)}), A::Drag,
                    D::None, false, 0},
        GestureCase{"DiagonalTieHasNoDirection", swipe(80, 80), A::Swipe, D::None, false, 0},
        GestureCase{"PinchOut",
                    join({{down(0, 400, 900), down(1, 600, 900)},
                          {wait(14)},
                          repeat(move(0, -4, 0), 4),
                          repeat(move(1, 4, 0), 4)}),
                    A::Down, D::None, true, 1},
        GestureCase{"PinchIn",
                    join({{down(0, 400, 900), down(1, 600, 900)},
                          {wait(14)},
                          repeat(move(0, 4, 0), 4),
                          repeat(move(1, -4, 0), 4)}),
                    A::Down, D::None, true, -1},
        GestureCase{"PinchRefusedBeforeDelay",
                    join({{down(0, 400, 900), down(1, 600, 900)}, {wait(5)}}), A::Down, D::None,
                    false, 0}),
    [](const auto& info) { return info.param.name; });

class TouchHandlerTest : public ::testing::Test, public TouchFixture {};

// Five frames between lift and press are short enough to join the earlier tap; the twelve frames
// of the next test are not, and the count begins again at 1.
TEST_F(TouchHandlerTest, QuickSecondPressCountsAsSecondTap) {
    run({down(0, 500, 900), wait(5), up(0), wait(5), down(0, 500, 900)});
    EXPECT_EQ(TouchExtension::GetTapCount(finger(0)), 2);
}

TEST_F(TouchHandlerTest, PressAfterTimeoutStartsNewInstance) {
    run({down(0, 500, 900), wait(5), up(0), wait(12), down(0, 500, 900)});
    EXPECT_EQ(TouchExtension::GetTapCount(finger(0)), 1);
}

// Ten frames after the press the pinch delay has not run out, so the test waits for the pinch to
// begin and catches its Began phase. As the fingers have not moved, the distance is 0 then.
TEST_F(TouchHandlerTest, PinchBeginsStillAndEndsWhenAFingerLifts) {
    run({down(0, 400, 900), down(1, 600, 900), wait(10)});
    // A reference to the handler's own list, so it keeps showing the current touches after later
    // steps.
    const auto& list = TouchHandler::touches;
    EXPECT_FALSE(TouchExtension::IsPinching(list));
    ASSERT_TRUE(world.runUntil([&] { return TouchExtension::IsPinching(list); }, 5));
    EXPECT_EQ(TouchExtension::GetPinchPhase(list), TouchPhase::Began);
    EXPECT_FLOAT_EQ(TouchExtension::GetPinchDistance(list), 0.f);
    run({up(1)});
    // The lifted finger still waits for a second tap, but no longer pinches.
    EXPECT_EQ(TouchHandler::_touchCache.size(), 2u);
    EXPECT_FALSE(TouchExtension::IsPinching(list));
    EXPECT_EQ(TouchExtension::GetPinchPhase(list), TouchPhase::Ended);
}

// The two fast moves fall in successive frames, so finger 0 must still count as swiping during
// finger 1's frame. A third finger makes the pair ambiguous and the answer becomes None, even
// though both swipes are unchanged.
TEST_F(TouchHandlerTest, DoubleSwipeGivesFirstDirectionAndThirdFingerNone) {
    run(join({{down(0, 300, 900), down(1, 700, 900)},
              repeat(move(0, 10, 0), 5),
              repeat(move(1, 10, 0), 5),
              {move(0, 100, 0), move(1, 100, 0)}}));
    EXPECT_EQ(TouchExtension::GetDoubleSwipeDirection(TouchHandler::touches), D::Right);
    run({down(2, 500, 500)});
    EXPECT_EQ(TouchExtension::GetDoubleSwipeDirection(TouchHandler::touches), D::None);
}

// 160 dots an inch divided by 2.54 give 62.992126 pixels a centimetre. The unit is chosen before
// the first step, so the drag threshold of 0.5 units comes out as 80 pixels and not the 31.5 it
// would be in centimetres. This test has no fixture and therefore clears the shared state itself,
// before and after.
TEST(TouchUnits, ZeroDensityIsTakenAs160Dpi) {
    TouchHandler::resetSharedState();
    TestWorld world;
    world->input().dpi = 0;
    auto& h = world->createObject("h").addComponent<TouchHandler>();
    h.measureUnits = TouchHandler::UnitTypes::Inch;
    world.step();
    EXPECT_NEAR(TouchHandler::screenPixelsPerCm, 62.992126f, 1e-4f);
    EXPECT_NEAR(TouchHandler::PixelsPerUnit(), 160.f, 1e-3f);
    EXPECT_NEAR(TouchHandler::UnitsToPixels(0.5f), 80.f, 1e-3f);
    EXPECT_NEAR(TouchExtension::PixelsToTouchUnits(320), 2.f, 1e-4f);
    EXPECT_NEAR(TouchHandler::_dragThreshold, 0.5f * 160.f, 1e-3f);
    TouchHandler::resetSharedState();
}

// The second finger is mirrored across the vertical middle of a screen 1080 pixels wide: x = 200
// becomes 880 and y stays the same.
TEST_F(TouchHandlerTest, MouseWithLeftControlSimulatesMirroredSecondFinger) {
    handler->simulateTouchWithMouse = true;
    auto& in = world->input();
    in.setMousePosition({200, 900});
    in.pressKey("lctrl");
    in.setMouseButton(0, true);
    world.step();
    ASSERT_EQ(TouchHandler::_touchCache.size(), 2u);
    // The extra brackets keep the preprocessor from splitting the macro's arguments at the comma
    // inside the braces.
    EXPECT_EQ(TouchHandler::_touchCache[0]->currentPos, (Vec2{200, 900}));
    EXPECT_EQ(TouchHandler::_touchCache[1]->currentPos, (Vec2{1080 - 200, 900}));
    in.setMouseButton(0, false);
    in.releaseKey("lctrl");
    world.step();
    // Both touches are still in the cache in the frame of release, marked as done, which is why
    // they can be read by index here.
    EXPECT_TRUE(TouchExtension::IsDone(TouchHandler::_touchCache[0]->phase));
    EXPECT_TRUE(TouchExtension::IsDone(TouchHandler::_touchCache[1]->phase));
}

// The finger presses the middle of the screen, straight in front of the camera, where the box
// stands 10 units away. Holding it makes later queries return the box wherever the finger goes.
TEST_F(TouchHandlerTest, RayQueriesFindColliderUnderFingerAndGrappleHoldsIt) {
    auto& cam = world->createObject("cam");
    cam.setTag(platform::Camera::kMainTag);
    cam.addComponent<platform::Camera>();
    auto& box = world->createObject("box");
    box.transform().setPosition({0, 0, 10});
    box.addComponent<platform::BoxCollider>();
    run({down(0, 540, 960)});
    auto hits = TouchExtension::CheckRayHit3D(TouchHandler::touches, {});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->raycastHit.object, &box);
    // Acts on the touch instance itself, so the hold lasts into the queries made after the next
    // frame.
    hits[0]->GrappleRayHit();
    run({move(0, 400, 0)});
    hits = TouchExtension::CheckRayHit3D(TouchHandler::touches, {});
    EXPECT_EQ(hits[0]->raycastHit.object, &box);
    // The held point is the closest point on the new ray to the body.
    auto ray = cam.getComponent<platform::Camera>()->screenPointToRay({940, 960});
    auto expect = TouchInstance::ClosestPointOnRay(ray.origin, ray.point(1000), {0, 0, 10});
    EXPECT_NEAR(hits[0]->raycastHit.point.x, expect.x, 1e-3f);
    EXPECT_NEAR(hits[0]->raycastHit.point.z, expect.z, 1e-3f);
    // Leaving the box's layer out misses it.
    box.setLayer(3);
    // The hold has to be released first, or the query would go on returning the held box whatever
    // its layer.
    hits[0]->UngrappleRayHit();
    hits = TouchExtension::CheckRayHit3D(TouchHandler::touches, {3});
    // A finger that hits nothing still has its entry in the result, with no object in it, so
    // callers must test the object and not the size of the list.
    EXPECT_EQ(hits[0]->raycastHit.object, nullptr);
    platform::RaycastHit pinchHit;
    // A single finger makes no pinch, so there is no hit to report even with no layer left out.
    EXPECT_FALSE(TouchExtension::GetPinchRayHit3D(TouchHandler::touches, pinchHit, {}));
}

} // namespace
