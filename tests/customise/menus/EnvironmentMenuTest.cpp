/*
 * Runs the four environment menus, for windows and doors in UPVC and aluminium, through one set of
 * parameterised tests, with tables holding what differs between them. MenuWorld registers the real
 * menus plus empty scenes for their targets, then open() creates the choices object before loading
 * a menu, since the menus write their flags into it. A tap is then followed through flags, stored
 * return keys and colours to the scene it leads to. Some of this state is static and outlives a
 * test, so the MenuWorld constructor sets it to known values. Locator entries can be tapped only
 * after their slider has been opened, and environment buttons need a further step before the scene
 * changes.
 */
#include "customise/menus/CustomiseMenu.h"
#include "customise/menus/CustomiseMenuDoor.h"
#include "customise/menus/CustomiseMenuDoor_AL.h"
#include "customise/menus/CustomiseMenu_AL.h"
#include "customise/menus/EnvironmentMenuScenes.h"
#include "platform/io/StoredPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"
#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using talvero::Statics_NonDestructables;
using testing_support::tap;
using S = Statics_NonDestructables;
using Flag = bool S::*;

// What one menu must do: the three product values it writes on opening, and the flag, stored key
// and static it uses when leaving.
struct Menu {
    const char* scene;
    bool upvc, window, door;
    // The one flag that the home and back buttons clear: the window flag for window menus and the
    // door flag for door menus.
    Flag productFlag;
    // The preference written when leaving for contact, account or the locator, so it tells a
    // window menu from a door menu but not UPVC from aluminium.
    const char* returnKey;
    // Points at the menu class's own static. The two window classes both call theirs
    // customiseMenu, as the two door classes do with customiseMenuDoor, but they are separate
    // variables.
    bool* classStatic;
};

// GoogleTest finds this by argument lookup and prints the scene name for a parameter instead of
// its raw bytes.
void PrintTo(const Menu& m, std::ostream* os) {
    *os << m.scene;
}

const Menu kMenus[] = {
    {"Live_MenuSel 1", true, true, false, &S::_isWindowSelected, "fromwindow",
     &talvero::CustomiseMenu::customiseMenu},
    {"Live_MenuSelDoor", true, false, true, &S::_isDoorSelected, "fromdoor",
     &talvero::CustomiseMenuDoor::customiseMenuDoor},
    {"Live_MenuSel_AL", false, true, false, &S::_isWindowSelected, "fromwindow",
     &talvero::CustomiseMenu_AL::customiseMenu},
    {"Live_MenuSelDoor_AL", false, false, true, &S::_isDoorSelected, "fromdoor",
     &talvero::CustomiseMenuDoor_AL::customiseMenuDoor},
};

// Destinations that get an empty scene, so that leaving a menu succeeds without building the real
// one. A new target in the tables below must be added here too, or its load fails.
const char* const kOtherScenes[] = {"Menu 1",
                                    "LocateUs",
                                    "ContactUs",
                                    "MyProfile",
                                    "New_AllComplete Customise 1",
                                    "New_AllComplete CustomiseBal",
                                    "NewLiveViewSelection 1",
                                    "New_AllComplete Customise_AL",
                                    "NewLiveViewSelection_AL",
                                    "New_AllComplete Customise DoorsEnv",
                                    "New_AllComplete CustomisePelvarDoor",
                                    "New_AllComplete_CustomiseBalconyDoor_AL",
                                    "NewLiveViewSelectionDoorPelvar",
                                    "NewLiveViewSelectionDoorPelvar_AL"};

// The tab colours: a highlighted tab has both image and text in blue, while a plain one has a
// white image and grey text.
constexpr platform::Color kBlue = platform::Color::rgba8(0, 124, 194, 255);
constexpr platform::Color kWhite = platform::Color::rgba8(255, 255, 255, 255);
constexpr platform::Color kGrey = platform::Color::rgba8(124, 124, 124, 255);

