/*
 * Drives the uPVC room window customiser through its steps and checks the journey texts, the edits
 * opened from the journey panel and the wall colours. The first two tests set flags and call the
 * update methods directly; the others walk to a step with forwardTo and then press buttons or call
 * the edit handlers. An edit opens over the step on screen and must close back to that same step,
 * which the tests follow through header, panels, bottomChange bars and previnhierarchy. Rows
 * passed to forwardTo count presses of the forward buttons and are not step ids: glass is row 4
 * but has id 6.
 */
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using room_window_testing::Flag;
using room_window_testing::RoomWindowWorld;
using room_window_testing::S;

// The journey's window line reads the model flags in this order; the last set one wins.
const std::vector<std::pair<Flag, const char*>> kModels{
    {&S::_Casement1Sel, "Casement1"}, {&S::_Casement2Sel, "Casement2"},
    {&S::_Casement3Sel, "Casement3"}, {&S::_Casement4Sel, "Casement4"},
    {&S::_Casement5Sel, "Casement5"}, {&S::_Casement6Sel, "Casement6"},
    {&S::_Comb1Sel, "Comb1"},         {&S::_Comb2Sel, "Comb2"},
    {&S::_Comb3Sel, "Comb3"},         {&S::_Comb4Sel, "Comb4"},
    {&S::_Sliding1Sel, "Sliding1"},   {&S::_Sliding2Sel, "Sliding2"},
    {&S::_Sliding3Sel, "Sliding3"},   {&S::_Sliding4Sel, "Sliding4"},
    {&S::_TandT1Sel, "Tilt&Turn1"},   {&S::_TandT2Sel, "Tilt&Turn2"},
    {&S::_Villa1Sel, "Villa1"},       {&S::_Villa2Sel, "Villa2"},
    {&S::_Villa3Sel, "Villa3"},       {&S::_Villa4Sel, "Villa4"},
};
// Like kModels, this order is part of the check: when two finishes are set, the one further down
// the table must give the text.
const std::vector<std::pair<Flag, const char*>> kFinishes{
    {&S::_DarkOakSelected, "DarkOak"},
    {&S::_FlemishGoldSelected, "FlemishGold"},
    {&S::_LightOakSelected, "LightOak"},
    {&S::_MahagonySelected, "Mahagony"},
    {&S::_WhitePristineSelected, "WhitePristine"},
    {&S::_WalnutSelected, "Walnut"},
    {&S::_SilverBrushSelected, "SilverBrush"},
};

// Resets only the flags listed in the rows; a flag outside the table keeps its value.
void clearAll(S& s, const std::vector<std::pair<Flag, const char*>>& rows) {
    for (const auto& [f, text] : rows)
        s.*f = false;
}

// Runs every pair of models, including a model paired with itself, which covers a single set flag.
// For example, Casement2 and Comb1 together must read "Comb1", because Comb1 comes later in the
// table.
TEST(stepsManagerJourney, TheLastSetModelFlagWinsOverEveryEarlierOne) {
    RoomWindowWorld w;
    for (size_t later = 0; later < kModels.size(); ++later)
        for (size_t earlier = 0; earlier <= later; ++earlier) {
            // Flags from the previous pair would otherwise stay set and could win over the pair
            // under test.
            clearAll(w.flags(), kModels);
            w.flags()._TandT3Sel = true; // belongs to no model of this catalogue
            w.flags().*kModels[earlier].first = true;
            w.flags().*kModels[later].first = true;
            // A marker text shows whether the call wrote anything; without it a result left over
            // from the previous pair could pass.
            w.m()._SelectedWindowJourneyText->text = "before";
            w.m().UpdateJourneyToWindow();
            EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, kModels[later].second)
                << kModels[earlier].second << " and " << kModels[later].second;
        }
    // With no model of the table set, the text must stay untouched. _TandT3Sel is still set here,
    // since clearAll does not reach it, so this also shows that this flag writes nothing.
    clearAll(w.flags(), kModels);
    w.m()._SelectedWindowJourneyText->text = "before";
    w.m().UpdateJourneyToWindow();
    EXPECT_EQ(w.m()._SelectedWindowJourneyText->text, "before");
}

