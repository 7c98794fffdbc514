/*
 * Tests the home screen: the ad strip that pages by touch, the pop-up menu with its animation, and
 * the buttons that lead to other scenes. Touches go in through the engine's input and are followed
 * by frames, since the strip reacts to the touch itself and not to a button. The strip's position,
 * the animator's state and the log then show what happened. The tables cover paging and the ways
 * out; single tests cover timing and repeated input.
 */
#include "legacy/Loading.h"
#include "legacy/LegacyFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectArea.h"
#include "support/TableRows.h"

namespace talvero::test {
namespace {

using testing_support::PrintTo;

// A point in the ad strip, clear of every button.
constexpr float kAdY = 1300;

class LoadingTest : public LegacyTest {
protected:
    void SetUp() override {
        LegacyTest::SetUp();
        open("MainMenu");
    }
    platform::RectArea& slider() { return *component<platform::RectArea>("AdSlider"); }
    // The strip's x offset stands for the page: 0 is the first, -1080 the second and -2160 the
    // last.
    float page() { return slider().anchoredPosition.x; }
    // Begins and ends at the same point, so it is a touch without a drag.
    void touch(float x) { testing_support::touchAt(*world, {x, kAdY}, {x, kAdY}); }
    platform::Animator& anim() { return *component<platform::Animator>("m_AnimUi"); }
};

// One touch on the strip: the offset before it, where it lands, the offset expected after it and
// the line it should log.
struct Paging {
    const char* label;
    float from;
    float touchX;
    float to;
    const char* logged; // null: nothing
};

class AdSliderPaging : public LoadingTest, public ::testing::WithParamInterface<Paging> {};

TEST_P(AdSliderPaging, ATouchRightOfTheCentrePagesForwardLeftPagesBack) {
    const Paging& p = GetParam();
    // Puts the strip straight on the page of the row, so no earlier touches add lines to the log.
    slider().anchoredPosition.x = p.from;
    touch(p.touchX);
    EXPECT_EQ(page(), p.to);
    // Both lines are counted in every row, so a touch that logs the wrong direction, or both,
    // fails.
    EXPECT_EQ(logCount("MoveRight"), p.logged && std::string(p.logged) == "MoveRight" ? 1 : 0);
    EXPECT_EQ(logCount("MoveLeft"), p.logged && std::string(p.logged) == "MoveLeft" ? 1 : 0);
}

// At either end the strip stays where it is but the direction is still logged: from -2160 a touch
// at 900 logs MoveRight and leaves -2160. A touch exactly on the centre, 540, belongs to neither
// side.
INSTANTIATE_TEST_SUITE_P(
    Pages, AdSliderPaging,
    ::testing::Values(Paging{"first_right", 0, 900, -1080, "MoveRight"},
                      Paging{"second_right", -1080, 900, -2160, "MoveRight"},
                      Paging{"last_right_stays", -2160, 900, -2160, "MoveRight"},
                      Paging{"first_left_stays", 0, 100, 0, "MoveLeft"},
                      Paging{"second_left", -1080, 100, 0, "MoveLeft"},
                      Paging{"last_left", -2160, 100, -1080, "MoveLeft"},
                      Paging{"centre_does_nothing", -1080, 540, -1080, nullptr}),
    testing_support::byLabel);

TEST_F(LoadingTest, StartsOnTheFirstPageWithTheMenuClosedAndNoLoader) {
    EXPECT_EQ(page(), 0);
    EXPECT_FALSE(active("LoadingScreen"));
    EXPECT_FALSE(anim().enabled());
    // The flag is false although the menu is closed; the first closing sets it.
    EXPECT_FALSE(anim().getBool("IsClosed"));
    EXPECT_FALSE(tappable("onArClicked")); // the pop-up menu is out of view
}

TEST_F(LoadingTest, HoldingOrASecondFingerDoesNotPageAgain) {
    // The first contact pages from 0 to -1080. The drag, the second finger and both releases must
    // then leave the offset alone.
    engine().input().touchDown(0, {900, kAdY});
    world->step();
    EXPECT_EQ(page(), -1080);
    engine().input().touchMove(0, {700, kAdY});
    world->step(3);
    engine().input().touchDown(1, {900, kAdY});
    world->step();
    EXPECT_EQ(page(), -1080);
    engine().input().touchUp(1, {900, kAdY});
    engine().input().touchUp(0, {700, kAdY});
    world->step();
    EXPECT_EQ(page(), -1080);
}

TEST_F(LoadingTest, TheDividingLineIsTakenOnceAtTheStart) {
    // A line taken anew from this width would lie at 1000, and the touch at 700 would page back.
    // It pages forward, so the line is still at 540.
    engine().input().screenWidth = 2000;
    touch(700); // right of the first centre, left of the new one
    EXPECT_EQ(page(), -1080);
}

TEST_F(LoadingTest, ATapOnAButtonOfTheRightHalfAlsoPages) {
    auto at = testing_support::centreOf(*world, "onWindowsClicked");
    slider().anchoredPosition.x = -1080;
    // Only the press is sent, with no release, so the strip pages on contact, before the button
    // could count as tapped. From -1080 it moves on to -2160.
    engine().input().touchDown(0, {1000, at.y});
    world->step();
    EXPECT_EQ(page(), -2160);
}

TEST_F(LoadingTest, TheMenuButtonOpensAndClosesThePopUp) {
    tap("onMenuButtonClicked");
    EXPECT_EQ(component<Loading>("Loading")->menuIsOpen, 1);
    EXPECT_TRUE(anim().enabled());
    EXPECT_EQ(anim().currentState(), "MenuSpawn");
    EXPECT_FALSE(anim().getBool("IsClosed"));
    // Gives the animation time to bring the menu into view; its buttons can be tapped only then.
    world->runFor(0.5);
    EXPECT_TRUE(tappable("onArClicked"));
    tap("onMenuButtonClicked");
    EXPECT_EQ(component<Loading>("Loading")->menuIsOpen, 0);
    EXPECT_EQ(anim().currentState(), "MenuSpawnBack");
    EXPECT_TRUE(anim().getBool("IsClosed"));
    world->runFor(0.5);
    EXPECT_FALSE(tappable("onArClicked"));
    // Opened again, the flag stays set.
    tap("onMenuButtonClicked");
    EXPECT_TRUE(anim().getBool("IsClosed"));
}

TEST_F(LoadingTest, ThePopUpsCloseButtonClosesIt) {
    tap("onMenuButtonClicked");
    world->runFor(0.5);
    tap("onBackFromAnimClicked");
    EXPECT_EQ(component<Loading>("Loading")->menuIsOpen, 0);
    EXPECT_EQ(anim().currentState(), "MenuSpawnBack");
    // Calls the handler directly, as the menu is already on its way out. No frame runs before the
    // checks, so a state time of 0 shows that the closing animation began again.
    component<Loading>("Loading")->onBackFromAnimClicked(); // closed already: played again
    EXPECT_EQ(anim().currentState(), "MenuSpawnBack");
    EXPECT_EQ(anim().stateTime(), 0);
}

// One way out of the home screen. A null log text means that the row says nothing about the log.
struct Way {
    const char* label;
    const char* control;
    bool throughMenu;
    const char* scene;
    const char* logged;
};

class LoadingWays : public LoadingTest, public ::testing::WithParamInterface<Way> {};

TEST_P(LoadingWays, EachButtonOpensItsScene) {
    const Way& w = GetParam();
    // These buttons sit in the pop-up, so it has to be opened and its animation run before they
    // can be tapped.
    if (w.throughMenu) {
        tap("onMenuButtonClicked");
        world->runFor(0.5);
    }
    tap(w.control);
    world->step();
    EXPECT_EQ(scene(), w.scene);
    if (w.logged) {
        EXPECT_EQ(logCount(w.logged), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LoadingWays,
    ::testing::Values(
        Way{"about", "onAboutTalveroClicked", false, "AboutTalvero", "Loaded About"},
        Way{"customise", "onCustomiseClicked", false, "Visualise", "Loaded Customise"},
        Way{"windows", "onWindowsClicked", false, "WindowVisualisation", "Loaded Window"},
        Way{"doors", "onDoorClicked", false, "DoorVisualisationBal", "Loaded Door"},
        Way{"augmented", "onArClicked", true, "ARW", nullptr},
        Way{"second_visualise", "onVisualiseClicked", true, "Visualise 1", nullptr}),
    testing_support::byLabel);

TEST_F(LoadingTest, CustomiseShowsTheLoaderBeforeTheNextSceneReplacesThisOne) {
    // The direct call runs no frame, so the loader can be seen while the old scene is still there.
    // The next step replaces the scene, and the loader with it.
    component<Loading>("Loading")->onCustomiseClicked();
    EXPECT_TRUE(active("LoadingScreen"));
    EXPECT_EQ(scene(), "MainMenu");
    world->step();
    EXPECT_EQ(scene(), "Visualise");
}

// Opens the scene under its other name and looks for the two objects that the tests above rely on.
TEST_F(LoadingTest, TheOlderHomeSceneIsTheSameScreen) {
    open("Menu");
    EXPECT_TRUE(find("Loading"));
    EXPECT_TRUE(find("AdSlider"));
}

} // namespace
} // namespace talvero::test
