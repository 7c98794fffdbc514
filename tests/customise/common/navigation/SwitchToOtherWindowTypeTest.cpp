#include "customise/common/navigation/SwitchToOtherWindowType.h"
#include "customise/common/choices/GlassesInfo.h"
#include "customise/common/choices/HandlesInfo.h"
#include "customise/common/navigation/close.h"
#include "customise/common/navigation/windowVisualisation.h"
#include "customise/menus/CustomiseMenu.h"
#include "customise/menus/EnvironmentMenuScenes.h"
#include "platform/ui/Canvas.h"
#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using talvero::Statics_NonDestructables;
using talvero::SwitchToOtherWindowType;

// Counts lines whose whole text matches, so a test can tell no fade from one, and one from a
// second that should not have started.
int fadeLines(const platform::log::Capture& log) {
    return int(std::count_if(log.lines().begin(), log.lines().end(),
                             [](const auto& l) { return l.text == "fade in FadeIn/Out"; }));
}

// A popup on an object of its own, with a canvas group at the given alpha. The world is a member
// and so exists before the constructor body uses it.
struct Popup {
    explicit Popup(float alpha) {
        auto& o = world->createObject("SwitchToOtherWindowType");
        // The group goes on before the popup component, which has found it by the time the
        // constructor ends: the first test compares the two before any frame runs.
        group = &o.addComponent<platform::CanvasGroup>();
        group->alpha = alpha;
        // Both input flags start true, so a fade out that releases input can be told from one that
        // never ran.
        group->interactable = true;
        group->blocksInput = true;
        popup = &o.addComponent<SwitchToOtherWindowType>();
    }
    testing_support::TestWorld world;
    platform::CanvasGroup* group;
    SwitchToOtherWindowType* popup;
};

TEST(SwitchToOtherWindowType, ShownAsBuiltItFadesOutByItselfReleasingInputAtOnce) {
    Popup p(1.f);
    EXPECT_EQ(p.popup->_canvasGroup, p.group);
    p.world.step();
    // First update, at the end of the first frame: input released while still visible.
    EXPECT_FALSE(p.group->interactable);
    EXPECT_FALSE(p.group->blocksInput);
    EXPECT_GT(p.group->alpha, 0.9f);
    EXPECT_LT(p.group->alpha, 1.f);
    // Without a given duration the fade takes about half a second: a quarter of a second on, alpha
    // is near 0.5, and another 0.3 passes the end, where alpha must be exactly 0.
    p.world.runFor(0.25);
    EXPECT_NEAR(p.group->alpha, 0.5f, 0.05f);
    p.world.runFor(0.3);
    EXPECT_EQ(p.group->alpha, 0.f);
    // One line over the whole run shows that the popup does not start fading again once it is
    // hidden.
    EXPECT_EQ(fadeLines(p.world.log), 1);
}

class NotShown : public ::testing::TestWithParam<float> {};

TEST_P(NotShown, KeepsItsAlphaAndStartsNoFade) {
    Popup p(GetParam());
    p.world.runFor(1.0);
    EXPECT_EQ(p.group->alpha, GetParam());
    EXPECT_TRUE(p.group->interactable);
    EXPECT_EQ(fadeLines(p.world.log), 0);
}

// 0.999 lies just below the full alpha that sets off the automatic fade, so even a nearly opaque
// popup is left alone; 0 is the plainly hidden case.
INSTANTIATE_TEST_SUITE_P(Alphas, NotShown, ::testing::Values(0.999f, 0.f));

TEST(SwitchToOtherWindowType, FadeInTakesInputAtItsFirstUpdate) {
    Popup p(0.f);
    // Called before the first frame. After one step alpha is still under 0.1 but input is already
    // taken, so the input flags change at the start of the fade and not at its end.
    p.popup->SwitchWindowTypeOnOff(true);
    p.world.step();
    EXPECT_TRUE(p.group->interactable);
    EXPECT_TRUE(p.group->blocksInput);
    EXPECT_LT(p.group->alpha, 0.1f);
    p.world.runFor(0.6);
    EXPECT_EQ(p.group->alpha, 1.f);
    EXPECT_EQ(fadeLines(p.world.log), 1);
}

TEST(SwitchToOtherWindowType, GivenDurationIsUsed) {
    Popup p(0.f);
    p.popup->SwitchWindowTypeOnOff(true, 2.f);
    // Halfway through two seconds alpha is about 0.5. The next 1.1 seconds pass the end, and alpha
    // must stop at exactly 1 without overshooting.
    p.world.runFor(1.0);
    EXPECT_NEAR(p.group->alpha, 0.5f, 0.02f);
    p.world.runFor(1.1);
    EXPECT_EQ(p.group->alpha, 1.f);
}

// Hides the popup before its first frame, as the profile does.
class HidesAtStart : public platform::Behaviour {
public:
    // Must be set before the world's first step, because the hook uses it without a null check.
    SwitchToOtherWindowType* popup = nullptr;
    void beforeFirstFrame() override { popup->SwitchWindowTypeOnOff(false, 0.f); }
};

TEST(SwitchToOtherWindowType, ZeroDurationHidesAtTheFirstUpdateAfterTheFrameEnds) {
    // Starting at 0.5 avoids the automatic fade of a fully shown popup and still makes the drop to
    // 0 visible.
    Popup p(0.5f);
    p.world->createObject("profile").addComponent<HidesAtStart>().popup = p.popup;
    p.world.step();
    EXPECT_EQ(p.group->alpha, 0.f);
    EXPECT_FALSE(p.group->blocksInput);
    // Further frames must neither bring the popup back nor start another fade.
    p.world.step(2);
    EXPECT_EQ(p.group->alpha, 0.f);
    EXPECT_EQ(fadeLines(p.world.log), 1);
}

