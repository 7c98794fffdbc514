/*
 * Checks where two enquiry screens lead when they are left by the back button and where four lead
 * by the back key. The button follows the stored fromwindow and fromdoor strings together with the
 * uPVC flag, and resets the string it followed. The back key goes to the home menu and leaves
 * fromwindow as it was.
 */
#include "content/EnquiryFixture.h"

namespace talvero::test {
namespace {

using testing_support::PrintTo;

// The window key wins when both are "true", as in the aluminium window row, and upvc then picks
// between the two menus of that product. With neither key "true" the flag has no effect.
struct Back {
    const char* label;
    const char* fromwindow;
    const char* fromdoor;
    bool upvc;
    const char* expected;
};

// The contact form and the locator, each with its back button.
struct Screen {
    const char* label;
    const char* button;
};

class BackToMenu : public EnquiryTest,
                   public ::testing::WithParamInterface<std::tuple<Screen, Back>> {};

TEST_P(BackToMenu, ReturnsToTheMenuItCameFrom) {
    const auto& [screen, b] = GetParam();
    world.prefs->setString("fromwindow", b.fromwindow);
    world.prefs->setString("fromdoor", b.fromdoor);
    open(screen.label);
    // Set after the screen has opened, so the button has to read the flag when it is tapped.
    flags()._isUPVCCategory = b.upvc;
    tap(screen.button);
    world.step();
    EXPECT_EQ(scene(), b.expected);
    // Only the key that was followed is cleared.
    const bool window = std::string(b.fromwindow) == "true";
    EXPECT_EQ(world.prefs->getString("fromwindow"), window ? "false" : b.fromwindow);
    // When both keys are "true" the window is followed and fromdoor must stay "true"; an empty
    // string stays empty too.
    EXPECT_EQ(world.prefs->getString("fromdoor"),
              !window && std::string(b.fromdoor) == "true" ? "false" : b.fromdoor);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackToMenu,
    ::testing::Combine(
        ::testing::Values(Screen{"ContactUs", "onBackFromContact"},
                          Screen{"LocateUs", "onbackfromPartner"}),
        ::testing::Values(Back{"uPVC window", "true", "false", true, "Live_MenuSel 1"},
                          Back{"aluminium window", "true", "true", false, "Live_MenuSel_AL"},
                          Back{"uPVC door", "false", "true", true, "Live_MenuSelDoor"},
                          Back{"aluminium door", "", "true", false, "Live_MenuSelDoor_AL"},
                          Back{"home", "false", "false", true, "Menu 1"})),
    [](const auto& info) {
        // byLabel expects a parameter with a label, so each half of the tuple is wrapped in its
        // own info and the two names are joined.
        return testing_support::byLabel(
                   ::testing::TestParamInfo<Screen>(std::get<0>(info.param), info.index)) +
               "_" +
               testing_support::byLabel(
                   ::testing::TestParamInfo<Back>(std::get<1>(info.param), info.index));
    });

class EnquiryBackKey : public EnquiryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnquiryBackKey, GoesHomeAndLeavesTheReturnKeys) {
    world.prefs->setString("fromwindow", "true");
    open(GetParam());
    world->input().pressKey("back");
    world.step(2);
    EXPECT_EQ(scene(), "Menu 1");
    EXPECT_EQ(world.prefs->getString("fromwindow"), "true");
}

INSTANTIATE_TEST_SUITE_P(Screens, EnquiryBackKey,
                         ::testing::Values("ContactUs", "LocateUs", "ContactForm",
                                           "DealerNetwork"));

} // namespace
} // namespace talvero::test
