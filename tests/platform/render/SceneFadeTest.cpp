/*
 * Checks the fade that covers the screen, loads a scene at full cover and uncovers again. Each
 * test starts in the scene "Splash", asks for a fade, and steps the world frame by frame while
 * watching the overlay's alpha and the scene name.
 */
#include "platform/render/SceneFade.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using testing_support::TestWorld;

namespace {

struct SceneFadeTest : ::testing::Test {
    TestWorld world; // 60 frames a second
    void SetUp() override {
        world->sceneRegistry().add("Splash", [](Engine& e) { e.createObject("splash thing"); });
        world->sceneRegistry().add("Menu 1", [](Engine& e) { e.createObject("menu thing"); });
        ASSERT_TRUE(world->loadSceneNow("Splash"));
    }
    // No overlay reads as 0, the same as a fully clear one, so tests that need the difference ask
    // sceneFadeOverlay itself.
    float alpha() { return sceneFadeOverlay(*world).value_or(Color::clear()).a; }
};

// Speed 0.9 at 1/60 s a frame moves the opacity by 1.5 % of what is left each frame.
constexpr double kKeep = 1.0 - 0.9 / 60.0;

TEST_F(SceneFadeTest, CoversLoadsAtFullCoverAndUncovers) {
    const Color white = Color::white();
    ASSERT_TRUE(fadeToScene(*world, "Menu 1", white, 0.9f));
    EXPECT_FLOAT_EQ(alpha(), 0.f);
    // The opacity heads for 1.1, not 1: a step that is a share of the remaining way would never
    // quite arrive at its own goal.
    world.step(60);
    EXPECT_NEAR(alpha(), 1.1 * (1 - std::pow(kKeep, 60)), 1e-4);
    EXPECT_EQ(sceneFadeOverlay(*world)->r, 1.f);
    Handle<SceneFade> fade(currentSceneFade(*world));

    // 1.1 (1 - kKeep^n) first reaches 1 at n = 159.
    world.step(98);
    // After 158 frames the opacity is about 0.999, so the old scene must still be there; frame 159
    // brings it to about 1.0005.
    EXPECT_EQ(world->sceneName(), "Splash");
    EXPECT_LT(alpha(), 1.f);
    world.step();
    EXPECT_EQ(world->sceneName(), "Menu 1");
    EXPECT_EQ(world->find("splash thing"), nullptr);
    EXPECT_FLOAT_EQ(alpha(), 1.f);
    ASSERT_TRUE(fade); // the overlay survived the load
    const float full = fade->opacity;
    EXPECT_GT(full, 1.f);

    world.step(60);
    EXPECT_NEAR(alpha(), -0.1 + (full + 0.1) * std::pow(kKeep, 60), 1e-4);
    // -0.1 + (full + 0.1) kKeep^m first reaches 0 at m = 159.
    world.step(98);
    EXPECT_GT(alpha(), 0.f);
    world.step();
    EXPECT_FALSE(sceneFadeOverlay(*world));
    EXPECT_FALSE(fade);
    EXPECT_EQ(world->find(SceneFade::kObjectName), nullptr);
    EXPECT_EQ(world->sceneName(), "Menu 1");
}

TEST_F(SceneFadeTest, UnknownSceneOrASecondFadeIsRefused) {
    EXPECT_FALSE(fadeToScene(*world, "Nowhere", Color::black(), 0.9f));
    EXPECT_FALSE(sceneFadeOverlay(*world));
    ASSERT_TRUE(fadeToScene(*world, "Menu 1", Color::black(), 0.9f));
    // "Splash" is registered, so only the running fade can be the reason for the refusal.
    EXPECT_FALSE(fadeToScene(*world, "Splash", Color::black(), 0.9f));
    world.runUntil([&] { return world->sceneName() == "Menu 1"; });
    EXPECT_EQ(world->sceneName(), "Menu 1");
}

TEST_F(SceneFadeTest, NonPositiveSpeedLoadsAtOnce) {
    // With speed 0 the opacity would never move, so the load happens without an overlay.
    EXPECT_TRUE(fadeToScene(*world, "Menu 1", Color::black(), 0.f));
    world.step();
    EXPECT_EQ(world->sceneName(), "Menu 1");
    EXPECT_FALSE(sceneFadeOverlay(*world));
}

} // namespace
