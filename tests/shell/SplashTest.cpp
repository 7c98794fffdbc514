#include "ShellFixture.h"

#include "platform/io/StoredPreferences.h"

#include <optional>

namespace talvero::test {
namespace {

struct StartCase {
    const char* label;
    std::optional<std::string> userData;
    const char* expected;
};

class StartUpTest : public ShellTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUpTest, WaitsFadesAndOpensTheSceneTheStoredUserAsksFor) {
    if (GetParam().userData)
        world->prefs->setString("user_data", *GetParam().userData);
    open("Splash");
    EXPECT_TRUE(world->app->keepAwake);

    world->runFor(3.95);
    EXPECT_EQ(scene(), "Splash");
    EXPECT_FALSE(platform::sceneFadeOverlay(engine()));

    world->runFor(0.1);
    auto overlay = platform::sceneFadeOverlay(engine());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->r, 1.f); // white unless the scene says otherwise
    EXPECT_EQ(overlay->b, 1.f);
    EXPECT_EQ(scene(), "Splash");

    ASSERT_TRUE(runUntilScene(GetParam().expected, 400));
    // The screen is fully covered when the scene changes, then uncovers.
    ASSERT_TRUE(platform::sceneFadeOverlay(engine()));
    EXPECT_GT(platform::sceneFadeOverlay(engine())->a, 0.95f);
    ASSERT_TRUE(world->runUntil([&] { return !platform::sceneFadeOverlay(engine()); }, 400));
    EXPECT_EQ(scene(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(StoredUser, StartUpTest,
                         ::testing::Values(StartCase{"absent", std::nullopt, "Login-SignUp4"},
                                           StartCase{"empty", std::string(), "Login-SignUp4"},
                                           StartCase{"notARecord",
                                                     std::string("not a login record"), "Menu 1"},
                                           StartCase{"record", storedUser(), "Menu 1"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ShellTest, LaterCopiesOfTheSurvivingObjectsDestroyThemselves) {
    signIn();
    open("Splash");
    auto* kept = Statics_NonDestructables::inst.get();
    auto* keptStatics = Statics::inst.get();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(keptStatics, nullptr);
    kept->_BedroomSelected = true;
    kept->_diamondGrey = true;

    ASSERT_TRUE(runUntilScene("Menu 1", 700)); // "Menu 1" carries its own pair
    world->step();
    EXPECT_EQ(Statics_NonDestructables::inst.get(), kept);
    EXPECT_EQ(Statics::inst.get(), keptStatics);
    EXPECT_TRUE(kept->_BedroomSelected);
    EXPECT_TRUE(kept->_diamondGrey);
    EXPECT_EQ(engine().findComponents<Statics_NonDestructables>(true).size(), 1u);
    EXPECT_EQ(engine().findComponents<Statics>(true).size(), 1u);
    EXPECT_TRUE(world->app->keepAwake);
}

TEST_F(ShellTest, EveryFlagStartsFalseInDeclarationOrder) {
    open("Splash");
    auto* s = Statics_NonDestructables::inst.get();
    ASSERT_NE(s, nullptr);
    const auto& flags = Statics_NonDestructables::flags();
    EXPECT_STREQ(flags[0].name, "_isUPVCCategory");
    EXPECT_STREQ(flags[17].name, "_LiveviewSelectedDoor");
    EXPECT_STREQ(flags[39].name, "slimSlider1Sel");
    EXPECT_STREQ(flags[59].name, "_internalKitchen2");
    EXPECT_STREQ(flags[72].name, "_diamondGrey");
    for (const auto& f : flags)
        EXPECT_FALSE(s->*f.field) << f.name;
}

} // namespace
} // namespace talvero::test