// Same pairing as for the models, but one call must write the finish to both the selected and the
// dynamic text.
TEST(stepsManagerJourney, TheLastSetFinishFlagWinsInBothTexts) {
    RoomWindowWorld w;
    for (size_t later = 0; later < kFinishes.size(); ++later)
        for (size_t earlier = 0; earlier <= later; ++earlier) {
            clearAll(w.flags(), kFinishes);
            // Not in kFinishes, so clearAll leaves it set, and it must not disturb the result of
            // any pair.
            w.flags()._champagneGold = true; // not a uPVC finish
            w.flags().*kFinishes[earlier].first = true;
            w.flags().*kFinishes[later].first = true;
            w.m().UpdateJourneyToTex();
            EXPECT_EQ(w.m()._SelectedTextureJourneyText->text, kFinishes[later].second);
            EXPECT_EQ(w.m()._DynamicTextureJourneyText->text, kFinishes[later].second);
        }
}

// The finish reaches the journey text and the event once the forward button is pressed, so both
// are read after leaving the texture step.
TEST(stepsManagerJourney, AFinishPickedInTheTextureStepIsSentAndShown) {
    RoomWindowWorld w;
    w.forwardTo(2);
    w.press("onWalnutClicked");
    w.press("_forwardFromTextureSelPanel");
    EXPECT_EQ(w.m()._SelectedTextureJourneyText->text, "Walnut");
    EXPECT_EQ(w.events().back().values, (platform::AnalyticsValues{{"TextureType", "Walnut"}}));
}

// Opens the texture edit while glass is the current step. The texture panel takes the place of the
// glass panel until the edit is closed, and closing it must bring glass back and keep the new
// finish.
TEST(stepsManagerJourney, AnEditOpenedOnAnotherStepReturnsToTheStepOnScreen) {
    RoomWindowWorld w;
    w.forwardTo(4); // glass
    w.press("_rightPanelSideButton");
    w.world.runFor(0.5);
    w.press("onUpdateTextureChange");
    w.world.runFor(0.5);
    EXPECT_EQ(w.header(), "Select Texture");
    EXPECT_TRUE(w.shown(w.m().texturePanel));
    EXPECT_FALSE(w.shown(w.m().glassPanel));
    EXPECT_TRUE(w.shown(w.m().bottomChange[1]));
    // The edit does not move the journey: the current id stays at glass, 6, and previnhierarchy
    // holds the same id for the way back.
    EXPECT_EQ(w.m().previnhierarchy, 6);
    EXPECT_EQ(w.m().currentactivehierarchy, 6);
    // While the edit is open these buttons are locked, so a second edit cannot be started from
    // them.
    for (int i : {0, 1, 2, 4, 5, 6})
        EXPECT_FALSE(w.m().interactive[size_t(i)]->interactable()) << i;
    w.press("onWalnutClicked");
    w.press("onUpdatefromTexture");
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_TRUE(w.shown(w.m().glassPanel));
    EXPECT_FALSE(w.shown(w.m().texturePanel));
    EXPECT_FALSE(w.shown(w.m().bottomChange[1]));
    EXPECT_EQ(w.m()._SelectedTextureJourneyText->text, "Walnut");
    // The handle and trims buttons wait for their steps.
    EXPECT_TRUE(w.m().interactive[3]->interactable());
    EXPECT_FALSE(w.m().interactive[4]->interactable());
    EXPECT_FALSE(w.m().interactive[6]->interactable());
}

// Here the edited panel is already on screen, so nothing is swapped: panel and header stay the
// same on opening and closing, and only bottomChange[4] comes and goes.
TEST(stepsManagerJourney, AnEditOpenedOnItsOwnStepOnlyChangesTheButtonsAndTheBar) {
    RoomWindowWorld w;
    w.forwardTo(4);
    w.m().onUpdateGlassChange();
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_TRUE(w.shown(w.m().glassPanel));
    EXPECT_TRUE(w.shown(w.m().bottomChange[4]));
    EXPECT_TRUE(w.m().interactive[7]->interactable());
    EXPECT_FALSE(w.m().interactive[6]->interactable());
    w.m().UpdateGlass();
    EXPECT_TRUE(w.shown(w.m().glassPanel));
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_FALSE(w.shown(w.m().bottomChange[4]));
}