class MenuWorld {
public:
    MenuWorld() {
        talvero::registerEnvironmentMenuScenes(world->sceneRegistry());
        for (const char* name : kOtherScenes)
            world->sceneRegistry().add(name, [](platform::Engine&) {});
        // Zero is none of the locator categories 1 to 4, so a test that finds its category
        // afterwards knows the tap wrote it.
        talvero::Constant::Constants::location_type = 0;
        // Set to true so that the opening test proves the menu clears its static; starting from
        // false it would pass without any write.
        for (const Menu& m : kMenus)
            *m.classStatic = true;
    }
    // Opens a menu with the choices object already made by an earlier scene.
    void open(const char* scene, const std::function<void(S&)>& before = {}) {
        auto& keep = world->createObject("Statics_NonDestructables");
        keep.addComponent<S>();
        // Runs once the choices object exists but before the menu loads, so the menu starts with
        // the seeded flags in place.
        if (before)
            before(*S::inst);
        // A failed ASSERT returns from open() alone; the calling test carries on with its next
        // line.
        ASSERT_TRUE(world->loadSceneNow(scene));
        world.step();
    }
    S& flags() { return *S::inst; }
    // Counts the flags that are true, leaving out one if asked. The default null member pointer
    // equals no real field, so then all listed flags count. Comparing counts before and after a
    // tap shows whether anything besides the expected flag was set.
    int setCount(Flag except = nullptr) {
        int n = 0;
        for (const auto& f : S::flags())
            n += (f.field != except && flags().*f.field);
        return n;
    }
    platform::Color imageColour(const char* name) {
        return world->findIncludingInactive(name)->getComponent<platform::Image>()->color;
    }
    platform::Color textColour(const char* name) {
        return world->findIncludingInactive(name)->getComponent<platform::TextLabel>()->color;
    }
    testing_support::TestWorld world;
};

class EachMenu : public ::testing::TestWithParam<Menu> {
protected:
    MenuWorld w;
};

TEST_P(EachMenu, OpeningWritesTheProductFlagsAndResetsItsState) {
    const Menu& m = GetParam();
    w.open(m.scene, [&](S& s) {
        // Seeds the opposite of what is expected, so a value that was merely left alone fails. For
        // "Live_MenuSel 1" the flags go in as false, false, true and must come out as true, true,
        // false.
        s._isUPVCCategory = !m.upvc;
        s._isWindowSelected = !m.window;
        s._isDoorSelected = !m.door;
        s._KitchenSelected = true; // a room chosen earlier stays
    });
    EXPECT_EQ(w.flags()._isUPVCCategory, m.upvc);
    EXPECT_EQ(w.flags()._isWindowSelected, m.window);
    EXPECT_EQ(w.flags()._isDoorSelected, m.door);
    EXPECT_TRUE(w.flags()._KitchenSelected);
    EXPECT_FALSE(*m.classStatic);
    EXPECT_FALSE(w.world->findIncludingInactive("loader")->activeFlag());
    EXPECT_FALSE(w.world->findIncludingInactive("_locateusSlider")->activeFlag());
}

TEST_P(EachMenu, HomeClearsItsProductFlagAndGoesHome) {
    const Menu& m = GetParam();
    w.open(m.scene);
    ASSERT_TRUE(tap(w.world, "onHomeButtonClicked"));
    EXPECT_FALSE(w.flags().*m.productFlag);
    EXPECT_EQ(w.world->sceneName(), "Menu 1");
}

TEST_P(EachMenu, PlainBackButtonClearsItsProductFlagAndGoesHome) {
    const Menu& m = GetParam();
    w.open(m.scene);
    ASSERT_TRUE(tap(w.world, "goBack2Main"));
    EXPECT_FALSE(w.flags().*m.productFlag);
    EXPECT_EQ(w.world->sceneName(), "Menu 1");
}

// Unlike the two buttons above, the back key goes home without clearing the product flag.
TEST_P(EachMenu, BackKeyGoesHomeLeavingTheFlags) {
    const Menu& m = GetParam();
    w.open(m.scene);
    // The key is only queued here; the menu reacts to it in the step that follows.
    w.world->input().pressKey("back");
    w.world.step();
    EXPECT_EQ(w.world->sceneName(), "Menu 1");
    EXPECT_TRUE(w.flags().*m.productFlag);
}

