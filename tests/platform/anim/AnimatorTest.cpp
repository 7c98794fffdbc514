/*
 * Checks the Animator: states made of timed effects, play() and declared transitions between them,
 * end callbacks, loops and clones. Time moves only through world steps of 1/60 s, so each expected
 * value follows from a count of steps. The first fixture animates a panel and its child through
 * the states Idle, Open and Close; the second part runs single UI effects over one state and reads
 * the result as text half-way and at the end.
 */
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::TestWorld;
using When = AnimatorTransition::When;

namespace {

struct AnimatorTest : ::testing::Test {
    TestWorld world; // 60 frames a second
    SceneObject* panel = nullptr;
    SceneObject* bar = nullptr;
    Animator* anim = nullptr;
    // Starts outside the range 0 to 1 that the effect produces, so a test can tell that the setter
    // has not run yet.
    float alpha = -1;
    std::vector<std::string> ended;

    void SetUp() override {
        panel = &world->createObject("panel");
        // A child of the panel, because effects find their target by name below the animator's
        // object. An empty name means that object itself.
        bar = &world->createObject("bar", panel);
        anim = &panel->addComponent<Animator>();
        // The state added first is the one the animator starts in.
        anim->addState("Idle");
        auto& open = anim->addState("Open");
        // Open lasts 1 s: the move takes all of it, and the value effect waits 0.5 s and then runs
        // for 0.5 s.
        open.add(AnimatorEffect::move("bar", {0, 0, 0}, {0, 60, 0}, 1.f))
            .add(AnimatorEffect::value(
                0, 1, 0.5f, [this](SceneObject&, float v) { alpha = v; }, 0.5f));
        open.onEnd = [this](SceneObject&) { ended.push_back("Open"); };
        anim->addState("Close").add(AnimatorEffect::scale("", {1, 1, 1}, {0, 0, 0}, 0.5f));
    }
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlayEntersAtOnce) {
    world.step();
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_TRUE(anim->play("Open"));
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_EQ(bar->transform().localPosition(), (Vec3{0, 0, 0}));
    // An unknown state name is refused with false, and the current state goes on.
    EXPECT_FALSE(anim->play("Nowhere"));
    EXPECT_EQ(anim->currentState(), "Open");
}

TEST_F(AnimatorTest, EffectsFollowScaledTimeAndTheEndCallbackRunsOnce) {
    world.step();
    anim->play("Open");
    world.step(15); // 0.25 s
    EXPECT_NEAR(bar->transform().localPosition().y, 15.f, 1e-3f);
    EXPECT_EQ(alpha, -1.f); // its delay has not passed
    world.step(30);         // 0.75 s
    // 45 steps are 0.75 s, so the move stands at 60 * 0.75 = 45. The delayed effect is 0.25 s into
    // its 0.5 s, hence 0.5.
    EXPECT_NEAR(bar->transform().localPosition().y, 45.f, 1e-3f);
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    EXPECT_TRUE(ended.empty());
    world.step(15); // 1 s
    EXPECT_EQ(ended, std::vector<std::string>{"Open"});
    EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 60.f);
    EXPECT_FLOAT_EQ(alpha, 1.f);
    EXPECT_FLOAT_EQ(anim->normalisedTime(), 1.f);
    // Half a second past the end the state is still held, and the callback does not run again.
    world.step(30);
    EXPECT_EQ(ended.size(), 1u);
    // With time scale 0 the steps add no animation time, so Close stays at its starting scale of
    // 1.
    world->setTimeScale(0);
    anim->play("Close");
    world.step(30);
    EXPECT_EQ(panel->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
    world.step();
    anim->play("Open");
    anim->setEnabled(false);
    world.step(30);
    EXPECT_EQ(bar->transform().localPosition().y, 0.f);
    anim->setEnabled(true);
    // The 30 disabled steps do not count: the move goes on from 0 and reaches 30, not 60.
    world.step(30);
    EXPECT_NEAR(bar->transform().localPosition().y, 30.f, 1e-3f);
}

TEST_F(AnimatorTest, ParametersDriveTheDeclaredTransitions) {
    anim->addTransition({"Idle", "Open", When::BoolTrue, "isOpen"});
    // The value must be greater than the limit: 0.5 stays in Open, 0.6 moves on.
    anim->addTransition({"Open", "Close", When::FloatAbove, "progress", 0.5f});
    // An empty source name fits any state; below it is taken from Close.
    anim->addTransition({"", "Idle", When::Trigger, "reset"});
    world.step();
    EXPECT_FALSE(anim->getBool("isOpen"));
    anim->setBool("isOpen", true);
    EXPECT_TRUE(anim->getBool("isOpen"));
    world.step();
    EXPECT_EQ(anim->currentState(), "Open");
    anim->setFloat("progress", 0.5f);
    world.step();
    EXPECT_EQ(anim->currentState(), "Open");
    anim->setFloat("progress", 0.6f);
    world.step();
    EXPECT_EQ(anim->currentState(), "Close");
    // Cleared before the reset, or the first transition would lead from Idle straight back to
    // Open.
    anim->setBool("isOpen", false);
    anim->setTrigger("reset");
    world.step();
    EXPECT_EQ(anim->currentState(), "Idle");
    world.step(); // the trigger was used up: no second entry
    // Idle was entered in the step before and has run for one frame since. A second entry would
    // have set the time back to 0.
    EXPECT_EQ(anim->stateTime(), 1.f / 60.f);
}

TEST_F(AnimatorTest, StateEndedTransitionAndLoopingLaps) {
    anim->addTransition({"Close", "Idle", When::StateEnded, ""});
    world.step();
    anim->play("Close");
    // Close lasts 0.5 s, which is 30 steps: after 29 it is still running, and the next one ends it
    // and takes the transition.
    world.step(29);
    EXPECT_EQ(anim->currentState(), "Close");
    world.step();
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->state("Open")->loop = true;
    anim->play("Open");
    // 195 steps are 3.25 s, so a 1 s state completes three laps, each calling the end callback,
    // and stands a quarter into the fourth, at 60 * 0.25 = 15.
    world.step(60 * 3 + 15);
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_NEAR(bar->transform().localPosition().y, 15.f, 1e-2f);
}

TEST_F(AnimatorTest, ACloneMovesItsOwnChild) {
    world.step();
    // The clone's animator must look for bar below its own panel. A target kept from the original
    // would move the wrong child, which the last check would show.
    auto& copy = world->clone(*panel);
    auto* copyAnim = copy.getComponent<Animator>();
    ASSERT_NE(copyAnim, nullptr);
    copyAnim->play("Open");
    world.step(30);
    EXPECT_NEAR(copy.findChild("bar")->transform().localPosition().y, 30.f, 1e-3f);
    EXPECT_EQ(bar->transform().localPosition().y, 0.f);
}

} // namespace

