/*
 * Checks timed fades of canvas groups, first on a scene made for it and then on the home screen's
 * logo. The made scene holds two objects, each with its own group and fader, so a test can tell
 * whether a request touches the wrong one. Requests take effect as the world steps at 60 frames a
 * second, so durations are checked by counting frames. The end values are compared exactly,
 * because a fade has to land on 0 or 1 and not merely near it.
 */
#include "ShellFixture.h"

#include "platform/ui/Canvas.h"
#include "shell/ShellScenes.h"

namespace talvero::test {
namespace {

class FaderTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine().sceneRegistry().add("TwoFaders", [](platform::Engine& e) {
            for (const char* name : {"first", "second"}) {
                auto& o = e.createObject(name);
                // The group is added before the fader that works on it.
                o.addComponent<platform::CanvasGroup>();
                o.addComponent<CanvasGroupFader>();
            }
        });
        open("TwoFaders");
        first = find("first")->getComponent<CanvasGroupFader>();
        second = find("second")->getComponent<CanvasGroupFader>();
    }
    platform::CanvasGroup& group(const char* name) {
        return *find(name)->getComponent<platform::CanvasGroup>();
    }
    CanvasGroupFader* first = nullptr;
    CanvasGroupFader* second = nullptr;
};

TEST_F(FaderTest, HalfSecondFadeOutEndsExactlyAtZeroAfterAboutThirtySteps) {
    first->FadeInOutRequest(0.5f, false);
    world->step(); // the end-of-frame wait, then the first step
    EXPECT_FALSE(group("first").interactable);
    EXPECT_FALSE(group("first").blocksInput);
    // Half a second is 30 frames. After 28 the group must still be faintly visible, and after 32
    // it must be at 0, which leaves two frames of slack on each side.
    world->step(27);
    EXPECT_GT(group("first").alpha, 0.f);
    world->step(4);
    EXPECT_EQ(group("first").alpha, 0.f);
}

TEST_F(FaderTest, FadeInEndsExactlyAtOneAndZeroDurationLandsAtOnce) {
    group("first").alpha = 0;
    first->FadeInOutRequest(0.5f, true);
    world->step();
    // Input comes back with the first step, long before the group is fully visible.
    EXPECT_TRUE(group("first").interactable);
    EXPECT_LT(group("first").alpha, 0.1f);
    world->runFor(0.6);
    EXPECT_EQ(group("first").alpha, 1.f);

    // Even with no duration the request waits for the end of the frame, so one step is needed
    // before alpha changes.
    first->FadeInOutRequest(0, false);
    world->step();
    EXPECT_EQ(group("first").alpha, 0.f);
}

TEST_F(FaderTest, ANewRequestStopsTheRunningFade) {
    first->FadeInOutRequest(0.5f, false);
    world->step(10);
    // The fade out still has about 20 of its 30 steps to go. If it kept running, two fades would
    // write the same alpha.
    first->FadeInOutRequest(0.5f, true);
    world->runFor(0.7);
    EXPECT_EQ(group("first").alpha, 1.f);
}

TEST_F(FaderTest, EachFaderFadesItsOwnGroup) {
    // Both faders write this shared pointer when they start, and the second one started last. A
    // fader that used it to find its group would fade the second group on a request to the first.
    EXPECT_EQ(CanvasGroupFader::lastStarted.get(), &group("second"));
    first->FadeInOutRequest(0.5f, false);
    world->runFor(0.7);
    EXPECT_EQ(group("first").alpha, 0.f);
    EXPECT_EQ(group("second").alpha, 1.f);
    EXPECT_TRUE(group("second").interactable);
}

TEST_F(ShellTest, HomeLogoFadesOutShortlyAfterItShowsAndRestartsWhenShownAgain) {
    open("Menu 1");
    auto& logo = *find("TalveroLogo");
    auto& g = *logo.getComponent<platform::CanvasGroup>();
    // The logo stays fully visible for at least 1.4 s and is gone by 2.1 s.
    world->runFor(1.4);
    EXPECT_EQ(g.alpha, 1.f);
    world->runFor(0.7);
    EXPECT_EQ(g.alpha, 0.f);

    logo.setActive(false); // hiding lands on the faded-out state at once
    EXPECT_EQ(g.alpha, 0.f);
    g.alpha = 1;
    world->runFor(1.0);
    logo.setActive(true);
    world->runFor(1.0);
    // Hiding sets alpha to 0, so the 1 has to be written after it.
    logo.setActive(false);
    g.alpha = 1;
    logo.setActive(true); // the wait starts again
    // The logo was already up for 1.0 s before it was hidden. Had that time counted, the fade
    // would have begun by now, 2.4 s in.
    world->runFor(1.4);
    EXPECT_EQ(g.alpha, 1.f);
    world->runFor(0.7);
    EXPECT_EQ(g.alpha, 0.f);
}

} // namespace
} // namespace talvero::test