TEST_P(EachMenu, ContactAndAccountStoreTheReturnKeyAndSetTheClassStatic) {
    const Menu& m = GetParam();
    for (const char* tab : {"onContactUsButtonClicked", "onAccountClicked"}) {
        // Both tabs store the same key, so without this the second round could pass on the value
        // left by the first.
        w.world.prefs->deleteAll();
        w.open(m.scene);
        // The first round left the static true, so in the second this also shows that opening the
        // menu again resets it.
        ASSERT_FALSE(*m.classStatic);
        ASSERT_TRUE(tap(w.world, tab));
        EXPECT_TRUE(*m.classStatic) << tab;
        EXPECT_EQ(w.world.prefs->getString(m.returnKey), "true") << tab;
        // The other product's key must stay absent, or the next screen would find both return
        // keys.
        EXPECT_FALSE(w.world.prefs->hasKey(
            std::string(m.returnKey) == "fromwindow" ? "fromdoor" : "fromwindow"));
        EXPECT_TRUE(w.flags().*m.productFlag) << tab;
    }
    // The loop ends with the account tab, so the last scene is the profile.
    EXPECT_EQ(w.world->sceneName(), "MyProfile");
}

TEST_P(EachMenu, ContactOpensTheContactForm) {
    w.open(GetParam().scene);
    ASSERT_TRUE(tap(w.world, "onContactUsButtonClicked"));
    EXPECT_EQ(w.world->sceneName(), "ContactUs");
}

TEST_P(EachMenu, ClosingTheSliderUnhighlightsAndHidesItLater) {
    w.open(GetParam().scene);
    ASSERT_TRUE(tap(w.world, "onLocateUsButtonClicked"));
    EXPECT_EQ(w.imageColour("_locateUsImage"), kBlue);
    EXPECT_EQ(w.textColour("_locateUstext"), kBlue);
    EXPECT_EQ(w.imageColour("_homeImage"), kWhite);
    EXPECT_EQ(w.textColour("_homeText"), kGrey);
    // Gives the panel time to slide in before its close button is tapped.
    w.world.runFor(0.5); // slid up
    ASSERT_TRUE(tap(w.world, "onCloseLocateUsSliderClicked"));
    for (const char* image : {"_homeImage", "_locateUsImage", "_ContactImage", "_AccountImage"})
        EXPECT_EQ(w.imageColour(image), kWhite) << image;
    for (const char* text : {"_homeText", "_locateUstext", "_contactText", "_AccountText"})
        EXPECT_EQ(w.textColour(text), kGrey) << text;
    // Brackets the hide delay: still active 0.6 seconds after closing, gone by 0.8. The colours,
    // by contrast, are checked straight after the tap.
    w.world.runFor(0.6);
    EXPECT_TRUE(w.world->findIncludingInactive("_locateusSlider")->activeFlag());
    w.world.runFor(0.2);
    EXPECT_FALSE(w.world->findIncludingInactive("_locateusSlider")->activeFlag());
}

// Closing schedules a later hide, and opening again must call it off.
TEST_P(EachMenu, ReopeningTheSliderSoonAfterClosingKeepsItOpen) {
    w.open(GetParam().scene);
    ASSERT_TRUE(tap(w.world, "onLocateUsButtonClicked"));
    w.world.runFor(0.5);
    ASSERT_TRUE(tap(w.world, "onCloseLocateUsSliderClicked"));
    // Well inside the hide delay, so the hide is still pending when the slider is opened again. It
    // would fall due roughly 0.4 to 0.6 seconds later, within the 1.0 seconds run below, and a
    // hide that was not cancelled would be caught.
    w.world.runFor(0.2);
    ASSERT_TRUE(tap(w.world, "onLocateUsButtonClicked"));
    w.world.runFor(1.0);
    EXPECT_TRUE(w.world->find("_locateusSlider"));
}

