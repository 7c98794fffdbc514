/*
 * Checks the full-screen cover that fades away after a scene opens. Each case loads a scene
 * holding only the fade, lets simulated time pass and reads the component's alpha, and one case
 * also reads the draw list.
 */
#include "shell/FadeOut.h"
#include "app/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/render/ImmediateDraw.h"
#include "shell/ShellScenes.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace talvero::test {
namespace {

class FadeOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::registerAllScenes(world.engine->sceneRegistry());
        world->sceneRegistry().add("Covered", [](platform::Engine& e) { addFadeOut(e); });
        ASSERT_TRUE(world->loadSceneNow("Covered"));
        world.step();
        // Points into the loaded scene, so it is valid only as long as that object lives.
        fade = world->findComponent<FadeOut>();
        ASSERT_NE(fade, nullptr);
    }
    testing_support::TestWorld world;
    FadeOut* fade = nullptr;
};

TEST_F(FadeOutTest, CoverFadesAwayAtItsSpeedInFrontOfEverything) {
    world.runFor(1.0);
    // The cover starts at 1 and loses 0.3 a second. One 1/60 s frame is 0.005, so the tolerance
    // allows for two frames.
    EXPECT_NEAR(fade->alpha, 0.7f, 0.01f);
    const auto& cmds = platform::immediateDrawList(*world).commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].depth, -1000);
    EXPECT_NEAR(cmds[0].tint.a, fade->alpha, 1e-6);
    EXPECT_EQ(cmds[0].rect.w, 1080.f);
    EXPECT_EQ(cmds[0].rect.h, 1920.f);
    // Four seconds at 0.3 would take alpha to -0.2; it has to stop at exactly 0.
    world.runFor(3.0);
    EXPECT_EQ(fade->alpha, 0.f);
}

TEST_F(FadeOutTest, BeginFadeCoversAgainAndASceneLoadUncovers) {
    world.runFor(2.0);
    // Two seconds have brought alpha to about 0.4. BeginFade returns the speed, and one second
    // upwards at 0.3 gives 0.7.
    EXPECT_FLOAT_EQ(fade->BeginFade(1), 0.3f);
    world.runFor(1.0);
    EXPECT_NEAR(fade->alpha, 0.7f, 0.02f);
    // Without this the load would destroy the object and leave fade dangling before fadeDir is
    // read.
    fade->object().setSurviveLoads();
    ASSERT_TRUE(world->loadSceneNow("Menu 1"));
    EXPECT_EQ(fade->fadeDir, -1);
}

} // namespace
} // namespace talvero::test
