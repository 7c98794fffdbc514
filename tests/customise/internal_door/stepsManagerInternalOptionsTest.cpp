// The option buttons of the casement doors: wall colours, handles, glass with the bars rule,
// trims, the pleated mesh and the bars, for both product lines.
#include "customise/internal_door/InternalDoorWorld.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

using internal_door_testing::InternalDoorWorld;
using internal_door_testing::Line;
using platform::Color;

class DoorOptions : public ::testing::TestWithParam<Line> {
protected:
    // The kitchen with casement door 2, on the glass step.
    InternalDoorWorld& atGlass() {
        // Each press needs the step before it to be on screen, so the order is fixed. The door
        // must be picked before its panel is left.
        w.press("_forwardFromColorPanel");
        w.pickCasement2();
        for (const char* f : {"_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
                              "_forwardFromHandlePanel"})
            w.press(f);
        return w;
    }
    // Sheets shown among the glass of casement door 2.
    int sheetsShown() {
        // The glass list covers several doors, so sheets are counted by parent. The comparison
        // binds looser than the addition of its result reads: each sheet adds 1 when it belongs to
        // door 2 and its own flag is on, otherwise 0.
        int n = 0;
        for (auto* g : w.m().glass)
            n += g->parent() == w.m()._CasementDoor2 && g->activeFlag();
        return n;
    }

    InternalDoorWorld w{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothLines, DoorOptions, ::testing::Values(Line::Upvc, Line::Aluminium));

TEST_P(DoorOptions, AWallColourPaintsTheWallsAndIsNamedInTheJourney) {
    w.press("OnColor4Clicked");
    EXPECT_TRUE(w.m().color4Sel);
    auto* r = w.m().activeSurfaces.front()->getComponent<platform::Renderer>();
    // Buttons count from 1 and lists from 0, so colour 4 uses wallColors[3] and ColorFrame[3]. The
    // other frames go back to white, as frame 0 shows.
    EXPECT_EQ(r->material(), w.m().wallColors[3]);
    EXPECT_EQ(w.m().ColorFrame[3]->color, Color::rgba8(0, 124, 194));
    EXPECT_EQ(w.m().ColorFrame[0]->color, Color::white());
    w.press("_forwardFromColorPanel");
    EXPECT_EQ(w.m()._wallColor->text, "Blue");
    // The colour is reported when the step is left, not when it is pressed.
    EXPECT_EQ(w.events().back().values, (platform::AnalyticsValues{{"WallColor", "Blue"}}));
}

TEST_P(DoorOptions, GlassShowsItsSheetsAndOffersBarsOnlyWithSingleOrDouble) {
    atGlass();
    struct Row {
        const char* button;
        int sheetsPerPane;
        bool bars;
        const char* text;
    };
    // Triple comes first so that the bars are seen to go away and come back as the glass changes.
    const Row rows[] = {{"onTripleGlassClicked", 3, false, "Triple"},
                        {"onDoubleGlassClicked", 2, true, "Double"},
                        {"onSingleGlassClicked", 1, true, "Single"}};
    // Single glass shows one sheet per pane, so this count equals the number of panes. Triple must
    // then show three times as many sheets and double twice as many.
    const int panes = sheetsShown(); // single glass at the start
    // With no panes the products below would all be 0 and the checks would pass without testing
    // anything.
    ASSERT_GT(panes, 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        w.press(r.button);
        EXPECT_EQ(sheetsShown(), panes * r.sheetsPerPane);
        // On the bars panel, which is not on screen yet.
        EXPECT_EQ(w.m()._SingleGeorgian->activeFlag(), r.bars);
        EXPECT_EQ(w.m()._DoubleGeorgian->activeFlag(), r.bars);
        EXPECT_EQ(w.m()._DynamicGlassJourneyText->text, r.text);
    }
    // The bars message is the uPVC line's: hidden with bars on offer, shown with triple glass.
    EXPECT_FALSE(w.m()._messageBar->activeFlag());
    // The loop ends on single glass, so triple is pressed again to see the message appear.
    w.press("onTripleGlassClicked");
    EXPECT_EQ(w.m()._messageBar->activeFlag(), GetParam() == Line::Upvc);
}

TEST_P(DoorOptions, ScrollHandlesTakeTheirColourWhenTheColourIsPicked) {
    w.press("_forwardFromColorPanel");
    w.pickCasement2();
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    // Which handle styles are on offer depends on the door; with casement door 2 in the kitchen,
    // entry 3 is offered and entry 0 is not.
    EXPECT_TRUE(w.shown(w.m()._handlesType[3]));
    EXPECT_FALSE(w.shown(w.m()._handlesType[0]));
    w.press("onScrollClicked");
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, ""); // the style alone saves nothing
    w.press("onScroll2Clicked");
    EXPECT_EQ(w.m()._DynamicHandleJourneyText->text, "Scroll");
    EXPECT_EQ(w.m()._DynamicHandleColorJourneyText->text, "BLACK");
    // The second scroll colour, BLACK, uses _colors[2], and every scroll handle in the list must
    // take it.
    for (auto* h : w.m().scrollHandleMat)
        EXPECT_EQ(h->getComponent<platform::Renderer>()->material(), w.m()._colors[2]);
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.events().back().values, (platform::AnalyticsValues{{"HandleType", "Scroll"}}));
}