// GoogleTest does not accept spaces in test names, so other characters are dropped: "Live_MenuSel
// 1" becomes "LiveMenuSel1". The cast matters because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Menus, EachMenu, ::testing::ValuesIn(kMenus), [](const auto& info) {
    std::string n = info.param.scene;
    std::erase_if(n, [](char c) { return !std::isalnum((unsigned char)c); });
    return n;
});

// ---- locator entries

struct Entry {
    // Points into kMenus, which lives as long as the program, so the entry stays valid after
    // entries() returns.
    const Menu* menu;
    const char* handler;
    int locationType;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.menu->scene << " " << e.handler;
}

// Crosses the four menus with the four locator buttons, giving 16 cases.
std::vector<Entry> entries() {
    std::vector<Entry> out;
    for (const Menu& m : kMenus) {
        // Starts again at 1 for each menu, so the category follows the button's place in the list:
        // the first handler is 1 and onTalveroOfficeLocations is 4 in all the menus. Reordering
        // the handlers changes the expected values.
        int type = 1;
        for (const char* h : {"onInternationalMarketClicked", "onParnerShowroomsClicked",
                              "onOrvalenStudiosClicked", "onTalveroOfficeLocations"})
            out.push_back({&m, h, type++});
    }
    return out;
}

class LocatorEntry : public ::testing::TestWithParam<Entry> {
protected:
    MenuWorld w;
};

TEST_P(LocatorEntry, SetsTheCategoryStoresTheReturnKeyAndOpensTheLocator) {
    const Entry& e = GetParam();
    w.open(e.menu->scene);
    // The entries sit in the slider, so it has to be opened and given time to slide in before one
    // can be tapped.
    ASSERT_TRUE(tap(w.world, "onLocateUsButtonClicked"));
    w.world.runFor(0.5);
    ASSERT_TRUE(tap(w.world, e.handler));
    EXPECT_EQ(talvero::Constant::Constants::location_type, e.locationType);
    EXPECT_EQ(w.world.prefs->getString(e.menu->returnKey), "true");
    EXPECT_EQ(w.world->sceneName(), "LocateUs");
    EXPECT_FALSE(*e.menu->classStatic); // left alone by the entries
}

TEST_P(LocatorEntry, LeavesTheTabColoursAsTheyWere) {
    const Entry& e = GetParam();
    w.open(e.menu->scene);
    ASSERT_TRUE(tap(w.world, "onLocateUsButtonClicked"));
    w.world.runFor(0.5);
    // Watch the colours in the frame of the tap, before the scene goes.
    platform::Color seen{};
    auto* image = w.world->find("_locateUsImage")->getComponent<platform::Image>();
    auto* menuObject = w.world->find("_locateusSlider")->findChild(e.handler);
    // An extra listener on the entry's own button reads the colour during the tap. Reading it
    // afterwards is no use, as the tap leads to another scene and the image goes with the old one.
    menuObject->getComponent<platform::Button>()->onClick.add([&] { seen = image->color; });
    ASSERT_TRUE(tap(w.world, e.handler));
    EXPECT_EQ(seen, kBlue);
}

INSTANTIATE_TEST_SUITE_P(Entries, LocatorEntry, ::testing::ValuesIn(entries()),
                         [](const auto& info) {
                             // The handler names repeat across the menus, so the scene name is
                             // needed to keep the test names unique.
                             std::string n =
                                 std::string(info.param.menu->scene) + info.param.handler;
                             std::erase_if(n,
                                           [](char c) { return !std::isalnum((unsigned char)c); });
                             return n;
                         });

// ---- environment buttons

struct Environment {
    const char* menuScene;
    const char* button;
    // The room buttons of the door menus set their own Door flags, but balcony and live view share
    // one flag with the window menus.
    Flag roomFlag;
    const char* target;
    bool turnsOff; // the pressed button becomes non-interactable
};

