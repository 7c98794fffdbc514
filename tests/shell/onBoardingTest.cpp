#include "ShellFixture.h"

#include "platform/io/StoredPreferences.h"
#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"
#include "shell/onBoarding.h"

namespace talvero::test {
namespace {

const char* const kPanels[] = {"progress", "gyro", "calibrate", "choice", "edit", "view", "slider"};

class OnBoardingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine().sceneRegistry().add(
            "Guided", [](platform::Engine& e) { addOnBoarding(platform::ui::canvas(e)); });
    }
    void openGuided() {
        open("Guided");
        overlay = engine().findComponent<onBoarding>();
        ASSERT_NE(overlay, nullptr);
        overlay->_onBoardingFinished.add([this] { ++finished; });
    }
    // The one panel shown.
    std::string panel() {
        std::string out;
        for (const char* p : kPanels)
            if (find(std::string("onBoardingPan/") + p)->activeFlag())
                out += out.empty() ? p : std::string("+") + p;
        return out;
    }
    onBoarding* overlay = nullptr;
    int finished = 0;
};

TEST_F(OnBoardingTest, FirstStartShowsGyroAndStoresHasPlayedAtOnce) {
    openGuided();
    EXPECT_TRUE(active("onBoardingPan"));
    EXPECT_EQ(panel(), "gyro");
    EXPECT_EQ(world->prefs->getInt("HasPlayed"), 1);
}

TEST_F(OnBoardingTest, LaterStartsStayHiddenWithThePanelsReset) {
    world->prefs->setInt("HasPlayed", 1);
    openGuided();
    EXPECT_FALSE(active("onBoardingPan"));
    EXPECT_EQ(panel(), "gyro");
}

TEST_F(OnBoardingTest, ForwardThroughEveryPanelThenFinishedOnce) {
    openGuided();
    tap("onNextFromGyro");
    EXPECT_EQ(panel(), "calibrate");
    tap("onBackFromCalibrate");
    EXPECT_EQ(panel(), "gyro");
    tap("onNextFromGyro");
    const std::pair<const char*, const char*> steps[] = {{"onNextFromCalibrate", "view"},
                                                         {"onNextFromView", "edit"},
                                                         {"onNextFromEdit", "choice"},
                                                         {"onNextFromChoice", "slider"},
                                                         {"onNextFromSlider", "progress"}};
    for (auto [control, next] : steps) {
        tap(control);
        EXPECT_EQ(panel(), next) << control;
    }
    EXPECT_EQ(finished, 0);
    tap("onNextFromProgress");
    EXPECT_FALSE(active("onBoardingPan"));
    EXPECT_EQ(finished, 1);
}

TEST_F(OnBoardingTest, StartMainClosesWithoutTheEvent) {
    openGuided();
    tap("onStartMain");
    EXPECT_FALSE(active("onBoardingPan"));
    EXPECT_EQ(finished, 0);
}

TEST_F(OnBoardingTest, BackKeyLeavesTheOverlayAlone) {
    openGuided();
    engine().input().pressKey("back");
    world->step();
    EXPECT_TRUE(active("onBoardingPan"));
    EXPECT_EQ(panel(), "gyro");
}

} // namespace
} // namespace talvero::test
