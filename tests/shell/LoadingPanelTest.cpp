/*
 * Checks the waiting panel that covers a screen during a request. One world gets a button and then
 * the panel, and the test compares what can be tapped before and after the panel is shown.
 */
#include "shell/LoadingPanel.h"

#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "support/ScreenChecks.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Place;

TEST(LoadingPanel, IsBuiltHiddenCoversTheScreenAndSpins) {
    testing_support::TestWorld world{540, 960};
    auto& canvas = platform::ui::canvas(*world);
    int clicks = 0;
    // Added before the panel, so the panel lies on top of it. The counter shows whether a tap got
    // through anyway.
    platform::ui::button(
        canvas, "onLoginClicked", [&] { ++clicks; }, Place::centre(600, 120));
    auto& loader = talvero::loadingPanel(canvas, "loader", "Please wait...");
    world.step();
    EXPECT_FALSE(loader.activeInScene()); // no scene opens on its loader
    EXPECT_TRUE(testing_support::tappable(world, "onLoginClicked"));

    loader.setActive(true);
    world.step();
    EXPECT_EQ(testing_support::shownText(world, "loader/card/Text"), "Please wait...");
    EXPECT_FALSE(testing_support::tappable(world, "onLoginClicked")); // the wait covers it
    EXPECT_FALSE(testing_support::tap(world, "onLoginClicked"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(testing_support::textsFit(*world));

    auto* ring =
        world->findIncludingInactive("loader/card/spinner")->getComponent<platform::Image>();
    const float before = ring->fillAmount();
    // The ring turns by changing its fill amount over time. Its value at a given moment isn't
    // fixed, so the test asks only that it differs after 0.3 s.
    world.runFor(0.3);
    EXPECT_NE(ring->fillAmount(), before);
    EXPECT_EQ(ring->kind, platform::Image::Kind::Filled);
}

} // namespace