// The two door menus send their four rooms to the same scene and differ only for balcony and live
// view. In the aluminium window menu the balcony opens the same scene as the rooms, yet it is the
// one button there that stays interactable after its tap.
const Environment kEnvironments[] = {
    {"Live_MenuSel 1", "onBedRoomClicked", &S::_BedroomSelected, "New_AllComplete Customise 1",
     false},
    {"Live_MenuSel 1", "onBathRoomClicked", &S::_BathroomSelected, "New_AllComplete Customise 1",
     false},
    {"Live_MenuSel 1", "onKitchenClicked", &S::_KitchenSelected, "New_AllComplete Customise 1",
     false},
    {"Live_MenuSel 1", "onDrawingClicked", &S::_DrawingRoomSelected, "New_AllComplete Customise 1",
     false},
    {"Live_MenuSel 1", "onBalconyClicked", &S::_BalconySelected, "New_AllComplete CustomiseBal",
     false},
    {"Live_MenuSel 1", "onLiveViewClicked", &S::_LiveviewSelected, "NewLiveViewSelection 1", false},
    {"Live_MenuSel_AL", "onBedRoomClicked", &S::_BedroomSelected, "New_AllComplete Customise_AL",
     true},
    {"Live_MenuSel_AL", "onBathRoomClicked", &S::_BathroomSelected, "New_AllComplete Customise_AL",
     true},
    {"Live_MenuSel_AL", "onKitchenClicked", &S::_KitchenSelected, "New_AllComplete Customise_AL",
     true},
    {"Live_MenuSel_AL", "onDrawingClicked", &S::_DrawingRoomSelected,
     "New_AllComplete Customise_AL", true},
    {"Live_MenuSel_AL", "onBalconyClicked", &S::_BalconySelected, "New_AllComplete Customise_AL",
     false},
    {"Live_MenuSel_AL", "onLiveViewClicked", &S::_LiveviewSelected, "NewLiveViewSelection_AL",
     true},
    {"Live_MenuSelDoor", "onBedRoomDoorClicked", &S::_BedroomSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor", "onBathRoomDoorClicked", &S::_BathroomSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor", "onKitchenDoorClicked", &S::_KitchenSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor", "onDrawingRoomDoorClicked", &S::_DrawingRoomSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor", "onBalconyClicked", &S::_BalconySelected,
     "New_AllComplete CustomisePelvarDoor", false},
    {"Live_MenuSelDoor", "onLiveViewClicked", &S::_LiveviewSelected,
     "NewLiveViewSelectionDoorPelvar", false},
    {"Live_MenuSelDoor_AL", "onBedRoomDoorClicked", &S::_BedroomSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor_AL", "onBathRoomDoorClicked", &S::_BathroomSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor_AL", "onKitchenDoorClicked", &S::_KitchenSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor_AL", "onDrawingRoomDoorClicked", &S::_DrawingRoomSelectedDoor,
     "New_AllComplete Customise DoorsEnv", false},
    {"Live_MenuSelDoor_AL", "onBalconyClicked", &S::_BalconySelected,
     "New_AllComplete_CustomiseBalconyDoor_AL", false},
    {"Live_MenuSelDoor_AL", "onLiveViewClicked", &S::_LiveviewSelected,
     "NewLiveViewSelectionDoorPelvar_AL", false},
};

void PrintTo(const Environment& e, std::ostream* os) {
    *os << e.menuScene << " " << e.button;
}

class EnvironmentButton : public ::testing::TestWithParam<Environment> {
protected:
    MenuWorld w;
};

TEST_P(EnvironmentButton, SetsOnlyItsRoomFlagAndShowsTheLoaderInTheFrameOfTheTap) {
    const Environment& e = GetParam();
    w.open(e.menuScene);
    // Taken after opening, so the product flags the menu has just written are already in the count
    // and only the tap can add to it.
    int before = w.setCount();
    ASSERT_TRUE(tap(w.world, e.button));
    EXPECT_TRUE(w.flags().*e.roomFlag);
    EXPECT_EQ(w.setCount(), before + 1); // no other flag touched (never the door balcony flag)
    EXPECT_TRUE(w.world->find("loader"));
    // The loader is up while the menu is still the current scene; the switch comes in a later
    // frame, as the next test shows.
    EXPECT_EQ(w.world->sceneName(), e.menuScene);
    auto* button = w.world->find(e.button)->getComponent<platform::Button>();
    EXPECT_EQ(button->interactable(), !e.turnsOff);
}