// The bar edit leaves the glass id in previnhierarchy, and the trims edit, opened on its own step,
// does not replace it. A close that relied on that value alone would show glass again, while the
// trims step is the one on screen.
TEST(stepsManagerJourney, AnEditClosesBackToTheStepOnScreenNotAStaleOne) {
    RoomWindowWorld w;
    w.forwardTo(4);            // glass
    w.m().onUpdateBarChange(); // remembers glass
    w.m().UpdateBar();
    w.press("_forwardFromGlassPanel"); // trims
    w.m().onUpdateTrimsChange();       // its own step: previnhierarchy keeps glass
    w.m().UpdateTrims();
    EXPECT_EQ(w.header(), "Select Trims");
    EXPECT_TRUE(w.shown(w.m().TrimsPanel));
    EXPECT_FALSE(w.shown(w.m().glassPanel));
}

// Eight forward presses pass the bars step and reach the final screen, which has no option panel
// of its own; closing the edit must hide the bars panel and restore the final header.
TEST(stepsManagerJourney, AnEditOnTheFinalScreenReturnsToTheFinalScreen) {
    RoomWindowWorld w;
    w.forwardTo(8);
    w.m().onUpdateBarChange();
    EXPECT_TRUE(w.shown(w.m().barPanel));
    EXPECT_EQ(w.header(), "Select Grills/Bars");
    w.m().UpdateBar();
    EXPECT_FALSE(w.shown(w.m().barPanel));
    EXPECT_EQ(w.header(), "Customization Successful");
}

// Both runs pick the third swatch, so the walls carry wallColors[2] whichever button closes the
// edit. Only the text depends on the button: update writes "Pink", cancel leaves "WHITE".
TEST(stepsManagerJourney, WallColourEditUpdateWritesTheTextCancelKeepsIt) {
    for (bool update : {true, false}) {
        SCOPED_TRACE(update ? "update" : "cancel");
        RoomWindowWorld w;
        w.forwardTo(2); // texture, wall text "WHITE"
        w.press("_rightPanelSideButton");
        w.world.runFor(0.5);
        w.press("onColorUpdateClicked");
        w.world.runFor(0.5);
        EXPECT_EQ(w.header(), "Select Wall Color");
        EXPECT_EQ(w.m().previnhierarchy, 3);
        EXPECT_TRUE(w.shown(w.m()._RightColorPanel));
        // Unlike the texture edit, the colour panel opens beside the step's own panel, which stays
        // on show.
        EXPECT_TRUE(w.shown(w.m().texturePanel));
        // The path singles out the swatch in the edit panel, as the wall colour step has a button
        // with the same handler name.
        w.press("_RightColorPanel/Swatches/ColorFrame 2/OnColor3Clicked");
        EXPECT_EQ(w.m().activeSurfaces[0]->getComponent<platform::Renderer>()->material(),
                  w.m().wallColors[2]);
        w.press(update ? "updatefromColor" : "cancelfromColor");
        EXPECT_EQ(w.header(), "Select Texture");
        EXPECT_FALSE(w.shown(w.m()._RightColorPanel));
        EXPECT_FALSE(w.shown(w.m().bottompanelUpdate));
        EXPECT_EQ(w.m()._wallColor->text, update ? "Pink" : "WHITE");
        EXPECT_EQ(w.m().activeSurfaces[0]->getComponent<platform::Renderer>()->material(),
                  w.m().wallColors[2]);
        for (int i : {0, 1, 2})
            EXPECT_TRUE(w.m().interactive[size_t(i)]->interactable());
    }
}

// Two colours are pressed in turn to show that the second replaces the first: only color5Sel stays
// set, only frame 4 is tinted and every active surface takes wallColors[4].
TEST(stepsManagerJourney, WallColourButtonsPaintTheWallsMarkTheirFrameAndSendTheirName) {
    RoomWindowWorld w;
    w.press("OnColor3Clicked");
    w.press("OnColor5Clicked");
    EXPECT_TRUE(w.m().color5Sel);
    EXPECT_FALSE(w.m().color3Sel);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(w.m().ColorFrame[i]->color,
                  i == 4 ? platform::Color::rgba8(0, 124, 194) : platform::Color::white());
    for (auto* o : w.m().activeSurfaces)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(), w.m().wallColors[4]);
    // The event and the journey text use different words for the fifth colour: "Off White" is sent
    // on the press, "White" is written on going forward.
    EXPECT_EQ(w.events().back().values, (platform::AnalyticsValues{{"WallColor", "Off White"}}));
    w.press("_forwardFromColorPanel");
    EXPECT_EQ(w.m()._wallColor->text, "White");
}

} // namespace
