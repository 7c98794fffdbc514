// The journey texts and edits of the door customisers of the house's rooms.
#include "customise/internal_door/InternalDoorWorld.h"
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

namespace {

using internal_door_testing::InternalDoorWorld;
using internal_door_testing::Line;
using internal_door_testing::S;

class DoorJourney : public ::testing::TestWithParam<Line> {};

INSTANTIATE_TEST_SUITE_P(BothLines, DoorJourney, ::testing::Values(Line::Upvc, Line::Aluminium));

TEST_P(DoorJourney, FinishTextsComeFromTheLastFinishFlagSet) {
    struct Row {
        internal_door_testing::Flag flag;
        const char* text;
    };
    const Row rows[] = {
        {&S::_DarkOakSelected, "DarkOak"},       {&S::_SilverBrushSelected, "SilverBrush"},
        {&S::_NaturalOakSelected, "NaturalOak"}, {&S::_TeakSelected, "Teak"},
        {&S::_WhiteOakSelected, "WhiteOak"},     {&S::_WalnutIntSelected, "Walnut"}};
    InternalDoorWorld w(GetParam());
    // The loop does not clear the flags of earlier rows, so every new flag has to win over those
    // set before it. The order of the rows is part of the test.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        w.flags().*r.flag = true;
        w.m().UpdateJourneyToTex();
        EXPECT_EQ(w.m()._SelectedTextureJourneyText->text, r.text);
        EXPECT_EQ(w.m()._DynamicTextureJourneyText->text, r.text);
    }
}

TEST_P(DoorJourney, TheDoorTextReadsOnlyTheDoorsOfThisScene) {
    InternalDoorWorld w(GetParam());
    // The text must come from the door picked below, "Casement2", even though this flag names a
    // casement too.
    w.flags()._Casement4Sel = true; // a window flag left by the room window
    w.press("_forwardFromColorPanel");
    w.pickCasement2();
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "Casement2");
    // The room comes from the kitchen flag that the test world sets by default.
    EXPECT_EQ(w.m()._customisedWindowCategory, "Kitchen");
}

TEST_P(DoorJourney, TheColourEditLeavesTheStepOnScreenAndUpdatesTheJourney) {
    InternalDoorWorld w(GetParam());
    w.press("_forwardFromColorPanel");
    // Editing a colour from a later step opens the colour panel over the door step. Step 0 becomes
    // usable and step 1 is locked until UpdateFromColor hands control back.
    w.m().onColorUpdateClicked();
    EXPECT_TRUE(w.m().interactive[0]->interactable());
    EXPECT_FALSE(w.m().interactive[1]->interactable());
    EXPECT_TRUE(w.shown(w.m()._RightColorPanel));
    EXPECT_TRUE(w.shown(w.m().windowSelectionPanel));
    w.press("OnColor6Clicked");
    w.m().UpdateFromColor();
    EXPECT_EQ(w.m()._wallColor->text, "Lavender");
    EXPECT_TRUE(w.m().interactive[1]->interactable());
    EXPECT_FALSE(w.shown(w.m()._RightColorPanel));
    // The header shows that the edit returned to the door step and did not restart the journey.
    EXPECT_EQ(w.header(), "Select Door");
}

TEST_P(DoorJourney, TheFinalScreenClosesTheJourneyPanel) {
    InternalDoorWorld w(GetParam(), &S::_BedroomSelectedDoor);
    w.press("_forwardFromColorPanel");
    w.pickInternal1();
    w.press("_forwardFromWindowSelPanel");
    w.press("_rightPanelSideButton");
    // The panel slides in by animation, so it gets a second to settle before its state is read.
    w.world.runFor(1);
    ASSERT_TRUE(w.m()._rightPanelAnim->isInState("RightSlider"));
    // Internal doors have a finish panel of their own, and its forward button leads straight to
    // the final screen, where the open journey panel must close.
    w.press("_forwardFromInternalTextureSelPanel");
    EXPECT_TRUE(w.m()._rightPanelAnim->isInState("RightSliderBack"));
    // The uPVC line plays the close a second time; the aluminium one once.
    EXPECT_EQ(w.m().table.final.closeAgain, GetParam() == Line::Upvc);
}

} // namespace