// Follows the load over two frames: the tap's own frame must not switch, and the next one must,
// with the room flag still set in the customiser.
TEST_P(EnvironmentButton, ActivatesTheCustomiserOnceTheLoadIsHeldAtNinetyPercent) {
    const Environment& e = GetParam();
    w.open(e.menuScene);
    ASSERT_TRUE(tap(w.world, e.button));
    // The tap's frame reports progress 0: nothing may switch yet.
    ASSERT_EQ(w.world->sceneName(), e.menuScene);
    w.world.step(); // held at 0.9: activation allowed, switch at the frame's end
    EXPECT_EQ(w.world->sceneName(), e.target);
    EXPECT_TRUE(w.flags().*e.roomFlag);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EnvironmentButton, ::testing::ValuesIn(kEnvironments),
                         [](const auto& info) {
                             std::string n = std::string(info.param.menuScene) + info.param.button;
                             std::erase_if(n,
                                           [](char c) { return !std::isalnum((unsigned char)c); });
                             return n;
                         });

// Only the tapped button is switched off. The others stay interactable, and it is the loader in
// front that keeps taps from them, as the next test shows for the door menu.
TEST(EnvironmentMenu, OtherButtonsStayInteractableInTheAluminiumWindowMenu) {
    MenuWorld w;
    w.open("Live_MenuSel_AL");
    ASSERT_TRUE(tap(w.world, "onKitchenClicked"));
    for (const char* other : {"onBedRoomClicked", "onBathRoomClicked", "onDrawingClicked",
                              "onBalconyClicked", "onLiveViewClicked"})
        EXPECT_TRUE(w.world->find(other)->getComponent<platform::Button>()->interactable())
            << other;
}

TEST(EnvironmentMenu, TheLoaderTakesFurtherTapsWhileTheCustomiserLoads) {
    MenuWorld w;
    w.open("Live_MenuSelDoor");
    ASSERT_TRUE(tap(w.world, "onKitchenDoorClicked"));
    // tap() reports false because the loader receives the tap, so the second room's flag stays
    // unset and the first choice stands.
    EXPECT_FALSE(tap(w.world, "onBathRoomDoorClicked"));
    EXPECT_FALSE(w.flags()._BathroomSelectedDoor);
}

TEST(EnvironmentMenu, AMissingCustomiserSceneLeavesTheMenuUsable) {
    MenuWorld w;
    // Empties the registry that MenuWorld filled and puts back the menus alone, so the customiser
    // scene the button asks for does not exist.
    w.world->sceneRegistry() = {};
    talvero::registerEnvironmentMenuScenes(w.world->sceneRegistry());
    w.open("Live_MenuSel 1");
    ASSERT_TRUE(tap(w.world, "onBedRoomClicked"));
    // Leaves frames for the failed load to be noticed and the loader to be taken down.
    w.world.step(3);
    EXPECT_EQ(w.world->sceneName(), "Live_MenuSel 1");
    EXPECT_FALSE(w.world->find("loader"));
    EXPECT_TRUE(w.world.log.contains("New_AllComplete Customise 1"));
    // A second tap getting through proves that the loader no longer covers the menu.
    EXPECT_TRUE(tap(w.world, "onBathRoomClicked"));
}

TEST(EnvironmentMenu, AccountOpensTheProfileWithNobodySignedIn) {
    MenuWorld w;
    w.open("Live_MenuSelDoor");
    // Makes sure the case is the intended one: no user data is stored, and the menu opens the
    // profile all the same.
    ASSERT_FALSE(w.world.prefs->hasKey("user_data"));
    ASSERT_TRUE(tap(w.world, "onAccountClicked"));
    EXPECT_EQ(w.world->sceneName(), "MyProfile");
}

} // namespace