TEST(SwitchToOtherWindowType, NegativeDurationEndsLikeZero) {
    Popup p(0.f);
    p.popup->SwitchWindowTypeOnOff(true, -1.f);
    p.world.step(2);
    EXPECT_EQ(p.group->alpha, 1.f);
    // No routine may be left running: a negative duration has to finish the fade, not keep it
    // alive with a progress that never reaches the end.
    EXPECT_EQ(p.world->routineCount(), 0u);
}

TEST(SwitchToOtherWindowType, WithoutACanvasGroupItLogsAndStaysQuiet) {
    testing_support::TestWorld world;
    auto& popup = world->createObject("popup").addComponent<SwitchToOtherWindowType>();
    // The object has no canvas group, so the call and the frame after it must get by without one
    // and leave a log line.
    popup.SwitchWindowTypeOnOff(true);
    world.step();
    EXPECT_TRUE(world.log.contains("no canvas group"));
}

TEST(SwitchToOtherWindowType, OpensItsScene) {
    Popup p(0.f);
    // The scene's builder is empty, as only the name of the scene that becomes current matters.
    p.world->sceneRegistry().add("Next", [](platform::Engine&) {});
    p.popup->_sceneName = "Next";
    p.popup->SwitchToTheNewScene();
    p.world.step();
    EXPECT_EQ(p.world->sceneName(), "Next");
}

// ---- navigation buttons

TEST(CloseToMenu, ForgetsWindowOrDoorOnlyAndGoesHome) {
    testing_support::TestWorld world;
    world->sceneRegistry().add("Menu 1", [](platform::Engine&) {});
    world->createObject("Statics_NonDestructables").addComponent<Statics_NonDestructables>();
    auto& c = world->createObject("close").addComponent<talvero::close>();
    world.step();
    // Every flag is raised first through its member pointer, so whichever ones the button clears
    // stand out.
    for (const auto& f : Statics_NonDestructables::flags())
        Statics_NonDestructables::inst.get()->*f.field = true;
    c.closetomenu();
    world.step();
    for (const auto& f : Statics_NonDestructables::flags()) {
        // Only the door and window flags may be cleared. The rest, such as a chosen room or style,
        // must still be true, hence the expected value is the opposite of this one.
        bool product = f.field == &Statics_NonDestructables::_isDoorSelected ||
                       f.field == &Statics_NonDestructables::_isWindowSelected;
        EXPECT_EQ(Statics_NonDestructables::inst.get()->*f.field, !product) << f.name;
    }
    EXPECT_EQ(world->sceneName(), "Menu 1");
}

struct WayOut {
    const char* tab; // how the window menu was left; null: never opened
    const char* expected;
};

class WindowVisualisationBack : public ::testing::TestWithParam<WayOut> {};

TEST_P(WindowVisualisationBack, ReturnsToTheWindowMenuOnlyAfterContactOrAccount) {
    const WayOut& w = GetParam();
    testing_support::TestWorld world;
    talvero::registerEnvironmentMenuScenes(world->sceneRegistry());
    // These scenes are empty; the window menu itself comes from the real registration above,
    // because its buttons are tapped below.
    for (const char* name : {"Menu 1", "ContactUs", "MyProfile", "LocateUs", "Visualisation"})
        world->sceneRegistry().add(name, [](platform::Engine&) {});
    // This static outlives a single world, so it is reset to keep one case from deciding the next.
    talvero::CustomiseMenu::customiseMenu = false;
    world->createObject("Statics_NonDestructables").addComponent<Statics_NonDestructables>();
    // A null tab skips the menu altogether, which covers arriving at the visualisation without
    // having left the menu.
    if (w.tab) {
        ASSERT_TRUE(world->loadSceneNow("Live_MenuSel 1"));
        world.step();
        // A prefix test: the international market button is tapped only after the locate-us button
        // has been.
        if (std::string(w.tab).rfind("onInternational", 0) == 0) {
            ASSERT_TRUE(testing_support::tap(world, "onLocateUsButtonClicked"));
        }
        world.runFor(0.5);
        ASSERT_TRUE(testing_support::tap(world, w.tab));
    }
    world->loadSceneNow("Visualisation");
    // The scene just loaded is empty, so the component under test is added by hand after the load.
    auto& back =
        world->createObject("windowVisualisation").addComponent<talvero::windowVisualisation>();
    back.onBackFromWindowVisualisation();
    world.step();
    EXPECT_EQ(world->sceneName(), w.expected);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, WindowVisualisationBack,
                         ::testing::Values(WayOut{nullptr, "Menu 1"},
                                           WayOut{"onContactUsButtonClicked", "Live_MenuSel 1"},
                                           WayOut{"onAccountClicked", "Live_MenuSel 1"},
                                           WayOut{"onHomeButtonClicked", "Menu 1"},
                                           WayOut{"goBack2Main", "Menu 1"},
                                           WayOut{"onInternationalMarketClicked", "Menu 1"}));

// ---- holders

TEST(Holders, StartEmptySoEveryOperationOnThemDoesNothing) {
    talvero::HandlesInfo handles;
    talvero::GlassesInfo glasses;
    EXPECT_TRUE(handles.offsetHandle.handles.empty());
    EXPECT_TRUE(handles.liftSlideHandle.handles.empty());
    EXPECT_TRUE(glasses.singleGlass.empty() && glasses.doubleGlass.empty() &&
                glasses.tripleGlass.empty());
    // Both materials start null; the test fails if either is set.
    EXPECT_FALSE(glasses.frostedGlassMat || glasses.normalGlassMat);
}

} // namespace
