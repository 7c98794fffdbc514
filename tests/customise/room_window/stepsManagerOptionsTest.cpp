/*
 * Checks what each option button of the uPVC room window customiser puts on the window and writes
 * in the journey texts: trims, glass, mesh, bars and handles. Walk opens a scene, picks a model in
 * the window step and stops at the step under test; the test then presses buttons and reads the
 * customiser's members. Visibility is compared as strings of ones and zeros, built by shownOf from
 * the scene and by pattern from the expected indices. Trims, glass and handles are table driven,
 * so a new case is a new row, while special sequences have tests of their own.
 */
#include "customise/common/models/GlassIndexSets.h"
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using room_window_testing::RoomWindowWorld;
using M = talvero::stepsManager;
using Objects = M::Objects;

// Option buttons that are not selected have this colour, so comparing with it tells whether a
// button is marked.
const platform::Color white = platform::Color::white();

// The scene walked to a step with a model of the family picked on the way.
struct Walk {
    // Presses the first `row` forward buttons, so row 0 stays on the wall colour step. The model
    // is picked just before leaving the window step, which means family and model have an effect
    // only when row is greater than M::windowRow.
    Walk(int row, const char* family, const char* model,
         room_window_testing::Flag room = &room_window_testing::S::_BedroomSelected)
        : w(room) {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromTrimPanel",
            "_forwardFromMeshPanel",   "_forwardFromBarPanel"};
        for (int r = 0; r < row; ++r) {
            // The forwards array follows the customiser's row order, so M::windowRow has to be the
            // index of "_forwardFromWindowSelPanel".
            if (r == M::windowRow) {
                w.press(family);
                w.press(model);
            }
            w.press(forwards[r]);
        }
    }
    M& m() { return w.m(); }
    // Gives one character per entry, '1' for an active object and '0' for an inactive or null one,
    // so a failed comparison shows which indices differ.
    std::string shownOf(const Objects& list) {
        std::string s;
        for (auto* o : list)
            s += o && o->activeFlag() ? '1' : '0';
        return s;
    }
    RoomWindowWorld w;
};

// Builds the expected counterpart of shownOf: length 4 with {0, 2} gives "1010". Each index must
// be at least 0 and below length, because the write is not range checked.
std::string pattern(size_t length, const std::set<int>& on) {
    std::string s(length, '0');
    for (int i : on)
        s[size_t(i)] = '1';
    return s;
}

// Indices of one trim kind over the twenty places: kind 1 gives 1, 5, 9 and so on up to 77. The
// kinds 0 to 3 together cover 0 to 79 without overlap.
std::set<int> trimGroup(int t) {
    std::set<int> s;
    for (int k = 0; k < 20; ++k)
        s.insert(4 * k + t);
    return s;
}

// Trims: each button puts its kind on every model; pressed again it comes off; another switches.
struct TrimCase {
    // Pressed in order on the trims step; the other fields describe the state after the last
    // press.
    std::vector<const char*> presses;
    int shownKind; // -1: none
    const char* text;
    // In the order bullnose, L-trim, pencil, quadrant, as the test collects them.
    std::vector<bool> flags;
};

class TrimsTable : public testing::TestWithParam<TrimCase> {};

// Checks that the visible trims, both texts, the button colours and the customiser's flags all
// describe the same kind after the presses.
TEST_P(TrimsTable, TheTrimsOnTheWindowAndTheTextsAgree) {
    const TrimCase& c = GetParam();
    Walk walk(M::trimsRow, "onCasementWindowClicked", "oncasement2Clicked");
    for (const char* p : c.presses)
        walk.w.press(p);
    M& m = walk.m();
    // The patterns below are 80 long, so another length would make the comparison meaningless.
    ASSERT_EQ(m.trims.size(), 80u);
    EXPECT_EQ(walk.shownOf(m.trims),
              pattern(80, c.shownKind < 0 ? std::set<int>{} : trimGroup(c.shownKind)));
    EXPECT_EQ(m._SelectedTrimJourneyText->text, c.text);
    EXPECT_EQ(m._DynamicTrimsJourneyText->text, c.text);
    EXPECT_EQ(m._noTrimsSelected, c.shownKind < 0);
    // Both sides are booleans: a button must be white exactly when its kind is not shown. With
    // shownKind at -1 no t matches, so all four must be white.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(m.trimsColor[size_t(t)]->color == white, t != c.shownKind) << t;
    const std::vector<bool> flags{m._AlreadyBullTrimClicked, m._AlreadyLTrimClicked,
                                  m._AlreadyPencilTrimClicked, m._AlreadyQuadTrimClicked};
    EXPECT_EQ(flags, c.flags);
}

