/*
 * Checks whole frames drawn from a world: lit, textured and see-through meshes, camera viewports
 * and targets, immediate overlays, the fade, and when frames are drawn at all. The helpers fill a
 * TestWorld with cameras, boxes and lights; a test then calls renderNow and compares pixels, with
 * y counted from the bottom. Exact colours are possible because most tests either make materials
 * unlit or choose light values that give round numbers. The last tests compare complete frames
 * byte for byte, between runs and between thread counts.
 */
#include "platform/render/ScreenRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/ImmediateDraw.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneFade.h"
#include "platform/ui/Builder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace platform {
namespace {

using testing_support::TestWorld;

constexpr int kW = 64, kH = 48;

::testing::AssertionResult pixelNear(const render::RgbaImage& img, int x, int y, int r, int g,
                                     int b, int tolerance = 2) {
    // Alpha is not compared. On failure the message carries the position and both colours, which a
    // plain boolean check would lose.
    const uint8_t* p = img.at(x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
        std::abs(p[2] - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << ", wanted " << r << "," << g << "," << b;
}

// The camera keeps its default rotation and looks along +z, so tests place it at a negative z to
// see objects around the origin. The default clear colour differs from black, so an untouched
// background can be told from an unlit surface.
Camera& addCamera(Engine& e, Vec3 position, Color clear = Color::rgba8(10, 20, 30)) {
    auto& o = e.createObject("Camera");
    o.setTag(Camera::kMainTag);
    o.transform().setLocalPosition(position);
    auto& c = o.addComponent<Camera>();
    c.clearColour = clear;
    return c;
}

// Returns the Renderer so that callers can go on to change its material, such as making it unlit,
// or its transform.
Renderer& addBox(Engine& e, Vec3 position, Color colour, Vec3 scale = Vec3::one()) {
    auto& o = e.createObject("Box");
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    return o.addComponent<Renderer>(MeshKind::Box, Material::make("m", colour));
}

// With all angles at 0 the light shines along +z, the way the default camera looks; 180 about y
// turns it back towards the camera.
Light& addLight(Engine& e, Vec3 euler, float intensity) {
    auto& o = e.createObject("Light");
    o.transform().setLocalEulerAngles(euler);
    return o.addComponent<Light>(Color::white(), intensity);
}

// Checker of four texels: bottom-left red, bottom-right green, top-left blue, top-right white.
std::shared_ptr<Texture> checker() {
    // Rows top first: blue, white / red, green.
    std::vector<uint8_t> px = {0,   0, 255, 255, 255, 255, 255, 255, //
                               255, 0, 0,   255, 0,   255, 0,   255};
    return std::make_shared<Texture>(2, 2, std::move(px), "checker");
}

TEST(ScreenRenderer, LitBoxShadesEachFaceByTheLight) {
    TestWorld w(kW, kH);
    lighting(*w).ambient = Color(0.2f, 0.2f, 0.2f);
    addCamera(*w, {0, 0, -4});
    // Light shining along +z lights the face towards the camera fully.
    addLight(*w, {0, 0, 0}, 0.6f);
    // The brightness of 0.8 gives 0.8 * 0.5 * 255 = 102 for red, 204 for green and 51 for blue.
    addBox(*w, {0, 0, 0}, Color(0.5f, 1.0f, 0.25f));
    const auto& f = screenRenderer(*w).renderNow();
    // (ambient 0.2 + 0.6) x colour.
    EXPECT_TRUE(pixelNear(f, kW / 2, kH / 2, 102, 204, 51));
    EXPECT_TRUE(pixelNear(f, 1, 1, 10, 20, 30)); // clear colour round the box
}

TEST(ScreenRenderer, FacesTurnedFromTheLightGetOnlyAmbient) {
    TestWorld w(kW, kH);
    lighting(*w).ambient = Color(0.4f, 0.4f, 0.4f);
    addCamera(*w, {0, 0, -4});
    addLight(*w, {0, 180, 0}, 1.0f); // shines towards the camera: the front face is in shade
    addBox(*w, {0, 0, 0}, Color::white());
    const auto& f = screenRenderer(*w).renderNow();
    // The face points away from the light, so its share counts as 0 and 0.4 * 255 = 102 is left. A
    // negative share would make the face darker than that.
    EXPECT_TRUE(pixelNear(f, kW / 2, kH / 2, 102, 102, 102));
}

TEST(ScreenRenderer, NearerBoxHidesFartherWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        TestWorld w(kW, kH);
        addCamera(*w, {0, 0, -6});
        auto makeNear = [&] { addBox(*w, {0, 0, -1}, Color(1, 0, 0)).material()->unlit = true; };
        auto makeFar = [&] {
            // Six times as wide as the near box, so that it still shows 12 pixels to the right of
            // the centre, where the second check reads it.
            addBox(*w, {0, 0, 2}, Color(0, 0, 1), {6, 6, 1}).material()->unlit = true;
        };
        if (nearFirst) {
            makeNear();
            makeFar();
        } else {
            makeFar();
            makeNear();
        }
        const auto& f = screenRenderer(*w).renderNow();
        EXPECT_TRUE(pixelNear(f, kW / 2, kH / 2, 255, 0, 0)) << nearFirst;
        EXPECT_TRUE(pixelNear(f, kW / 2 + 12, kH / 2, 0, 0, 255)) << nearFirst;
    }
}

TEST(ScreenRenderer, SeeThroughMaterialBlendsOverWhatIsBehind) {
    TestWorld w(kW, kH);
    addCamera(*w, {0, 0, -6});
    // Created first, drawn last: see-through surfaces wait for the opaque ones.
    addBox(*w, {0, 0, -1}, Color(1, 1, 1, 0.5f)).material()->unlit = true;
    addBox(*w, {0, 0, 2}, Color(0, 0, 1), {4, 4, 1}).material()->unlit = true;
    const auto& f = screenRenderer(*w).renderNow();
    // Half white over blue gives (128, 128, 255). Drawn in the order of creation, the white would
    // have mixed with the clear colour instead.
    EXPECT_TRUE(pixelNear(f, kW / 2, kH / 2, 128, 128, 255));
}

// One point on the quad and the colour expected there, after the texture scale and offset have
// been applied to the point's coordinates.
struct TexturedCase {
    Vec2 scale;
    Vec2 offset;
    float sx, sy; // point on the quad, 0..1 from its bottom left
    int r, g, b;
};

class TexturedQuad : public ::testing::TestWithParam<TexturedCase> {};

TEST_P(TexturedQuad, ShowsTheTexelUnderThePoint) {
    const TexturedCase& c = GetParam();
    TestWorld w(64, 64);
    auto& cam = addCamera(*w, {0, 0, -1});
    cam.orthographic = true;
    // This is half the height of the view, so the view is 1 unit high and, on a square screen, 1
    // unit wide. A point at sx = 0.25 is therefore pixel 16 of 64.
    cam.orthographicSize = 0.5f; // the unit quad fills the screen
    auto& o = w->createObject("Quad");
    auto mat = Material::make("q", Color::white(), checker());
    mat->unlit = true;
    mat->textureScale = c.scale;
    mat->textureOffset = c.offset;
    o.addComponent<Renderer>(MeshKind::Quad, mat);
    const auto& f = screenRenderer(*w).renderNow();
    EXPECT_TRUE(pixelNear(f, int(c.sx * 64), int(c.sy * 64), c.r, c.g, c.b));
}

// A coordinate is multiplied by the scale, shifted by the offset and then wrapped. With scale 2,
// 0.375 becomes 0.75, the right column, and 0.625 becomes 1.25, which wraps to 0.25 and the left
// column. With offset 0.5, 0.25 becomes 0.75, the other column or row.
INSTANTIATE_TEST_SUITE_P(
    ScaleAndOffset, TexturedQuad,
    ::testing::Values(TexturedCase{{1, 1}, {0, 0}, 0.25f, 0.25f, 255, 0, 0},
                      TexturedCase{{1, 1}, {0, 0}, 0.75f, 0.25f, 0, 255, 0},
                      TexturedCase{{1, 1}, {0, 0}, 0.25f, 0.75f, 0, 0, 255},
                      TexturedCase{{1, 1}, {0, 0}, 0.75f, 0.75f, 255, 255, 255},
                      // Twice across: the second quarter shows the right texel column.
                      TexturedCase{{2, 2}, {0, 0}, 0.375f, 0.125f, 0, 255, 0},
                      TexturedCase{{2, 2}, {0, 0}, 0.625f, 0.125f, 255, 0, 0},
                      // Half a texture along u swaps the columns.
                      TexturedCase{{1, 1}, {0.5f, 0}, 0.25f, 0.25f, 0, 255, 0},
                      TexturedCase{{1, 1}, {0, 0.5f}, 0.25f, 0.25f, 0, 0, 255}));

TEST(ScreenRenderer, TintedMaterialMultipliesTheTexture) {
    TestWorld w(32, 32);
    auto& cam = addCamera(*w, {0, 0, -1});
    cam.orthographic = true;
    cam.orthographicSize = 0.5f;
    auto mat = Material::make("q", Color(0.5f, 0.5f, 1.0f), checker());
    mat->unlit = true;
    w->createObject("Quad").addComponent<Renderer>(MeshKind::Quad, mat);
    const auto& f = screenRenderer(*w).renderNow();
    // The texel is multiplied by the tint channel by channel: white turns into the tint itself,
    // and red keeps only the tint's red half.
    EXPECT_TRUE(pixelNear(f, 24, 24, 128, 128, 255)); // white texel
    EXPECT_TRUE(pixelNear(f, 8, 8, 128, 0, 0));       // red texel
}

TEST(ScreenRenderer, ObjectCrossingTheNearPlaneIsCutNotLost) {
    TestWorld w(kW, kH);
    addCamera(*w, {0, 0, 0});
    // A long box from behind the camera to far in front of it.
    addBox(*w, {0, 0, 5}, Color(0, 1, 0), {20, 20, 10}).material()->unlit = true;
    // The camera is inside: only the far inside face would show, and boxes are drawn from
    // outside, so the screen shows the clear colour; a floor crossing the near plane shows.
    auto& floor = w->createObject("Floor");
    floor.transform().setLocalPosition({0, -1, 0});
    floor.transform().setLocalScale({10, 1, 40});
    floor.addComponent<Renderer>(MeshKind::Plane, Material::make("f", Color(1, 0, 0)))
        .material()
        ->unlit = true;
    const auto& f = screenRenderer(*w).renderNow();
    // The bottom row looks down at the floor close to the camera. Dropping every triangle that has
    // a corner behind the camera would leave the clear colour here.
    EXPECT_TRUE(pixelNear(f, kW / 2, 0, 255, 0, 0));
}

TEST(ScreenRenderer, CameraViewportsAndDepthOrder) {
    TestWorld w(kW, kH);
    addCamera(*w, {0, 0, -4}, Color(1, 0, 0));
    auto& inset = addCamera(*w, {0, 0, -4}, Color(0, 0, 1));
    // Cameras draw in rising depth, so the inset comes after the first camera and is not covered
    // by its clear colour.
    inset.depth = 1;
    // The viewport is given in fractions of the screen from the bottom left, here columns 32 to 63
    // and rows 24 to 47. Pixel (5, 43) is level with the inset but left of it, and shows that the
    // inset clears no more than its own part.
    inset.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    const auto& f = screenRenderer(*w).renderNow();
    EXPECT_TRUE(pixelNear(f, 5, 5, 255, 0, 0));
    EXPECT_TRUE(pixelNear(f, kW - 5, kH - 5, 0, 0, 255));
    EXPECT_TRUE(pixelNear(f, 5, kH - 5, 255, 0, 0));
}

TEST(ScreenRenderer, CameraWithTargetDrawsIntoItsTexture) {
    TestWorld w(kW, kH);
    addCamera(*w, {0, 0, -4}, Color(0, 0, 0));
    auto& offscreen = addCamera(*w, {0, 0, -4}, Color(0, 1, 0));
    offscreen.target = std::make_shared<Texture>(8, 8, std::vector<uint8_t>(8 * 8 * 4));
    screenRenderer(*w).renderNow();
    ASSERT_EQ(offscreen.target->width(), 8);
    EXPECT_EQ(offscreen.target->pixels()[1], 255); // green
    // The screen keeps the black of the first camera; green here would mean that the second one
    // had drawn to the screen as well as into its texture.
    EXPECT_TRUE(pixelNear(screenRenderer(*w).lastFrame(), 1, 1, 0, 0, 0));
}

// Draws a tinted square and, if a label is set, a text centred on the whole screen. The tint is
// set on the canvas before both calls, so it colours the text too.
class Overlay : public ImmediateDrawer {
public:
    std::shared_ptr<Texture> texture = Texture::solid(Color::white());
    Color tint = Color::white();
    std::string label;
    void drawImmediate(ImmediateCanvas& canvas) override {
        canvas.colour = tint;
        canvas.drawTexture({10, 10, 20, 20}, texture);
        if (!label.empty())
            canvas.drawLabel({0, 0, canvas.screenWidth(), canvas.screenHeight()}, label, 20,
                             Color(1, 1, 0), DrawAlign::Centre, DrawAlign::Centre);
    }
};

TEST(ScreenRenderer, ImmediateTextureIsTintedAndLabelDrawn) {
    TestWorld w(kW, kH);
    auto& o = w->createObject("Overlay").addComponent<Overlay>();
    o.tint = Color(1, 0, 0, 0.5f);
    o.label = "Hi";
    w.step();
    const auto& f = screenRenderer(*w).renderNow();
    // The world has no camera, so half red lies over black: 0.5 * 255 gives 128.
    EXPECT_TRUE(pixelNear(f, 12, 12, 128, 0, 0));
    // The label's yellow (times the half red tint) lands near the middle of the screen.
    int lit = 0;
    // The square covers 10 to 29 both ways, so only pixels beyond it can belong to the label.
    // Yellow (1, 1, 0) times red (1, 0, 0) keeps no green, hence the test for exactly 0.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            lit += f.at(x, y)[0] > 20 && f.at(x, y)[1] == 0 && (x >= 30 || y >= 30);
    EXPECT_GT(lit, 10);
}

TEST(ScreenRenderer, FadeCoversEverything) {
    TestWorld w(kW, kH);
    // An unregistered scene would be refused by fadeToScene, so an empty one is enough here.
    w->sceneRegistry().add("Next", [](Engine&) {});
    addCamera(*w, {0, 0, -4}, Color(1, 1, 1));
    ASSERT_TRUE(fadeToScene(*w, "Next", Color(0, 0, 0), 1.f));
    w.step();
    auto* fade = currentSceneFade(*w);
    ASSERT_NE(fade, nullptr);
    // Set by hand and followed by renderNow without another step, so the fade cannot move on; half
    // black over white gives 128.
    fade->opacity = 0.5f;
    const auto& f = screenRenderer(*w).renderNow();
    EXPECT_TRUE(pixelNear(f, 3, 3, 128, 128, 128));
}

TEST(ScreenRenderer, DrawsOnlyWhenAsked) {
    TestWorld w(kW, kH);
    addCamera(*w, {0, 0, -4});
    w.step(3);
    auto& r = screenRenderer(*w);
    EXPECT_EQ(r.framesDrawn(), 0u);
    // One request is good for one frame: the next step draws, and the two after it leave the count
    // at 1. Continuous drawing then adds one for each step, 1 + 2 = 3.
    r.requestFrame();
    w.step();
    EXPECT_EQ(r.framesDrawn(), 1u);
    EXPECT_EQ(r.lastFrameNumber(), w->frameCount());
    w.step(2);
    EXPECT_EQ(r.framesDrawn(), 1u);
    r.setContinuous(true);
    w.step(2);
    EXPECT_EQ(r.framesDrawn(), 3u);
}

TEST(ScreenRenderer, SameSceneSamePixels) {
    // Each call builds a new world and returns the pixels by value, since the world and its
    // renderer are gone when the lambda ends.
    auto render = [] {
        TestWorld w(kW, kH);
        addCamera(*w, {1, 2, -5}).transform().lookAt({0, 0, 0});
        addLight(*w, {50, 30, 0}, 0.8f);
        for (int i = 0; i < 10; ++i)
            addBox(*w, {float(i % 4) - 1.5f, float(i / 4) - 1, float(i % 3)},
                   Color(0.1f * float(i), 0.5f, 1.f - 0.1f * float(i)))
                .transform()
                .setLocalEulerAngles({float(i) * 10, float(i) * 20, 0});
        return screenRenderer(*w).renderNow().pixels;
    };
    EXPECT_EQ(render(), render());
}

// A room with a full UI over it, large enough for many bands and for the rasteriser's own
// splitting of big fills.
std::vector<uint8_t> renderUiScene(int threads) {
    // The same calls with the same numbers build the scene each time, so two results can differ
    // only through the thread count.
    TestWorld w(540, 960);
    addCamera(*w, {0, 1, -5}).transform().lookAt({0, 0.5f, 0});
    addLight(*w, {50, 30, 0}, 0.8f);
    for (int i = 0; i < 24; ++i)
        addBox(*w, {float(i % 6) - 2.5f, float(i / 6) * 0.7f - 0.5f, float(i % 4)},
               Color(0.04f * float(i), 0.6f, 1.f - 0.04f * float(i)), Vec3::one() * 0.6f)
            .transform()
            .setLocalEulerAngles({float(i) * 7, float(i) * 23, 0});
    auto& c = ui::canvas(*w);
    ui::panel(c, "Bar", Color(0.1f, 0.1f, 0.1f, 0.9f), ui::Place::top(200));
    ui::label(c, "Title", "Choose <b>your</b> <color=#ff8800>window</color>", ui::Place::top(200),
              60);
    auto& bottom = ui::panel(c, "Panel", Color(1, 1, 1, 0.9f), ui::Place::bottom(700));
    for (int i = 0; i < 4; ++i)
        ui::button(
            bottom, "Option" + std::to_string(i), [] {},
            ui::Place::at(Align::BottomLeft, 40.f + float(i) * 255, 40, 230, 230),
            "Option " + std::to_string(i));
    auto& fill = ui::image(c, "Fill", Color(0.2f, 0.8f, 0.3f, 0.7f),
                           ui::Place::at(Align::BottomLeft, 100, 800, 500, 500));
    fill.kind = Image::Kind::Filled;
    fill.setFillAmount(0.6f);
    ui::image(c, "Shade", Color(0, 0, 0, 0.1f), ui::Place::fill());
    w.step();
    auto& r = screenRenderer(*w);
    // Has to come before renderNow, which makes the picture that is returned.
    r.setThreads(threads);
    return r.renderNow().pixels;
}

class ThreadCount : public ::testing::TestWithParam<int> {};

TEST_P(ThreadCount, UiFrameIsTheSameAsOnOneThread) {
    // Static, so the one-thread picture is made once and serves all the thread counts tried in the
    // same run.
    static const std::vector<uint8_t> single = renderUiScene(1);
    std::set<uint32_t> colours;
    // Packs red, green and blue into one number and counts the different ones. A blank or nearly
    // plain picture would be equal on any number of threads and prove nothing, so the test stops
    // there.
    for (size_t i = 0; i + 3 < single.size(); i += 4)
        colours.insert(uint32_t(single[i]) << 16 | uint32_t(single[i + 1]) << 8 | single[i + 2]);
    ASSERT_GT(colours.size(), 50u); // text edges, shading and blends are all there
    // Compared as a plain boolean, so a failure does not try to print two vectors of 540 * 960 * 4
    // bytes, about two million each.
    EXPECT_TRUE(renderUiScene(GetParam()) == single);
}

INSTANTIATE_TEST_SUITE_P(Threads, ThreadCount, ::testing::Values(2, 3, 8));

} // namespace
} // namespace platform
