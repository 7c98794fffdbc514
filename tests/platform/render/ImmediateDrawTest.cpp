/*
 * Steps a test world frame by frame and reads back the draw commands its drawers recorded. Canvas
 * settings made before a draw call are stored with the command. The list keeps the order of the
 * calls, and inDrawOrder gives the order by depth.
 */
#include "platform/render/ImmediateDraw.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {

struct Overlay : ImmediateDrawer {
    std::shared_ptr<Texture> picture = Texture::solid(Color::black());
    int passes = 0;
    void drawImmediate(ImmediateCanvas& canvas) override {
        ++passes;
        canvas.colour = {1, 1, 1, 0.5f};
        canvas.depth = -1000;
        canvas.drawTexture({0, 0, canvas.screenWidth(), canvas.screenHeight()}, picture);
        // Colour and depth stay on the canvas until changed, so they are reset here; otherwise the
        // label would share the picture's depth of -1000.
        canvas.colour = Color::white();
        canvas.depth = 0;
        canvas.drawLabel({10, 1800, 500, 40}, "(0.0, 90.0, 0.0) <- origin", 30, Color::black(),
                         DrawAlign::Centre);
    }
};

struct Background : ImmediateDrawer {
    void drawImmediate(ImmediateCanvas& canvas) override {
        // Draws with the canvas as it comes, so the test can see that no setting of the overlay
        // carries over.
        canvas.drawTexture({1, 2, 3, 4}, nullptr);
    }
};

TEST(ImmediateDrawTest, TheListHoldsWhatDrawersDrewThisFrameInDepthOrder) {
    TestWorld world;
    auto& overlay = world->createObject("overlay").addComponent<Overlay>();
    world->createObject("background").addComponent<Background>();
    world.step();
    EXPECT_EQ(overlay.passes, 1);
    const auto& cmds = immediateDrawList(*world).commands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Texture);
    EXPECT_EQ(cmds[0].rect, (ScreenRect{0, 0, 1080, 1920}));
    EXPECT_EQ(cmds[0].tint.a, 0.5f);
    EXPECT_EQ(cmds[0].texture, overlay.picture);
    EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::Label);
    EXPECT_EQ(cmds[1].text, "(0.0, 90.0, 0.0) <- origin");
    EXPECT_EQ(cmds[1].fontSize, 30);
    EXPECT_EQ(cmds[1].textColour, Color::black());
    EXPECT_EQ(cmds[1].horizontal, DrawAlign::Centre);
    // A new drawer starts white at depth 0.
    EXPECT_EQ(cmds[2].tint, Color::white());
    EXPECT_EQ(cmds[2].depth, 0);

    // Back to front: the depth -1000 picture comes last, equal depths keep their order.
    auto order = immediateDrawList(*world).inDrawOrder();
    // A larger depth lies further back. The label and the background share depth 0, and the label
    // was recorded first.
    EXPECT_EQ(order[0].kind, DrawCommand::Kind::Label);
    EXPECT_EQ(order[1].rect, (ScreenRect{1, 2, 3, 4}));
    EXPECT_EQ(order[2].depth, -1000);
}

TEST(ImmediateDrawTest, HiddenDrawersDrawNothingAndEachFrameStartsEmpty) {
    TestWorld world;
    auto& overlay = world->createObject("overlay").addComponent<Overlay>();
    world.step();
    overlay.object().setActive(false);
    world.step();
    // The first step recorded two commands, so an empty list shows that the old ones were cleared.
    EXPECT_TRUE(immediateDrawList(*world).commands().empty());
    overlay.object().setActive(true);
    overlay.setEnabled(false);
    world.step();
    EXPECT_TRUE(immediateDrawList(*world).commands().empty());
    // Still 1 from the first step: a drawer that is off is not called at all, rather than called
    // and its output dropped.
    EXPECT_EQ(overlay.passes, 1);
}

} // namespace
