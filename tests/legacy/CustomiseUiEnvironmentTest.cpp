/*
 * Checks the second visualisation screen, where a window family is chosen, then a model, then its
 * finish and glass. Each test starts from a freshly opened scene, taps through the controls and
 * reads which objects are active. The choice of a model also swaps the wall behind it, and the
 * interior toggle swaps the cameras. The last test follows a finish through to the materials of
 * the models.
 */
#include "legacy/CustomiseUiEnvironment.h"
#include "legacy/CustomiseWindow.h"
#include "legacy/LegacyFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "support/TableRows.h"

namespace talvero::test {
namespace {

using testing_support::PrintTo;

class EnvironmentTest : public LegacyTest {
protected:
    void SetUp() override {
        LegacyTest::SetUp();
        open("Visualise 1");
    }
    CustomiseUiEnvironment& env() {
        return *component<CustomiseUiEnvironment>("CustomiseUiEnvironment");
    }
    // Goes from the toggle to the label beneath it, so the text read is the one displayed with
    // that control.
    std::string toggleText() {
        return env()._intToggle->object().findInChildren<platform::TextLabel>(true)->text;
    }
};

TEST_F(EnvironmentTest, StartsOnThePlainWallInsideWithTheSelectionPanel) {
    EXPECT_TRUE(active("planeWall"));
    for (const char* o : {"casementWall", "tiltTurnWall", "slidingWall", "combinationWall",
                          "villaWall", "windowTypeSelPanel", "casementWindow5", "tiltTurnWindow2",
                          "texturePanel", "glassPanel", "extCam"})
        EXPECT_FALSE(active(o)) << o;
    EXPECT_TRUE(active("windowSelectionPanel"));
    EXPECT_TRUE(active("interiorCam"));
    EXPECT_TRUE(env()._intToggle->isOn());
}

// One window family: the name of the test case, the button to tap and the group of model buttons
// that should then be open.
struct FamilyRow {
    const char* label;
    const char* button;
    const char* group;
};

class Families : public EnvironmentTest, public ::testing::WithParamInterface<FamilyRow> {};

TEST_P(Families, ShowTheirOwnModelButtonsOnly) {
    // In the villa row this taps the same button twice, so that row also checks that a second tap
    // leaves the group open.
    tap("onVillaClicked"); // another family open first
    tap(GetParam().button);
    EXPECT_TRUE(active("windowTypeSelPanel"));
    // Every row looks at all five groups, so a group left open by the first tap would fail.
    for (const char* g :
         {"casementType", "tiltTurnType", "slidingType", "combinationType", "villaType"})
        EXPECT_EQ(active(g), std::string(g) == GetParam().group) << g;
}

INSTANTIATE_TEST_SUITE_P(
    Five, Families,
    ::testing::Values(FamilyRow{"casement", "onCasementWindowClicked", "casementType"},
                      FamilyRow{"tilt_turn", "onTiltTurnClicked", "tiltTurnType"},
                      FamilyRow{"sliding", "onSlidingWindowClicked", "slidingType"},
                      FamilyRow{"combination", "onCombinationClicked", "combinationType"},
                      FamilyRow{"villa", "onVillaClicked", "villaType"}),
    testing_support::byLabel);

// The second model is chosen while the first is still shown, so the test covers the hiding of the
// old window and wall as well as the showing of the new.
TEST_F(EnvironmentTest, TheTwoModelsReplaceThePlainWallByTheirFamilysWall) {
    tap("onCasementWindowClicked");
    tap("oncasement5Clicked");
    EXPECT_FALSE(active("planeWall"));
    EXPECT_TRUE(active("casementWall"));
    EXPECT_TRUE(active("casementWindow5"));
    tap("onTiltTurnClicked");
    tap("ontiltturn2Clicked");
    EXPECT_TRUE(active("tiltTurnWindow2"));
    EXPECT_FALSE(active("casementWindow5"));
    EXPECT_TRUE(active("tiltTurnWall"));
    EXPECT_FALSE(active("casementWall")); // it would cover the tilt-and-turn opening
    EXPECT_FALSE(active("planeWall"));
}

TEST_F(EnvironmentTest, OtherModelButtonsChangeNothing) {
    tap("onSlidingWindowClicked");
    tap("onsliding3Clicked");
    // The plain wall goes only when a model takes its place, so here it must stay.
    EXPECT_TRUE(active("planeWall"));
    EXPECT_FALSE(active("casementWindow5"));
    EXPECT_FALSE(active("tiltTurnWindow2"));
}

TEST_F(EnvironmentTest, TheToggleSwitchesCameraAndLabelOnTheNextFrame) {
    // The label is brought up to date by a frame, so one has to run before its text is read.
    world->step();
    EXPECT_EQ(toggleText(), "Interior");
    tap("_intToggle");
    // The toggle itself flips with the tap; the text and the cameras are read only after the next
    // step.
    EXPECT_FALSE(env()._intToggle->isOn());
    world->step();
    EXPECT_EQ(toggleText(), "Exterior");
    EXPECT_TRUE(active("extCam"));
    EXPECT_FALSE(active("interiorCam"));
    tap("_intToggle");
    world->step();
    EXPECT_EQ(toggleText(), "Interior");
    EXPECT_TRUE(active("interiorCam"));
    EXPECT_FALSE(active("extCam"));
}

TEST_F(EnvironmentTest, StepsGoForwardToFinishAndGlassAndBackToSelection) {
    tap("onRight1Clicked");
    EXPECT_FALSE(active("windowSelectionPanel"));
    EXPECT_TRUE(active("texturePanel"));
    // Undoes the step that onRight1Clicked made. The way forward is then taken again, this time on
    // to the glass panel.
    tap("onLeft2Clicked");
    EXPECT_TRUE(active("windowSelectionPanel"));
    EXPECT_FALSE(active("texturePanel"));
    tap("onRight1Clicked");
    tap("onRight2Clicked");
    EXPECT_TRUE(active("glassPanel"));
    EXPECT_FALSE(active("texturePanel"));
    EXPECT_FALSE(active("windowSelectionPanel"));
}

TEST_F(EnvironmentTest, BackFromTheSelectionLoadsTheVisualiseScreen) {
    tap("onLeft1Clicked");
    // The tap only asks for the scene; the step carries the change out.
    world->step();
    EXPECT_EQ(scene(), "Visualise");
}

TEST_F(EnvironmentTest, TheFinishStepDressesBothModels) {
    tap("onRight1Clicked");
    tap("onTexturesClicked");
    tap("onWalnutClicked");
    auto* w = component<CustomiseWindow>("CustomiseWindow");
    // Fixes the count first, as the loop below would pass without a check on an empty list.
    ASSERT_EQ(w->WoodObjects.size(), 2u);
    // Walnut is entry 3 of the textures. Both models must show that very texture, so dressing only
    // the visible one would fail.
    for (auto* wood : w->WoodObjects)
        EXPECT_EQ(wood->getComponent<platform::Renderer>()->material()->mainTexture,
                  w->Textures[3]->mainTexture);
}

} // namespace
} // namespace talvero::test
