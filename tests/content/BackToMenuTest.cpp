#include "content/EnquiryFixture.h"

namespace talvero::test {
namespace {

struct Back {
    const char* fromwindow;
    const char* fromdoor;
    bool upvc;
    const char* expected;
};

// The contact form and the locator, each with its back button.
using Screen = std::pair<const char*, const char*>;

class BackToMenu : public EnquiryTest,
                   public ::testing::WithParamInterface<std::tuple<Screen, Back>> {};

TEST_P(BackToMenu, ReturnsToTheMenuItCameFrom) {
    const auto& [screen, b] = GetParam();
    world.prefs->setString("fromwindow", b.fromwindow);
    world.prefs->setString("fromdoor", b.fromdoor);
    open(screen.first);
    flags()._isUPVCCategory = b.upvc;
    tap(screen.second);
    world.step();
    EXPECT_EQ(scene(), b.expected);
    // Only the key that was followed is cleared.
    const bool window = std::string(b.fromwindow) == "true";
    EXPECT_EQ(world.prefs->getString("fromwindow"), window ? "false" : b.fromwindow);
    EXPECT_EQ(world.prefs->getString("fromdoor"),
              !window && std::string(b.fromdoor) == "true" ? "false" : b.fromdoor);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackToMenu,
    ::testing::Combine(::testing::Values(Screen{"ContactUs", "onBackFromContact"},
                                         Screen{"LocateUs", "onbackfromPartner"}),
                       ::testing::Values(Back{"true", "false", true, "Live_MenuSel 1"},
                                         Back{"true", "true", false, "Live_MenuSel_AL"},
                                         Back{"false", "true", true, "Live_MenuSelDoor"},
                                         Back{"", "true", false, "Live_MenuSelDoor_AL"},
                                         Back{"false", "false", true, "Menu 1"})));

class BackKey : public EnquiryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackKey, GoesHomeAndLeavesTheReturnKeys) {
    world.prefs->setString("fromwindow", "true");
    open(GetParam());
    world->input().pressKey("back");
    world.step(2);
    EXPECT_EQ(scene(), "Menu 1");
    EXPECT_EQ(world.prefs->getString("fromwindow"), "true");
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKey,
                         ::testing::Values("ContactUs", "LocateUs", "ContactForm",
                                           "DealerNetwork"));

} // namespace
} // namespace talvero::test