// The rows cover each kind alone, a repeat that takes the trim off, and switches. After bullnose,
// L-trim and L-trim again the result is "None": taking a trim off does not bring the earlier one
// back.
INSTANTIATE_TEST_SUITE_P(
    Presses, TrimsTable,
    testing::Values(
        TrimCase{{"onBullNoseClicked"}, 0, "Bullnose", {true, false, false, false}},
        TrimCase{{"onLTrimClicked"}, 1, "L-Trim", {false, true, false, false}},
        TrimCase{{"onPencilTrimClidked"}, 2, "Pencil", {false, false, true, false}},
        TrimCase{{"onQuadrantClicked"}, 3, "Quadrant", {false, false, false, true}},
        TrimCase{
            {"onQuadrantClicked", "onQuadrantClicked"}, -1, "None", {false, false, false, false}},
        TrimCase{{"onBullNoseClicked", "onLTrimClicked"}, 1, "L-Trim", {false, true, false, false}},
        // The first trim pressed again after a switch puts it back on: it was not on show.
        TrimCase{{"onBullNoseClicked", "onLTrimClicked", "onBullNoseClicked"},
                 0,
                 "Bullnose",
                 {true, false, false, false}},
        TrimCase{{"onBullNoseClicked", "onLTrimClicked", "onLTrimClicked"},
                 -1,
                 "None",
                 {false, false, false, false}}));

// If DefaultTrimState left the pencil flag set, the next press would count as a repeat and take
// the trim off. The trim appearing at 2, 6, up to 78 shows that the flag was reset.
TEST(Trims, TheDefaultStateTakesTheTrimOffAndTheNextPressPutsItOn) {
    Walk walk(M::trimsRow, "onCasementWindowClicked", "oncasement2Clicked");
    walk.w.press("onPencilTrimClidked");
    walk.m().DefaultTrimState();
    EXPECT_EQ(walk.shownOf(walk.m().trims), pattern(80, {}));
    EXPECT_EQ(walk.m()._DynamicTrimsJourneyText->text, "None");
    EXPECT_TRUE(walk.m()._noTrimsSelected);
    walk.w.press("onPencilTrimClidked");
    EXPECT_EQ(walk.shownOf(walk.m().trims), pattern(80, trimGroup(2)));
}

// Glass: the panes of each choice, and whether the bars step then offers Georgian bars.
struct GlassCase {
    const char* family;
    const char* model;
    const char* button;
    const char* text;
    // Kept apart from messageShown because one is not always the opposite of the other: the villa
    // row expects neither the bars nor the message.
    bool barsOffered;
    bool messageShown;
    // The default lets a row leave the room out; only a model that is limited to certain rooms has
    // to name one.
    room_window_testing::Flag room = &room_window_testing::S::_BedroomSelected;
};

class GlassTable : public testing::TestWithParam<GlassCase> {};

// Presses one glass button and checks the texts, the panes on show and what the bars step will
// offer, which depends on the glass and the window family together.
TEST_P(GlassTable, PanesTextsAndTheBarsOffer) {
    const GlassCase& c = GetParam();
    Walk walk(M::glassRow, c.family, c.model, c.room);
    walk.w.press(c.button);
    M& m = walk.m();
    EXPECT_EQ(m._SelectedGlassJourneyText->text, c.text);
    EXPECT_EQ(m._DynamicGlassJourneyText->text, c.text);
    EXPECT_FALSE(m._noGlassSelected);
    EXPECT_EQ(m._SingleGeorgian->activeFlag(), c.barsOffered);
    EXPECT_EQ(m._DoubleGeorgian->activeFlag(), c.barsOffered);
    EXPECT_EQ(m._messageBar->activeFlag(), c.messageShown);
    const auto& sets = talvero::models::windowGlassSets();
    // Stops the test on a short list, since pattern() writes at the indices of the sets without a
    // range check.
    ASSERT_GE(m.glass.size(), 97u);
    const std::string text = c.text;
    // The expected panes are chosen by the case's text. Any word other than the three named ones
    // is taken as triple, so a row for a new kind of glass needs its own branch here.
    std::set<int> on;
    if (text == "Single")
        on = {sets.single.begin(), sets.single.end()};
    else if (text == "Double")
        on = {sets.doubled.begin(), sets.doubled.end()};
    else if (text == "Frosted")
        on = {sets.frosted.begin(), sets.frosted.end()};
    else {
        // Triple is described the other way round: its set lists the panes to hide, so the
        // expectation starts from all panes and removes those.
        for (int i = 0; i < int(m.glass.size()); ++i)
            on.insert(i);
        for (int i : sets.tripleHidden)
            on.erase(i);
    }
    EXPECT_EQ(walk.shownOf(m.glass), pattern(m.glass.size(), on));
}