TEST_P(DoorOptions, OneTrimAtATimeAndPressedAgainItComesOff) {
    atGlass();
    w.press("_forwardFromGlassPanel");
    // Counts the trims of all styles together, so a style left on by mistake raises the total.
    auto shownTrims = [&] {
        int n = 0;
        for (auto* t : w.m().trims)
            n += t->activeFlag();
        return n;
    };
    w.press("onLTrimClicked");
    w.press("onPencilTrimClidked");
    EXPECT_EQ(w.m()._DynamicTrimsJourneyText->text, "Pencil");
    // Four in total after L and then Pencil means that the L trims were taken off when Pencil went
    // on.
    EXPECT_EQ(shownTrims(), 4);
    EXPECT_TRUE(w.m().trims[2 * 0 + 2]->activeFlag());
    w.press("onPencilTrimClidked");
    EXPECT_EQ(w.m()._DynamicTrimsJourneyText->text, "None");
    EXPECT_EQ(w.m()._SelectedTrimJourneyText->text, "None");
    EXPECT_EQ(shownTrims(), 0);
    // Pressing the chosen trim again is a real choice of none: the texts, the objects and this
    // flag all have to agree.
    EXPECT_TRUE(w.m()._noTrimsSelected);
}

TEST_P(DoorOptions, ThePleatedMeshTogglesAndTheBarsReplaceEachOther) {
    atGlass();
    w.press("onSingleGlassClicked"); // the glass that offers the bars
    w.press("_forwardFromGlassPanel");
    w.press("_forwardFromTrimPanel");
    w.press("onPleatedMeshClicked");
    EXPECT_TRUE(w.m()._pleatedCasement2->activeFlag());
    EXPECT_EQ(w.m()._DynamicMeshJourneyText->text, "Pleated");
    EXPECT_EQ(w.m().meshClickCount, 1);
    w.press("onPleatedMeshClicked");
    EXPECT_FALSE(w.m()._pleatedCasement2->activeFlag());
    EXPECT_EQ(w.m()._DynamicMeshJourneyText->text, "None");
    // Unlike the trims, switching the mesh off by its own button leaves the none flag false,
    // although the journey text reads "None".
    EXPECT_FALSE(w.m()._noMeshSelected);
    // A third press puts the mesh back on, so that the return to the first step has something to
    // remove.
    w.press("onPleatedMeshClicked");
    w.press("_forwardFromMeshPanel");
    w.press("onSingleGeorgianClicked");
    w.press("onDoubleGeorgianClicked");
    EXPECT_EQ(w.m()._DynamicBarJourneyText->text, "DoubleBar");
    int single = 0, dbl = 0;
    for (auto* b : w.m().SingleGeorgianCasement)
        single += b->activeFlag();
    for (auto* b : w.m().DoubleGeorgianCasement)
        dbl += b->activeFlag();
    // Both bar lists are counted because choosing the double bars must hide every single bar, not
    // just add its own.
    EXPECT_EQ(single, 0);
    EXPECT_GT(dbl, 0);
    // Back at the first step the mesh and bars come off the door and the texts say so.
    w.m().initialScreen();
    EXPECT_FALSE(w.m()._pleatedCasement2->activeFlag());
    EXPECT_EQ(w.m()._DynamicMeshJourneyText->text, "None");
    EXPECT_EQ(w.m()._DynamicBarJourneyText->text, "None");
}

// The internal family uses the fields named TiltTurn for its button. Choosing it colours that
// text, greys the casement text and makes the casement background fully transparent with an alpha
// of 0.
TEST_P(DoorOptions, TheFamilyButtonsTakeTheirChosenStyle) {
    w.press("_forwardFromColorPanel");
    w.press("onInternalClicked");
    EXPECT_EQ(w.m().windowText->text, "Internal");
    EXPECT_EQ(w.m().TiltTurnTextColor->color, Color::rgba8(27, 138, 200));
    EXPECT_EQ(w.m().CasementTextColor->color, Color::rgba8(147, 149, 149));
    EXPECT_EQ(w.m().CasementImageBgStyle->color, Color::rgba8(255, 255, 255, 0));
    // The two type lists take turns: showing the internal doors hides the casement ones.
    EXPECT_TRUE(w.shown(w.m().internalType));
    EXPECT_FALSE(w.shown(w.m().casementType));
}

} // namespace