namespace {

// The UI effects on a panel with a rectangle, a group and a filled image: what each leaves on
// screen half-way and at the end.
struct UiEffectCase {
    const char* name;
    // A function and not a finished effect, so each test builds its own when it runs.
    std::function<AnimatorEffect()> effect;
    std::function<std::string(SceneObject& panel)> read;
    std::string half, end;
};

// The cast to int drops fractions, so tiny float errors near a whole number could still change the
// text by one.
std::string rectOf(SceneObject& o) {
    auto p = o.getComponent<RectArea>()->anchoredPosition;
    return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}
// Gives alpha as a whole percentage followed by the input flags, so a single text shows both what
// was faded and whether input followed.
std::string groupOf(SceneObject& o) {
    auto* g = o.getComponent<CanvasGroup>();
    return std::to_string(int(g->alpha * 100)) + (g->interactable ? " on" : " off") +
           (g->blocksInput ? " blocks" : "");
}
// Reads the child named tick, not the panel, because the fill effect is aimed at that child.
std::string fillOf(SceneObject& o) {
    return std::to_string(int(o.findChild("tick")->getComponent<Image>()->fillAmount() * 100));
}

class UiEffectTest : public ::testing::TestWithParam<UiEffectCase> {};

TEST_P(UiEffectTest, MovesTheUiPropertyOverTheState) {
    TestWorld world;
    auto& panel = world->createObject("panel");
    auto& rect = panel.addComponent<RectArea>();
    // Neither value is zero, so a slide along one axis shows whether the other was left alone.
    rect.anchoredPosition = {10, 20};
    auto& group = panel.addComponent<CanvasGroup>();
    // Both flags start off: a plain fade must leave them so, and only the fade with input may turn
    // them on.
    group.interactable = group.blocksInput = false;
    auto& tick = world->createObject("tick", &panel);
    tick.addComponent<RectArea>();
    tick.addComponent<Image>(Color::white()).kind = Image::Kind::Filled;
    auto& anim = panel.addComponent<Animator>();
    anim.addState("Idle");
    anim.addState("Go").add(GetParam().effect());
    world.step();
    anim.play("Go");
    world.step(30); // 0.5 of 1 s
    EXPECT_EQ(GetParam().read(panel), GetParam().half);
    // 70 steps in all go past the 1 s state, so this also checks that the end value is held.
    world.step(40);
    EXPECT_EQ(GetParam().read(panel), GetParam().end);
}

// SlideYKeepsX is half-way at 220 - 560 = -340 with x still 10. The fade with input is still off
// at alpha 0.5 and turns on by the end. With a missing target the effect does nothing, so the
// image keeps the full fill of 100 it was created with.
INSTANTIATE_TEST_SUITE_P(
    Effects, UiEffectTest,
    ::testing::Values(
        UiEffectCase{"SlideBoth",
                     [] {
                         return AnimatorEffect::slide("", {0, 0}, {-800, 400}, 1);
                     },
                     rectOf, "-400,200", "-800,400"},
        UiEffectCase{"SlideXKeepsY", [] { return AnimatorEffect::slideX("", 0, 312, 1); }, rectOf,
                     "156,20", "312,20"},
        UiEffectCase{"SlideYKeepsX", [] { return AnimatorEffect::slideY("", 220, -900, 1); },
                     rectOf, "10,-340", "10,-900"},
        UiEffectCase{"FadeLeavesInput", [] { return AnimatorEffect::fade("", 1, 0, 1); }, groupOf,
                     "50 off", "0 off"},
        UiEffectCase{"FadeWithInputFollowsAlpha",
                     [] { return AnimatorEffect::fadeWithInput("", 0, 1, 1); }, groupOf, "50 off",
                     "100 on blocks"},
        UiEffectCase{"FillOfAChild", [] { return AnimatorEffect::fill("tick", 0, 1, 1); }, fillOf,
                     "50", "100"},
        UiEffectCase{"MissingTargetIsSkipped",
                     [] { return AnimatorEffect::fill("nothing", 0, 1, 1); }, fillOf, "100",
                     "100"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