// Single glass offers bars on casement and sliding windows. Double glass offers them on casement
// and tilt and turn, but on sliding and combination windows the message appears instead. Triple
// and frosted glass offer none in these rows.
INSTANTIATE_TEST_SUITE_P(
    Choices, GlassTable,
    testing::Values(
        GlassCase{"onCasementWindowClicked", "oncasement2Clicked", "onSingleGlassClicked", "Single",
                  true, false},
        GlassCase{"onSlidingWindowClicked", "onsliding1Clicked", "onSingleGlassClicked", "Single",
                  true, false},
        GlassCase{"onCasementWindowClicked", "oncasement2Clicked", "onDoubleGlassClicked", "Double",
                  true, false},
        GlassCase{"onTiltTurnClicked", "ontiltturn1Clicked", "onDoubleGlassClicked", "Double", true,
                  false},
        GlassCase{"onSlidingWindowClicked", "onsliding1Clicked", "onDoubleGlassClicked", "Double",
                  false, true},
        GlassCase{"onCombinationClicked", "oncomb1Clicked", "onDoubleGlassClicked", "Double", false,
                  true},
        GlassCase{"onTiltTurnClicked", "ontiltturn1Clicked", "onTripleGlassClicked", "Triple",
                  false, true},
        // Casement 5 is only offered in the bathroom, the one model with frosted glass.
        GlassCase{"onCasementWindowClicked", "oncasement5Clicked", "onFrostedClicked", "Frosted",
                  false, true, &room_window_testing::S::_BathroomSelected},

        // A villa leaves the grill offered: the bars message stays as the model left it.
        GlassCase{"onVillaClicked", "onVilla2Clicked", "onTripleGlassClicked", "Triple", false,
                  false}));

// The walk has to pick a model to get past the window step, so the family flag is cleared
// afterwards. The same press with the casement flag set offers the bars, as the first glass row
// shows.
TEST(Glass, WithNoFamilySingleGlassOffersNoBars) {
    Walk walk(M::glassRow, "onCasementWindowClicked", "oncasement2Clicked");
    M& m = walk.m();
    m.isCasementWindowSelected = false;
    walk.w.press("onSingleGlassClicked");
    EXPECT_FALSE(m._SingleGeorgian->activeFlag());
    EXPECT_TRUE(m._messageBar->activeFlag());
}

// Mesh: the two kinds are independent, the texts follow what is on the window.
TEST(Mesh, NormalAndPullDownOnSliding4) {
    // Presses normal, pull-down, normal, pull-down, so each kind is put on and taken off once
    // while the other is in a different state.
    Walk walk(M::meshRow, "onSlidingWindowClicked", "onsliding4Clicked");
    M& m = walk.m();
    walk.w.press("onNormalMeshClicked");
    EXPECT_EQ(walk.shownOf(m._normalMeshSliding4), "11");
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "Normal");
    EXPECT_NE(m._normalMesh->color, white);
    walk.w.press("onPullDownMeshClicked");
    // The pull-down mesh is read from the _pulldownCasement objects even though the model is a
    // sliding one.
    EXPECT_TRUE(m._pulldownCasement1->activeFlag());
    EXPECT_EQ(walk.shownOf(m._normalMeshSliding4), "11");
    // With both kinds on, the text names the one pressed last, and meshClickCount holds how many
    // are on.
    EXPECT_EQ(m._SelectedMeshJourneyText->text, "PullDown");
    EXPECT_EQ(m.meshClickCount, 2);
    walk.w.press("onNormalMeshClicked");
    EXPECT_EQ(walk.shownOf(m._normalMeshSliding4), "00");
    // Taking the normal mesh off makes the text fall back to the kind that is still on, and
    // _noMeshSelected stays false.
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "PullDown");
    EXPECT_FALSE(m._noMeshSelected);
    walk.w.press("onPullDownMeshClicked");
    EXPECT_FALSE(m._pulldownCasement6->activeFlag());
    // With no mesh left the two texts differ: the selected text reads "None" while the dynamic one
    // reads "NAME".
    EXPECT_EQ(m._SelectedMeshJourneyText->text, "None");
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "NAME");
    EXPECT_TRUE(m._noMeshSelected);
    EXPECT_EQ(m.meshClickCount, 0);
}

