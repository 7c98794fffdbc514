/*
 * Checks reading pixels back from the screen, directly, from a routine, through a callback and
 * from one camera. Most tests put the TwoBands drawer into a small world, step it, and compare the
 * captured image with the known place of the bands. Rectangles are given with y upwards from the
 * bottom, while the converted RgbImage stores its top row first.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediateDraw.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenRenderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing_support::TestWorld;

constexpr int kW = 40, kH = 30;

// Bottom half of a 10 x 10 square at (20, 10) red, top half green, over a black screen.
class TwoBands : public ImmediateDrawer {
public:
    void drawImmediate(ImmediateCanvas& canvas) override {
        canvas.drawTexture({20, 10, 10, 5}, Texture::solid(Color(1, 0, 0)));
        canvas.drawTexture({20, 15, 10, 5}, Texture::solid(Color(0, 1, 0)));
    }
};

// Three bytes a pixel, rows from the top. The pointer leads into img, so the image has to outlive
// it, and the indices are not checked.
const uint8_t* rgbAt(const render::RgbImage& img, int col, int rowFromTop) {
    return &img.pixels[(size_t(rowFromTop) * img.width + col) * 3];
}

TEST(ScreenCapture, ReadsTheRectangleTopRowFirst) {
    TestWorld w(kW, kH);
    w->createObject("Bands").addComponent<TwoBands>();
    w.step();
    const render::RgbImage img = render::toRgb(screenCapture(*w).readScreen({20, 10, 10, 10}));
    ASSERT_EQ(img.width, 10);
    ASSERT_EQ(img.height, 10);
    EXPECT_EQ(rgbAt(img, 0, 0)[1], 255); // top row: green
    // Image row 4 is screen row 15, the lowest green one; row 5 is screen row 14, the highest red
    // one.
    EXPECT_EQ(rgbAt(img, 9, 4)[1], 255);
    EXPECT_EQ(rgbAt(img, 0, 5)[0], 255); // lower half: red
    EXPECT_EQ(rgbAt(img, 9, 9)[0], 255);
    EXPECT_EQ(rgbAt(img, 9, 9)[1], 0);
}

TEST(ScreenCapture, RectangleIsClippedToTheScreen) {
    TestWorld w(kW, kH);
    w->createObject("Bands").addComponent<TwoBands>();
    w.step();
    const render::RgbImage img = render::toRgb(screenCapture(*w).readScreen({25, 12, 100, 100}));
    EXPECT_EQ(img.width, kW - 25);
    EXPECT_EQ(img.height, kH - 12);
    // x = 40 is the first column beyond the screen, so clipping leaves nothing and the result is
    // empty, not an error.
    EXPECT_TRUE(screenCapture(*w).readScreen({kW, 0, 5, 5}).empty());
}

// Takes one picture of the whole screen at the end of its first frame, and notes the frame number
// so that the test can tell whether the capture slipped into a later frame.
class CaptureAtEnd : public Behaviour {
public:
    render::RgbImage image;
    unsigned long long capturedFrame = 0;
    void beforeFirstFrame() override { startRoutine(run()); }
    Routine run() {
        co_await endOfFrame();
        image = render::toRgb(screenCapture(engine()).readScreen());
        capturedFrame = engine().frameCount();
    }
};

TEST(ScreenCapture, RoutineAtTheEndOfTheFrameSeesThatFrame) {
    TestWorld w(kW, kH);
    w->createObject("Bands").addComponent<TwoBands>();
    auto& c = w->createObject("Capture").addComponent<CaptureAtEnd>();
    w.step();
    ASSERT_EQ(c.capturedFrame, w->frameCount());
    ASSERT_EQ(c.image.width, kW);
    // Screen row 12 lies in the red band; counted from the top it is row 30 - 1 - 12 = 17.
    EXPECT_EQ(rgbAt(c.image, 25, kH - 1 - 12)[0], 255);
    // Nothing else asks for a picture here, so the capture causes the one drawing of this frame.
    EXPECT_EQ(screenRenderer(*w).framesDrawn(), 1u);
}

TEST(ScreenCapture, CallbackComesAtTheEndOfTheSameFrame) {
    TestWorld w(kW, kH);
    w->createObject("Bands").addComponent<TwoBands>();
    w.step();
    render::RgbImage got;
    unsigned long long frame = 0;
    // The lambda holds references to got, frame and w, so it has to run while these locals live;
    // the step below sees to that.
    screenCapture(*w).captureAtEndOfFrame({20, 15, 10, 5}, [&](const render::RgbaView& img) {
        got = render::toRgb(img);
        frame = w->frameCount();
    });
    w.step();
    EXPECT_EQ(frame, w->frameCount());
    ASSERT_EQ(got.width, 10);
    EXPECT_EQ(got.pixels[1], 255);
    EXPECT_EQ(screenCapture(*w).pendingCaptures(), 0u);
}

TEST(ScreenCapture, CameraAloneLeavesOutOverlaysAndKeepsTheScreen) {
    TestWorld w(kW, kH);
    w->createObject("Bands").addComponent<TwoBands>();
    auto& co = w->createObject("Camera");
    co.transform().setLocalPosition({0, 0, -4});
    auto& cam = co.addComponent<Camera>();
    cam.clearColour = Color(0, 0, 1);
    w.step();
    const auto& before = screenRenderer(*w).renderNow();
    // Copied so that the later comparison uses the bytes of this moment and not a buffer that
    // readCamera might have drawn into.
    const std::vector<uint8_t> screen = before.pixels;
    const render::RgbImage img = render::toRgb(screenCapture(*w).readCamera(cam, {20, 10, 10, 10}));
    ASSERT_EQ(img.width, 10);
    // Both bands have no blue at all, so a single band pixel in the camera's picture would fail
    // here.
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        ASSERT_EQ(img.pixels[i + 2], 255) << "only the camera's clear colour";
    EXPECT_EQ(screenRenderer(*w).lastFrame().pixels, screen);
    EXPECT_EQ(screenCapture(*w).readCamera(cam).width, kW);
}

} // namespace
} // namespace platform
