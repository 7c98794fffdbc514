/*
 * Checks the home menu by tapping its controls as a person would and looking at the scene,
 * colours, panels and shared values that result. A product choice goes through the popup: window
 * or door first, then the product line, then a scene that loads behind the loader. The choice is
 * kept in process-wide values and in flags that outlive the scene, so the tests check those after
 * the load too. Panels open and close over time, so many taps are followed by a wait; without it
 * the next control might not be tappable yet.
 */
#include "ShellFixture.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/MenuManager.h"

namespace talvero::test {
namespace {

class HomeMenuTest : public ShellTest {
protected:
    void SetUp() override { ShellTest::SetUp(); }
    void openMenu() {
        open("Menu 1");
        // Belongs to the scene just opened; loading another scene makes the pointer stale, so it
        // is fetched again on every call.
        menu = engine().findComponent<MenuManager>();
        ASSERT_NE(menu, nullptr);
    }
    void openPopup() {
        tap("onCustomiseClicked");
        // Long enough for the popup to reach full alpha and accept taps.
        world->runFor(0.6);
    }
    platform::Color iconColour(const char* name) {
        return find(name)->getComponent<platform::Image>()->color;
    }
    platform::Color textColour(const char* name) {
        return find(name)->getComponent<platform::TextLabel>()->color;
    }
    // Dereferences the shared instance unchecked, so a scene that provides it must be open.
    Statics_NonDestructables& flags() { return *Statics_NonDestructables::inst.get(); }
    MenuManager* menu = nullptr;
};

TEST_F(HomeMenuTest, StartsWithThePopupLoaderSliderAndAboutPanelHidden) {
    world->prefs->setString("user_data", storedUser());
    open("Splash");
    // Set by hand on the splash, so that finding them false later proves the menu cleared them
    // when it started.
    flags()._isWindowSelected = true;
    flags()._isDoorSelected = true;
    ASSERT_TRUE(runUntilScene("Menu 1", 700));
    world->step(2);
    EXPECT_FALSE(flags()._isWindowSelected);
    EXPECT_FALSE(flags()._isDoorSelected);
    EXPECT_FALSE(active("loader"));
    EXPECT_FALSE(active("_locateusSlider"));
    EXPECT_FALSE(active("_edgeSlideAnim"));
    auto* popup = find("_popUpSel")->getComponent<platform::CanvasGroup>();
    EXPECT_EQ(popup->alpha, 0.f);
    // The popup is hidden by alpha alone and stays in the scene. If it still took input, it would
    // swallow taps meant for the buttons beneath it, such as onWindowClicked.
    EXPECT_FALSE(popup->interactable);
    EXPECT_FALSE(popup->blocksInput);
    EXPECT_TRUE(tappable("onWindowClicked"));
    EXPECT_FALSE(tappable("onWindowCustomiseSelected"));
}

// One path through the popup. With signedIn false the test ends at the login scene, so the
// aluminium value isn't used.
struct ChoiceCase {
    const char* label;
    bool window;
    bool aluminium;
    bool signedIn;
    const char* expected;
};

class HomeMenuChoiceTest : public HomeMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(HomeMenuChoiceTest, ProductThenLineOpensItsEnvironmentMenu) {
    const auto& c = GetParam();
    if (c.signedIn)
        signIn();
    openMenu();
    openPopup();
    EXPECT_EQ(find("_popUpSel")->getComponent<platform::CanvasGroup>()->alpha, 1.f);
    tap(c.window ? "onWindowCustomiseSelected" : "onDoorCustomiseSelected");
    // Set before the sign-in check takes effect, so the product is remembered even when the user
    // is sent to log in.
    EXPECT_EQ(Constant::Constants::prefs, c.window ? "Window" : "Door");
    if (!c.signedIn) {
        EXPECT_EQ(scene(), "Login-SignUp4"); // at once, not in the background
        EXPECT_FALSE(flags()._isWindowSelected);
        EXPECT_FALSE(flags()._isDoorSelected);
        return;
    }
    EXPECT_EQ(flags()._isWindowSelected, c.window);
    EXPECT_EQ(flags()._isDoorSelected, !c.window);
    EXPECT_EQ(iconColour(c.window ? "_windowType" : "_doorType"), MenuManager::kChosenTab);
    EXPECT_EQ(iconColour(c.window ? "_doorType" : "_windowType"), platform::Color::white());
    // Gives the range choice time to appear before its buttons are tapped.
    world->runFor(0.4);
    tap(c.aluminium ? "onAluminumCustomiseSelected" : "onUPVCCustomiseSelected");
    EXPECT_TRUE(active("loader")); // shown while the scene loads behind it
    EXPECT_EQ(scene(), "Menu 1");
    // The scene loads in the background, so it may take a few frames, but no more than five here.
    ASSERT_TRUE(runUntilScene(c.expected, 5));
    // Checked again in the new scene, because the choice has to survive the load.
    EXPECT_EQ(flags()._isWindowSelected, c.window);
    EXPECT_EQ(flags()._isDoorSelected, !c.window);
    EXPECT_EQ(Constant::Constants::prefs, c.window ? "Window" : "Door");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, HomeMenuChoiceTest,
    ::testing::Values(ChoiceCase{"windowUpvc", true, false, true, "Live_MenuSel 1"},
                      ChoiceCase{"windowAluminium", true, true, true, "Live_MenuSel_AL"},
                      ChoiceCase{"doorUpvc", false, false, true, "Live_MenuSelDoor"},
                      ChoiceCase{"doorAluminium", false, true, true, "Live_MenuSelDoor_AL"},
                      ChoiceCase{"windowSignedOut", true, false, false, "Login-SignUp4"},
                      ChoiceCase{"doorSignedOut", false, true, false, "Login-SignUp4"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(HomeMenuTest, ProductLineWithoutWindowOrDoorDoesNothing) {
    // Signed in, so that staying on the menu can't be put down to the login check.
    signIn();
    openMenu();
    openPopup();
    EXPECT_FALSE(tappable("onUPVCCustomiseSelected")); // the range choice is not shown yet
    // The buttons can't be reached by tapping in this state, so the handlers are called directly.
    menu->onUPVCCustomiseSelected();
    menu->onAluminumCustomiseSelected();
    world->step(5);
    EXPECT_EQ(scene(), "Menu 1");
    EXPECT_FALSE(active("loader"));
}

TEST_F(HomeMenuTest, CloseHidesTheRangeChoiceAndThePopup) {
    signIn();
    openMenu();
    openPopup();
    tap("onWindowCustomiseSelected");
    world->runFor(0.4);
    EXPECT_TRUE(tappable("onUPVCCustomiseSelected"));
    tap("onCloseClicked");
    world->runFor(0.6);
    auto* popup = find("_popUpSel")->getComponent<platform::CanvasGroup>();
    EXPECT_EQ(popup->alpha, 0.f);
    EXPECT_FALSE(popup->blocksInput);
    // The range choice is driven by this animator flag. Left on, the choice would already be
    // showing the next time the popup opens.
    EXPECT_FALSE(find("_windowTypeAnim")->getComponent<platform::Animator>()->getBool("fadeIn"));
    EXPECT_TRUE(tappable("onCustomiseClicked"));
}

TEST_F(HomeMenuTest, ProductLinePanelsOpenFromTheRangeChoiceAndGoBack) {
    signIn();
    openMenu();
    openPopup();
    tap("onDoorCustomiseSelected");
    world->runFor(0.4);
    tap("IsAluminiumSelection true");
    world->runFor(0.6);
    EXPECT_TRUE(active("_aluminiumSelection"));
    EXPECT_FALSE(active("_upvcSelection"));
    // The full path picks the back button inside this panel. It leads back to the popup, which
    // must be fully visible again, and not to the bare menu.
    tap("_aluminiumSelection/BackToCategorySelction");
    world->runFor(0.6);
    EXPECT_FALSE(active("_aluminiumSelection"));
    EXPECT_EQ(find("_popUpSel")->getComponent<platform::CanvasGroup>()->alpha, 1.f);
    tap("IsAluminiumSelection false");
    EXPECT_TRUE(active("_upvcSelection"));
}

// The values a button should leave behind. A locationType other than 0 also tells the test that
// the button sits on the locate-us slider.
struct LoadCase {
    const char* label;
    const char* control;
    const char* expected;
    int productType;
    int locationType;
};

class HomeMenuLoadTest : public HomeMenuTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(HomeMenuLoadTest, ButtonSetsItsValueAndLoadsItsScene) {
    const auto& c = GetParam();
    // A value no button sets. Only windows (1) and doors (2) write product_type; for the other
    // buttons the 7 must still be there after the load.
    Constant::Constants::product_type = 7;
    openMenu();
    // The four location buttons can be tapped only once the slider has come up.
    if (c.locationType != 0) {
        tap("onLocateUsButtonClicked");
        world->runFor(0.5);
    }
    tap(c.control);
    ASSERT_TRUE(runUntilScene(c.expected, 5));
    EXPECT_EQ(Constant::Constants::product_type, c.productType);
    EXPECT_EQ(Constant::Constants::location_type, c.locationType);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HomeMenuLoadTest,
    ::testing::Values(LoadCase{"windows", "onWindowClicked", "WindowListing", 1, 0},
                      LoadCase{"doors", "onDoorClicked", "DoorListing", 2, 0},
                      LoadCase{"contact", "onContactUsButtonClicked", "ContactUs", 7, 0},
                      LoadCase{"international", "onInternationalMarketClicked", "LocateUs", 7, 1},
                      LoadCase{"partners", "onParnerShowroomsClicked", "LocateUs", 7, 2},
                      LoadCase{"studios", "onOrvalenStudiosClicked", "LocateUs", 7, 3},
                      LoadCase{"offices", "onTalveroOfficeLocations", "LocateUs", 7, 4}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(HomeMenuTest, AccountTabSetsProfileAndOpensTheProfileOrLogin) {
    openMenu();
    tap("onAccountClicked");
    EXPECT_EQ(Constant::Constants::prefs, "Profile");
    EXPECT_EQ(iconColour("_AccountImage"), MenuManager::kChosenTab);
    ASSERT_TRUE(runUntilScene("Login-SignUp4", 5));

    signIn();
    // Changed from the value the first half left, so the next check proves that the tap wrote it
    // again.
    Constant::Constants::prefs = "Menu";
    openMenu();
    tap("onAccountClicked");
    EXPECT_EQ(Constant::Constants::prefs, "Profile");
    ASSERT_TRUE(runUntilScene("MyProfile", 5));
}

TEST_F(HomeMenuTest, LocateUsSliderHidesOnScheduleEvenWhenOpenedAgain) {
    openMenu();
    tap("onLocateUsButtonClicked");
    EXPECT_TRUE(active("_locateusSlider"));
    EXPECT_EQ(iconColour("_locateUsImage"), MenuManager::kChosenTab);
    EXPECT_EQ(textColour("_locateUstext"), MenuManager::kChosenTab);
    auto* anim = find("_locateusSlider")->getComponent<platform::Animator>();
    EXPECT_TRUE(anim->isInState("LocateUsUp"));
    world->runFor(0.5);

    tap("onCloseLocateUsSliderClicked"); // the hide is due 0.7 s after this frame's click
    EXPECT_TRUE(anim->isInState("LocateUsDown"));
    // Closing marks no tab at all: the home icon goes idle along with the other three.
    for (const char* icon : {"_homeImage", "_locateUsImage", "_ContactImage", "_AccountImage"})
        EXPECT_EQ(iconColour(icon), MenuManager::kIdleIcon) << icon;
    for (const char* text : {"_homeText", "_locateUstext", "_contactText", "_AccountText"})
        EXPECT_EQ(textColour(text), MenuManager::kIdleText) << text;

    world->step(18); // 0.3 s after the close
    tap("onLocateUsButtonClicked");
    EXPECT_TRUE(active("_locateusSlider"));
    EXPECT_TRUE(anim->isInState("LocateUsUp"));
    // The two waits of 18 frames make 0.6 s and the tap between them accounts for the rest, so the
    // 0.7 s hide is still to come.
    world->step(18); // about 0.63 s after the close
    EXPECT_TRUE(active("_locateusSlider"));
    // Six more frames bring the total to about 0.73 s, just past the hide. Opening the slider
    // again doesn't cancel it.
    world->step(6);
    EXPECT_FALSE(active("_locateusSlider")); // the earlier hide still happens
}

TEST_F(HomeMenuTest, AboutPanelOpensClosesAfterASecondAndLeavesAtOnce) {
    openMenu();
    tap("onAboutClicked");
    ASSERT_TRUE(active("_edgeSlideAnim"));
    auto* anim = find("_edgeSlideAnim")->getComponent<platform::Animator>();
    EXPECT_TRUE(anim->isInState("talveroEdgeSlideopen"));
    world->runFor(0.5);
    tap("onCloseFromAboutClicked");
    EXPECT_TRUE(anim->isInState("talveroEdgeSlideclose"));
    // The panel stays active while its closing animation plays: still there at 0.9 s, gone by 1.1
    // s.
    world->runFor(0.9);
    EXPECT_TRUE(active("_edgeSlideAnim"));
    world->runFor(0.2);
    EXPECT_FALSE(active("_edgeSlideAnim"));

    tap("onAboutClicked");
    world->runFor(0.5);
    tap("onSidePanelWindowClicked");
    // Read straight after the tap with no wait, since this item switches scene at once and not
    // through the loader.
    EXPECT_EQ(scene(), "WindowListing");
    EXPECT_EQ(Constant::Constants::product_type, 1);
}

TEST_F(HomeMenuTest, BackKeyQuits) {
    openMenu();
    engine().input().pressKey("back");
    world->step();
    EXPECT_EQ(world->app->quitCount, 1);
}

TEST_F(HomeMenuTest, HomeTabReloadsTheMenu) {
    openMenu();
    tap("onHomeButtonClicked");
    EXPECT_EQ(scene(), "Menu 1");
    // The old pointer serves only as an address to compare with; its object went with the old
    // scene and must not be used.
    EXPECT_NE(engine().findComponent<MenuManager>(), menu);
}

} // namespace
} // namespace talvero::test