// Bars: one of single, double and grill at a time.
TEST(Bars, SwitchingAndTakingOff) {
    // Single glass on the way offers the Georgian bars.
    Walk walk(M::glassRow, "onVillaClicked", "onVilla2Clicked");
    M& m = walk.m();
    // The walk ends on the glass step, so single glass is chosen there and the last three presses
    // lead on to the bars.
    for (const char* p : {"onSingleGlassClicked", "_forwardFromGlassPanel", "_forwardFromTrimPanel",
                          "_forwardFromMeshPanel"})
        walk.w.press(p);
    walk.w.press("onSingleGeorgianClicked");
    EXPECT_EQ(walk.shownOf(m.SingleGeorgianCasement), std::string(20, '1'));
    EXPECT_EQ(m._DynamicBarJourneyText->text, "SingleBar");
    walk.w.press("onGrillClicked");
    // Choosing the grill must first take off the single bars, as only one kind may be on the
    // window.
    EXPECT_EQ(walk.shownOf(m.SingleGeorgianCasement), std::string(20, '0'));
    // The grill is switched on for other models too, not just the chosen Villa 2, so objects of
    // different models are sampled.
    for (auto* g : {m._grillMesh, m._grillMeshVilla2_1, m._grillMeshVilla4_2})
        EXPECT_TRUE(g->activeFlag());
    EXPECT_FALSE(m._messageMesh->activeFlag());
    EXPECT_EQ(m._SelectedBarJourneyText->text, "Grill");
    EXPECT_TRUE(m._AlreadyGrillClicked);
    EXPECT_FALSE(m._AlreadySingleBarClicked);
    // A second press takes the grill off and leaves nothing selected; unlike the mesh, both bar
    // texts then read "None".
    walk.w.press("onGrillClicked");
    EXPECT_FALSE(m._grillMesh->activeFlag());
    EXPECT_EQ(m._SelectedBarJourneyText->text, "None");
    EXPECT_EQ(m._DynamicBarJourneyText->text, "None");
    EXPECT_TRUE(m._noBarSelected);
    EXPECT_EQ(m.grill->color, white);
}

// Handles: the colour button writes all three texts and puts its style on the window.
struct HandleCase {
    const char* family;
    const char* model;
    const char* style;
    const char* colour;
    // The three words go to the dynamic type text, the selected text and the dynamic colour text.
    // The first two can differ in case, as "InLine" and "Inline" do, so each is stored separately.
    const char* type;
    const char* word;
    const char* colourWord;
    int colourIndex;
    // The list whose renderers take the chosen colour; each style has its own.
    Objects M::*targets;
    bool tiltTurnShown;
    bool offsetShown;
    int combGroup; // the group of _HandleComb1 on show, -1 none
};

class HandlesTable : public testing::TestWithParam<HandleCase> {};

// Presses a style and then one of its colours, and checks after each press, because the style only
// opens the colour panel while the colour completes the choice.
TEST_P(HandlesTable, ColourButtonsPaintAndShowTheirStyle) {
    const HandleCase& c = GetParam();
    Walk walk(M::handleRow, c.family, c.model);
    M& m = walk.m();
    const std::string typeBefore = m._DynamicHandleJourneyText->text;
    walk.w.press(c.style);
    // The style alone changes no text: the type is saved with its colour.
    EXPECT_EQ(m._DynamicHandleJourneyText->text, typeBefore);
    EXPECT_TRUE(m._HandleColorPanel->activeFlag());
    walk.w.press(c.colour);
    EXPECT_EQ(m._DynamicHandleJourneyText->text, c.type);
    EXPECT_EQ(m._SelectedHandleJourneyText->text, c.word);
    EXPECT_EQ(m._DynamicHandleColorJourneyText->text, c.colourWord);
    EXPECT_FALSE(m._noHandleSelected);
    // An empty list would let the material loop pass without comparing anything.
    ASSERT_FALSE((m.*c.targets).empty());
    for (auto* o : m.*c.targets)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(),
                  m._colors[size_t(c.colourIndex)]);
    EXPECT_EQ(m.HandleTT1->activeFlag(), c.tiltTurnShown);
    EXPECT_EQ(m.HandleTT2->activeFlag(), c.tiltTurnShown);
    EXPECT_EQ(m._Handle->activeFlag(), c.offsetShown);
    EXPECT_EQ(walk.shownOf(m._villa2Handle).substr(0, 4), c.offsetShown ? "1111" : "0000");
    std::set<int> group;
    // Each style owns three neighbouring entries: group 2 gives 6, 7 and 8. With -1 the set stays
    // empty and no handle of the list may show.
    if (c.combGroup >= 0)
        group = {3 * c.combGroup, 3 * c.combGroup + 1, 3 * c.combGroup + 2};
    EXPECT_EQ(walk.shownOf(m._HandleComb1), pattern(m._HandleComb1.size(), group));
}

// One row per style that has handles. The number in a colour button's name does not give the
// material index: onInline2Clicked uses index 3, onPull2Clicked index 0. The offset row is the one
// that shows _Handle and the first four villa handles instead of a combination group.
INSTANTIATE_TEST_SUITE_P(
    Colours, HandlesTable,
    testing::Values(
        HandleCase{"onTiltTurnClicked", "ontiltturn1Clicked", "onInlineClicked", "onInline2Clicked",
                   "InLine", "Inline", "BLACK", 3, &M::_HandleMatinline, true, false, 0},
        HandleCase{"onSlidingWindowClicked", "onsliding1Clicked", "onFlushClicked",
                   "onFlush1Clicked", "FLUSH", "Flush", "GOLD", 1, &M::_HandleMatFlush, false,
                   false, 1},
        HandleCase{"onCombinationClicked", "oncomb1Clicked", "onPullClicked", "onPull2Clicked",
                   "PULL", "PULL", "CHROME", 0, &M::_HandleMatPull, false, false, 2},
        HandleCase{"onCombinationClicked", "oncomb1Clicked", "onPatioFlushClicked",
                   "onPatioFlush3Clicked", "PATIO", "PATIO", "WHITE", 2, &M::_HandleMatPatio, false,
                   false, 3},
        HandleCase{"onSlidingWindowClicked", "onsliding4Clicked", "onDLineClicked",
                   "onDline2Clicked", "DLine", "Dline", "CHROME", 0, &M::_HandleMatDline, false,
                   false, 4},
        HandleCase{"onVillaClicked", "onVilla2Clicked", "onOffsetClicked", "onOffset4Clicked",
                   "OFFSET", "Offset", "BLACK", 3, &M::_HandleMat, false, true, -1}));

// A flush handle in chrome is set first, so there is a state that could be disturbed. The scroll,
// bi-fold and DSC handlers are then called directly, styles and colours alike, and texts, handles
// and the open flush colours must stay as they were.
TEST(Handles, StylesWithoutHandlesChangeNothing) {
    Walk walk(M::handleRow, "onSlidingWindowClicked", "onsliding1Clicked");
    M& m = walk.m();
    walk.w.press("onFlushClicked");
    walk.w.press("onFlush2Clicked");
    const std::string comb = walk.shownOf(m._HandleComb1);
    for (void (M::*h)() : {&M::onScrollClicked, &M::onBiFoldClicked, &M::onDSCClicked,
                           &M::onScroll1Clicked, &M::onBiFold2Clicked, &M::onDSC1Clicked})
        (m.*h)();
    EXPECT_EQ(m._DynamicHandleJourneyText->text, "FLUSH");
    EXPECT_EQ(m._DynamicHandleColorJourneyText->text, "CHROME");
    EXPECT_EQ(walk.shownOf(m._HandleComb1), comb);
    EXPECT_TRUE(m._HandleColorTypes[1]->activeFlag());
}

// Each style's colour goes only to its own material list: painting the pull handles with
// _colors[0] must leave the flush handles at _colors[1].
TEST(Handles, AColourKeepsOnItsOwnStyleWhenAnotherIsChosen) {
    Walk walk(M::handleRow, "onSlidingWindowClicked", "onsliding1Clicked");
    M& m = walk.m();
    walk.w.press("onFlushClicked");
    walk.w.press("onFlush1Clicked");
    walk.w.press("onPullClicked");
    walk.w.press("onPull2Clicked");
    for (auto* o : m._HandleMatFlush)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(), m._colors[1]);
    for (auto* o : m._HandleMatPull)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(), m._colors[0]);
}

} // namespace
