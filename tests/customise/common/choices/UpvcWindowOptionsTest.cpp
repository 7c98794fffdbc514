// The option tables of the two uPVC window customisers, the room window and the live window,
// run over each: trims, glass, mesh, bars and handle colours, with what each customiser writes
// and shows its own way.
#include "customise/common/models/GlassIndexSets.h"
#include "customise/live_window/LiveWindowWorld.h"
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using talvero::choices::UpvcWindowOptionFields;
using Objects = UpvcWindowOptionFields::Objects;
using room_window_testing::Flag;
using RoomS = room_window_testing::S;

// A swatch at rest has this colour, so the tests read "not white" as "chosen" and need not know
// the tint itself.
const platform::Color white = platform::Color::white();

// The values index the rows array inside each customiser's walk function, so the order here and
// the order of those two arrays must change together. For example, Stage::trims is 2 and picks
// M::trimsRow, the third entry.
enum class Stage { handles, glass, trims, mesh, bars };

// One customiser's scene walked to a step, with a model of the family picked on the way.
class Walk {
public:
    virtual ~Walk() = default;
    // Presses a button of the scene by name, which is how the tables reach handlers. Some tests
    // call a handler on f() directly instead, where the model in use does not offer its button.
    virtual void press(const char* name) = 0;
    // The option fields and their handlers. In WalkOf this is the same object that c() returns,
    // seen through another base, so a press shows at once through both.
    virtual talvero::choices::UpvcWindowChoices& f() = 0;
    virtual talvero::steps::StepController& c() = 0;
    // Writes one character per object in list order, '1' when its active flag is set. A null entry
    // counts as '0', so a hole in the list does not crash the test. The result has the same form
    // as pattern(), which lets whole lists be compared as strings and a failure show the position
    // that differs.
    std::string shownOf(const Objects& list) {
        std::string s;
        for (auto* o : list)
            s += o && o->activeFlag() ? '1' : '0';
        return s;
    }
    std::string text(platform::TextLabel* t) { return t ? t->text : "<none>"; }
};

// Joins a customiser's test world to the Walk interface. M has to derive from both the choices and
// the step controller, because f() and c() each return the one object that w.m() gives.
template <class World, class M> class WalkOf : public Walk {
public:
    // Passes its arguments on to the world: the room walk is built with a room flag, the live walk
    // with none.
    template <class... A> explicit WalkOf(A&&... a) : w(std::forward<A>(a)...) {}
    void press(const char* name) override { w.press(name); }
    talvero::choices::UpvcWindowChoices& f() override { return w.m(); }
    talvero::steps::StepController& c() override { return w.m(); }
    M& m() { return w.m(); }
    World w;
};

using RoomWalk = WalkOf<room_window_testing::RoomWindowWorld, talvero::stepsManager>;
using LiveWalk = WalkOf<live_window_testing::LiveWindowWorld, talvero::stepsManager_Live>;

// Forward through `forwards` to the step of `row`, picking the model at the window row.
template <class W>
void walkTo(W& w, int windowRow, int row, const std::vector<const char*>& forwards,
            const char* family, const char* model) {
    // Row r is left by forwards[r], so reaching row n takes the buttons 0 to n-1. With windowRow 1
    // and row 3 the presses are forwards[0], family, model, forwards[1], forwards[2]. The target
    // row must lie after windowRow, or no model is picked, and forwards needs at least row entries
    // because the index is not checked.
    for (int r = 0; r < row; ++r) {
        // The family and model buttons are pressed before the forward button of this row, while
        // the walk is still on the window step.
        if (r == windowRow) {
            w.press(family);
            w.press(model);
        }
        w.press(forwards[size_t(r)]);
    }
}

// What the tables need to know of a customiser.
struct Customiser {
    // Becomes part of the test names, so it may hold letters, digits and underscores but no spaces
    // or dashes.
    const char* name;
    // Builds a fresh scene and walks it to the given stage. The caller owns the result, and no
    // state is carried from one test to the next.
    std::unique_ptr<Walk> (*walk)(Stage, const char* family, const char* model, Flag room);
    // The nothing-chosen markers of trims, glass, mesh and bars, or null.
    std::array<bool*, 4> (*markers)(Walk&);
    // The text expected in _DynamicHandleJourneyText, indexed by HandleCase::styleIndex. The
    // styles at 3, 6 and 7 are null and have no row in the handle table. A null here must not
    // reach a comparison with a string.
    std::array<const char*, 9> types; // saved handle type by style
    // HandlesTable joins this to the colour part of a row: "onPatioFlush" with "3Clicked" gives
    // onPatioFlush3Clicked, and "onPatio" gives onPatio3Clicked.
    const char* patio;                // prefix of the patio colour buttons
    // The pane indices of each kind of glass. Each customiser has its own sets, since the panes
    // are numbered by its own scene.
    const talvero::models::GlassIndexSets& (*glassSets)();
    // What _DynamicMeshJourneyText reads once the pull-down mesh comes off and no mesh is left.
    // The selected text reads "None" in both customisers; this one differs.
    const char* pullDownOff;
    // True when choosing the grill switches _messageMesh off; false when the grill leaves that
    // message as it was.
    bool grillHidesMeshMessage;
    bool tripleKeepsMessageWithGrill;
    // Index 0 gives the first tilt-turn handle and any other index the second. The function hides
    // that the two customisers name the first one differently.
    platform::SceneObject* (*tiltTurn)(Walk&, int);
    const Objects& (*villa2Handles)(Walk&);
};

// The entries are matched to the fields of Customiser by position, so a field added or moved there
// has to be added or moved in kLive as well. The lambdas capture nothing, which is what lets them
// convert to the plain function pointers of the struct.
const Customiser kRoom{
    "room",
    [](Stage s, const char* family, const char* model, Flag room) -> std::unique_ptr<Walk> {
        using M = talvero::stepsManager;
        // Listed in the order of Stage, because the stage is used as the index.
        const int rows[] = {M::handleRow, M::glassRow, M::trimsRow, M::meshRow, M::barsRow};
        // The room is fixed when the world is built, before any button is pressed, as it decides
        // which models are offered on the way.
        auto w = std::make_unique<RoomWalk>(room);
        walkTo(*w, M::windowRow, rows[int(s)],
               {"_forwardFromColorPanel", "_forwardFromWindowSelPanel",
                "_forwardFromTextureSelPanel", "_forwardFromHandlePanel", "_forwardFromGlassPanel",
                "_forwardFromTrimPanel", "_forwardFromMeshPanel", "_forwardFromBarPanel"},
               family, model);
        return w;
    },
    [](Walk& w) -> std::array<bool*, 4> {
        // The cast holds because the walk was made by this same customiser. Handing a live walk to
        // a kRoom function would be undefined behaviour.
        auto& m = static_cast<RoomWalk&>(w).m();
        // Trims, glass, mesh, bars: the tests use the positions 0 to 3 as fixed indices.
        return {&m._noTrimsSelected, &m._noGlassSelected, &m._noMeshSelected, &m._noBarSelected};
    },
    {"InLine", "FLUSH", "PULL", nullptr, "PATIO", "DLine", nullptr, nullptr, "OFFSET"},
    "onPatioFlush",
    &talvero::models::windowGlassSets,
    "NAME",
    true,
    true,
    [](Walk& w, int i) {
        auto& m = static_cast<RoomWalk&>(w).m();
        return i == 0 ? m.HandleTT1 : m.HandleTT2;
    },
    [](Walk& w) -> const Objects& { return static_cast<RoomWalk&>(w).m()._villa2Handle; },
};

// This customiser has no nothing-chosen markers, so its function returns four null pointers and
// each test skips the marker check on null. Its texts differ from the room window's in letter case
// too, "Flush" against "FLUSH", so they are kept per customiser and not shared.
const Customiser kLive{
    "live",
    [](Stage s, const char* family, const char* model, Flag) -> std::unique_ptr<Walk> {
        using M = talvero::stepsManager_Live;
        // The same Stage order as in kRoom, but with this controller's own row numbers. Its walk
        // starts at the window selection and has no colour step, so its list of forward buttons is
        // one shorter.
        const int rows[] = {M::handleRow, M::glassRow, M::trimsRow, M::meshRow, M::barsRow};
        // The room flag is left out here: the parameter has no name and a row's room has no effect
        // on the live window.
        auto w = std::make_unique<LiveWalk>();
        walkTo(*w, M::windowRow, rows[int(s)],
               {"_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
                "_forwardFromHandlePanel", "_forwardFromGlassPanel", "_forwardFromTrimPanel",
                "_forwardFromMeshPanel", "_forwardFromBarPanel"},
               family, model);
        return w;
    },
    [](Walk&) -> std::array<bool*, 4> { return {}; },
    {"InLine", "Flush", "Pull", nullptr, "Patio", "DLine", nullptr, nullptr, "Offset"},
    "onPatio",
    &talvero::models::liveWindowGlassSets,
    "None",
    false,
    false,
    [](Walk& w, int i) {
        // As in kRoom, the cast relies on the walk coming from this customiser's own walk
        // function.
        auto& m = static_cast<LiveWalk&>(w).m();
        return i == 0 ? m._HandleTT1 : m.HandleTT2;
    },
    [](Walk& w) -> const Objects& { return static_cast<LiveWalk&>(w).m()._HandleVilla2; },
};

// Combine varies its last argument fastest, so the room window runs through a whole table before
// the live window starts. With eight trim rows the tests are room_0 to room_7 and then live_8 to
// live_15.
const Customiser* const kBoth[] = {&kRoom, &kLive};

// Gives the expected counterpart of shownOf(): pattern(5, {1, 3}) is "01010". An index outside the
// length is skipped; a negative one turns into a huge size_t and is skipped as well.
std::string pattern(size_t length, const std::set<int>& on) {
    std::string s(length, '0');
    for (int i : on)
        if (size_t(i) < length)
            s[size_t(i)] = '1';
    return s;
}

// The trims list holds four kinds for each of twenty models, interleaved by kind. Kind 1 therefore
// sits at 1, 5, 9 and so on up to 77, and the four groups together cover the 80 entries once each.
std::set<int> trimGroup(int t) {
    std::set<int> s;
    for (int k = 0; k < 20; ++k)
        s.insert(4 * k + t);
    return s;
}

// Works for tables whose parameter is a tuple with the customiser first. The index keeps names
// unique, since the customiser's name repeats for each row, as in "live_8". Suites that take the
// customiser alone use a small lambda instead.
struct CaseName {
    template <class P> std::string operator()(const testing::TestParamInfo<P>& info) const {
        return std::string(std::get<0>(info.param)->name) + "_" + std::to_string(info.index);
    }
};

// Trims: each button puts its kind on every model; pressed again it comes off; another switches.
struct TrimCase {
    // Pressed in order on one window, so a row can test a repeat or a switch and not just a first
    // press.
    std::vector<const char*> presses;
    // Also the position of the kind's swatch in trimsColor, and the remainder by four of its
    // places in the trims list.
    int shownKind; // -1: none
    const char* text;
    // The expected already-clicked flags in the order bullnose, L-trim, pencil, quadrant, the same
    // order as the kinds.
    std::vector<bool> flags;
};

// Each parameter pairs one customiser with one row, so a row states what both customisers must do
// alike.
class TrimsTable : public testing::TestWithParam<std::tuple<const Customiser*, TrimCase>> {};

TEST_P(TrimsTable, TheTrimsOnTheWindowAndTheTextsAgree) {
    const auto& [cust, c] = GetParam();
    // The walk picks one casement model, yet the check below covers the trims of all twenty
    // models.
    auto walk = cust->walk(Stage::trims, "onCasementWindowClicked", "oncasement2Clicked",
                           &RoomS::_BedroomSelected);
    for (const char* p : c.presses)
        walk->press(p);
    auto& f = walk->f();
    // Stops the test on a wrong length, because the patterns below are built for exactly 80
    // entries and would otherwise fail with a less telling message.
    ASSERT_EQ(f.trims.size(), 80u);
    EXPECT_EQ(walk->shownOf(f.trims),
              pattern(80, c.shownKind < 0 ? std::set<int>{} : trimGroup(c.shownKind)));
    EXPECT_EQ(walk->text(walk->c()._SelectedTrimJourneyText), c.text);
    EXPECT_EQ(walk->text(walk->c()._DynamicTrimsJourneyText), c.text);
    // Null for the live window, which leaves the check out there. For the room window the marker
    // is true exactly when no trim is left on.
    if (bool* marker = cust->markers(*walk)[0]) {
        EXPECT_EQ(*marker, c.shownKind < 0);
    }
    // A shownKind of -1 matches no t, so all four swatches have to be white; with kind 2 only the
    // third may be tinted.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(f.trimsColor[size_t(t)]->color == white, t != c.shownKind) << t;
    // At most one flag may be left set. After a switch the first trim's flag has to be false
    // again, or pressing that trim later would count as a second press and take it off.
    const std::vector<bool> flags{f._AlreadyBullTrimClicked, f._AlreadyLTrimClicked,
                                  f._AlreadyPencilTrimClicked, f._AlreadyQuadTrimClicked};
    EXPECT_EQ(flags, c.flags);
}

// Eight rows over two customisers give sixteen tests. The rows with two or three presses separate
// "pressed again" from "pressed after another": quadrant twice ends with none, while bullnose,
// L-trim, bullnose ends with bullnose.
INSTANTIATE_TEST_SUITE_P(
    Presses, TrimsTable,
    testing::Combine(
        testing::ValuesIn(kBoth),
        testing::Values(
            TrimCase{{"onBullNoseClicked"}, 0, "Bullnose", {true, false, false, false}},
            TrimCase{{"onLTrimClicked"}, 1, "L-Trim", {false, true, false, false}},
            TrimCase{{"onPencilTrimClidked"}, 2, "Pencil", {false, false, true, false}},
            TrimCase{{"onQuadrantClicked"}, 3, "Quadrant", {false, false, false, true}},
            TrimCase{{"onQuadrantClicked", "onQuadrantClicked"},
                     -1,
                     "None",
                     {false, false, false, false}},
            TrimCase{
                {"onBullNoseClicked", "onLTrimClicked"}, 1, "L-Trim", {false, true, false, false}},
            // The first trim pressed again after a switch puts it back on: it was not on show.
            TrimCase{{"onBullNoseClicked", "onLTrimClicked", "onBullNoseClicked"},
                     0,
                     "Bullnose",
                     {true, false, false, false}},
            TrimCase{{"onBullNoseClicked", "onLTrimClicked", "onLTrimClicked"},
                     -1,
                     "None",
                     {false, false, false, false}})),
    CaseName());

// Runs on the room window alone, as it calls DefaultTrimState on that controller's own type.
TEST(Trims, TheDefaultStateTakesTheTrimOffAndTheNextPressPutsItOn) {
    RoomWalk walk;
    using M = talvero::stepsManager;
    // The list ends with the button that leaves the glass step, since the walk stops on the trims
    // step and does not press that step's own forward button.
    walkTo(walk, M::windowRow, M::trimsRow,
           {"_forwardFromColorPanel", "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel"},
           "onCasementWindowClicked", "oncasement2Clicked");
    walk.press("onPencilTrimClidked");
    // Called while the pencil trim is on, so the checks that follow see a real change and not a
    // window that was bare already.
    walk.m().DefaultTrimState();
    EXPECT_EQ(walk.shownOf(walk.m().trims), pattern(80, {}));
    EXPECT_EQ(walk.m()._DynamicTrimsJourneyText->text, "None");
    EXPECT_TRUE(walk.m()._noTrimsSelected);
    // The same button as before the reset. It has to put the trim on, which shows that the reset
    // also cleared the state telling a first press from a second. Had that state stayed, this
    // press would have counted as the second one and left the window bare.
    walk.press("onPencilTrimClidked");
    EXPECT_EQ(walk.shownOf(walk.m().trims), pattern(80, trimGroup(2)));
}

// Glass: the panes of each choice, and whether the bars step then offers Georgian bars.
struct GlassCase {
    const char* family;
    const char* model;
    const char* button;
    // The text expected in both labels. The test also uses it to pick the index set and the tinted
    // swatch, so it has to be one of the four names exactly.
    const char* text;
    // Whether both Georgian buttons, single and double, are active after the press; in the rows
    // they go together.
    bool barsOffered;
    // The expected state of _messageBar, held apart from barsOffered because a villa can have no
    // Georgian bars offered and still show no message.
    bool messageShown;
    Flag room = &RoomS::_BedroomSelected;
    // An int and not a bool, because it needs a third value: -1 means that the live window follows
    // messageShown like the room window.
    int liveMessageShown = -1; // where the live window differs: 0 or 1
};

// Pairs a customiser with a glass row in the same way as the trims table.
class GlassTable : public testing::TestWithParam<std::tuple<const Customiser*, GlassCase>> {};

TEST_P(GlassTable, PanesTextsAndTheBarsOffer) {
    const auto& [cust, c] = GetParam();
    // The room matters for the frosted row: its model is offered in the bathroom, so a walk
    // through the bedroom could not pick it.
    auto walk = cust->walk(Stage::glass, c.family, c.model, c.room);
    walk->press(c.button);
    auto& f = walk->f();
    EXPECT_EQ(walk->text(walk->c()._SelectedGlassJourneyText), c.text);
    EXPECT_EQ(walk->text(walk->c()._DynamicGlassJourneyText), c.text);
    // Glass has no press that takes it off, so after one press the marker has to be false in each
    // row.
    if (bool* marker = cust->markers(*walk)[1]) {
        EXPECT_FALSE(*marker);
    }
    EXPECT_EQ(f._SingleGeorgian->activeFlag(), c.barsOffered);
    EXPECT_EQ(f._DoubleGeorgian->activeFlag(), c.barsOffered);
    // The live value wins only for the live window and only when the row gives one. In the villa
    // row the room window expects no message (false) and the live window expects it (1).
    const bool message =
        cust == &kLive && c.liveMessageShown >= 0 ? c.liveMessageShown == 1 : c.messageShown;
    EXPECT_EQ(f._messageBar->activeFlag(), message);
    const auto& sets = cust->glassSets();
    // The expected pattern is sized by the pane list, so a list that has drifted from its index
    // sets stops the test here.
    ASSERT_EQ(f.glass.size(), size_t(sets.length));
    const std::string text = c.text;
    std::set<int> on;
    if (text == "Single")
        on = {sets.single.begin(), sets.single.end()};
    else if (text == "Double")
        on = {sets.doubled.begin(), sets.doubled.end()};
    else if (text == "Frosted")
        on = {sets.frosted.begin(), sets.frosted.end()};
    else {
        // Triple glass is stored the other way round: every pane is shown except the listed ones.
        // With four panes and a hidden set of {1} the pattern would be "1011".
        for (int i = 0; i < int(f.glass.size()); ++i)
            on.insert(i);
        for (int i : sets.tripleHidden)
            on.erase(i);
    }
    EXPECT_EQ(walk->shownOf(f.glass), pattern(f.glass.size(), on));
    // The swatch of the choice is tinted, the other three white.
    const std::string buttons[] = {"Single", "Double", "Triple", "Frosted"};
    // Listed in the order of the names above, because the loop compares them by index. Two of the
    // swatches are held as images; the other two are objects whose image component has to be
    // fetched.
    const platform::Image* images[] = {f._SingleGlass, f._DoubleGlass,
                                       f.TripleGlass->getComponent<platform::Image>(),
                                       f.FrostedGlass->getComponent<platform::Image>()};
    // For "Double" the second image must differ from white and the other three must equal it, so a
    // tint left over from another choice fails too.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(images[i]->color == white, buttons[i] != text) << buttons[i];
}

// Single glass offers bars on a sliding window as well, while double glass offers them on casement
// and tilt-turn but not on sliding or combination. Both sides of that split are in the table so
// that a change to the rule for one family shows.
INSTANTIATE_TEST_SUITE_P(
    Choices, GlassTable,
    testing::Combine(testing::ValuesIn(kBoth),
                     testing::Values(GlassCase{"onCasementWindowClicked", "oncasement2Clicked",
                                               "onSingleGlassClicked", "Single", true, false},
                                     GlassCase{"onSlidingWindowClicked", "onsliding1Clicked",
                                               "onSingleGlassClicked", "Single", true, false},
                                     GlassCase{"onCasementWindowClicked", "oncasement2Clicked",
                                               "onDoubleGlassClicked", "Double", true, false},
                                     GlassCase{"onTiltTurnClicked", "ontiltturn1Clicked",
                                               "onDoubleGlassClicked", "Double", true, false},
                                     GlassCase{"onSlidingWindowClicked", "onsliding1Clicked",
                                               "onDoubleGlassClicked", "Double", false, true},
                                     GlassCase{"onCombinationClicked", "oncomb1Clicked",
                                               "onDoubleGlassClicked", "Double", false, true},
                                     GlassCase{"onTiltTurnClicked", "ontiltturn1Clicked",
                                               "onTripleGlassClicked", "Triple", false, true},
                                     // Casement 5, the one model with frosted glass, is offered in
                                     // the room window's bathroom only.
                                     GlassCase{"onCasementWindowClicked", "oncasement5Clicked",
                                               "onFrostedClicked", "Frosted", false, true,
                                               &RoomS::_BathroomSelected},
                                     // A villa leaves the grill offered: the room window leaves the
                                     // bars message as the model left it, the live window shows it.
                                     GlassCase{"onVillaClicked", "onVilla2Clicked",
                                               "onTripleGlassClicked", "Triple", false, false,
                                               &RoomS::_BedroomSelected, 1})),
    CaseName());

// Rules that no table row can express, each run once per customiser.
class GlassRules : public testing::TestWithParam<const Customiser*> {};

TEST_P(GlassRules, WithNoFamilySingleGlassOffersNoBars) {
    auto walk = GetParam()->walk(Stage::glass, "onCasementWindowClicked", "oncasement2Clicked",
                                 &RoomS::_BedroomSelected);
    // Cleared by hand after the walk, because picking the casement set it. The handler then sees
    // no family chosen and has to fall to the side without bars, although the same press with a
    // casement offers them.
    walk->f().isCasementWindowSelected = false;
    walk->press("onSingleGlassClicked");
    EXPECT_FALSE(walk->f()._SingleGeorgian->activeFlag());
    EXPECT_TRUE(walk->f()._messageBar->activeFlag());
}

// Glass differs from trims here: a second press must not take the choice off.
TEST_P(GlassRules, AGlassPressedAgainRepeatsItsChoice) {
    auto walk = GetParam()->walk(Stage::glass, "onCasementWindowClicked", "oncasement2Clicked",
                                 &RoomS::_BedroomSelected);
    walk->press("onDoubleGlassClicked");
    // The test compares with the state after the first press and not with an index set, so it
    // holds whatever panes double glass shows.
    const std::string once = walk->shownOf(walk->f().glass);
    walk->press("onDoubleGlassClicked");
    EXPECT_EQ(walk->shownOf(walk->f().glass), once);
    EXPECT_EQ(walk->text(walk->c()._DynamicGlassJourneyText), "Double");
}

// The walk uses casement 2, which does not offer frosted glass, so the handler is called directly
// and not through its button.
TEST_P(GlassRules, FrostedLeavesTheSlidingPanesAsTheGlassBeforeSetThem) {
    auto walk = GetParam()->walk(Stage::glass, "onCasementWindowClicked", "oncasement2Clicked",
                                 &RoomS::_BedroomSelected);
    // Gives the sliding panes a state set by another glass, so that a frosted handler that wrote
    // to them could be noticed.
    walk->press("onDoubleGlassClicked");
    const std::string sliding = walk->shownOf(walk->f().slidingGlass);
    walk->f().onFrostedClicked();
    EXPECT_EQ(walk->shownOf(walk->f().slidingGlass), sliding);
    // The villa panes are the contrast: frosted switches all of them off, while it leaves the
    // sliding ones alone.
    EXPECT_EQ(walk->shownOf(walk->f().villaGlass), std::string(walk->f().villaGlass.size(), '0'));
}

// The parameter is the customiser itself and not a tuple, so its name alone is unique and serves
// as the test name.
INSTANTIATE_TEST_SUITE_P(Both, GlassRules, testing::ValuesIn(kBoth),
                         [](const auto& info) { return std::string(info.param->name); });

// Mesh: the two kinds are independent, the texts follow what is on the window.
class MeshRules : public testing::TestWithParam<const Customiser*> {};

// Follows one window through four presses: normal on, pull-down on, normal off, pull-down off. The
// count of meshes on is checked as 1, then 2, and 0 at the end, so each step relies on the one
// before and the order cannot be changed.
TEST_P(MeshRules, NormalAndPullDownOnSliding4) {
    auto walk = GetParam()->walk(Stage::mesh, "onSlidingWindowClicked", "onsliding4Clicked",
                                 &RoomS::_BedroomSelected);
    auto& f = walk->f();
    auto& c = walk->c();
    // Null for the live window; the two marker checks below are then skipped.
    bool* marker = GetParam()->markers(*walk)[2];
    // The live window offers the pull-down mesh on casements only: a pull-down mesh chosen
    // there stays on when Sliding 4 is picked after it, so the handler is called here.
    auto pullDown = [&] { f.onPullDownMeshClicked(); };
    walk->press("onNormalMeshClicked");
    EXPECT_EQ(walk->shownOf(f._normalMeshSliding4), "11");
    EXPECT_EQ(walk->text(c._DynamicMeshJourneyText), "Normal");
    EXPECT_NE(f._normalMesh->color, white);
    EXPECT_EQ(f.meshClickCount, 1);
    pullDown();
    // Pull-down is added to the normal mesh and does not replace it, so the Sliding 4 meshes must
    // still show "11" and the count rises to 2. The text names the mesh chosen last.
    EXPECT_TRUE(f._pulldownCasement1->activeFlag());
    EXPECT_EQ(walk->shownOf(f._normalMeshSliding4), "11");
    EXPECT_EQ(walk->text(c._SelectedMeshJourneyText), "PullDown");
    EXPECT_EQ(f.meshClickCount, 2);
    // The second press on normal takes off that kind alone. The text then has to fall back to the
    // mesh that is still on, and not to "None".
    walk->press("onNormalMeshClicked");
    EXPECT_EQ(walk->shownOf(f._normalMeshSliding4), "00");
    EXPECT_EQ(f._normalMesh->color, white);
    EXPECT_EQ(walk->text(c._DynamicMeshJourneyText), "PullDown");
    // Still false, as the pull-down mesh remains; the marker may turn true only when the last kind
    // comes off.
    if (marker) {
        EXPECT_FALSE(*marker);
    }
    pullDown();
    // Another casement than the one checked when the mesh went on, so between them the two checks
    // touch both ends of the pull-down handler's work.
    EXPECT_FALSE(f._pulldownCasement6->activeFlag());
    EXPECT_EQ(walk->text(c._SelectedMeshJourneyText), "None");
    // The two labels are compared apart, because the room window writes a different word into the
    // dynamic one.
    EXPECT_EQ(walk->text(c._DynamicMeshJourneyText), GetParam()->pullDownOff);
    if (marker) {
        EXPECT_TRUE(*marker);
    }
    EXPECT_EQ(f.meshClickCount, 0);
}

TEST_P(MeshRules, PleatedAndSlidingMeshDoNothing) {
    auto walk = GetParam()->walk(Stage::mesh, "onSlidingWindowClicked", "onsliding4Clicked",
                                 &RoomS::_BedroomSelected);
    // A normal mesh is put on first, so that a handler which cleared or changed anything would be
    // caught by the pattern, the text or the count.
    walk->press("onNormalMeshClicked");
    walk->f().onPleatedMeshClicked();
    walk->f().onSlidingMeshClicked();
    EXPECT_EQ(walk->shownOf(walk->f()._normalMeshSliding4), "11");
    EXPECT_EQ(walk->text(walk->c()._DynamicMeshJourneyText), "Normal");
    EXPECT_EQ(walk->f().meshClickCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Both, MeshRules, testing::ValuesIn(kBoth),
                         [](const auto& info) { return std::string(info.param->name); });

// Bars: one of single, double and grill at a time.
class BarRules : public testing::TestWithParam<const Customiser*> {};

// Goes through single bars, grill, double bars and double bars again, so each switch has to clear
// the kind before it and the last press has to leave the window bare.
TEST_P(BarRules, SwitchingAndTakingOff) {
    // Single glass on the way offers the Georgian bars.
    auto walk = GetParam()->walk(Stage::glass, "onVillaClicked", "onVilla2Clicked",
                                 &RoomS::_BedroomSelected);
    // The walk stops at the glass step because the glass pressed there decides whether the
    // Georgian buttons are active at the bars step. The three forward presses then lead on past
    // trims and mesh.
    for (const char* p : {"onSingleGlassClicked", "_forwardFromGlassPanel", "_forwardFromTrimPanel",
                          "_forwardFromMeshPanel"})
        walk->press(p);
    auto& f = walk->f();
    auto& c = walk->c();
    // Read before the grill is pressed, as the live window must leave the message exactly as it
    // was, whichever state that is.
    const bool messageBefore = f._messageMesh->activeFlag();
    walk->press("onSingleGeorgianClicked");
    // Compared with a string of the list's own length, so the check covers every entry without
    // fixing how many there are.
    EXPECT_EQ(walk->shownOf(f.SingleGeorgianCasement),
              std::string(f.SingleGeorgianCasement.size(), '1'));
    EXPECT_EQ(walk->text(c._DynamicBarJourneyText), "SingleBar");
    EXPECT_NE(f.SingleGeorgian->color, white);
    walk->press("onGrillClicked");
    EXPECT_EQ(walk->shownOf(f.SingleGeorgianCasement),
              std::string(f.SingleGeorgianCasement.size(), '0'));
    // Three grill objects from different models stand for the rest: the grill goes on beyond the
    // villa that was picked.
    for (auto* g : {f._grillMesh, f._grillMeshVilla2_1, f._grillMeshVilla4_2})
        EXPECT_TRUE(g->activeFlag());
    // For the room window the message must be off whatever it was before; for the live window it
    // must equal the value saved above.
    EXPECT_EQ(f._messageMesh->activeFlag(),
              GetParam()->grillHidesMeshMessage ? false : messageBefore);
    EXPECT_EQ(walk->text(c._SelectedBarJourneyText), "Grill");
    EXPECT_EQ(f.SingleGeorgian->color, white);
    // Both flags are checked because a single-bar flag left set would make the next press on
    // single bars act as a second press.
    EXPECT_TRUE(f._AlreadyGrillClicked);
    EXPECT_FALSE(f._AlreadySingleBarClicked);
    // Switches from grill to double bars, the other direction from the first switch, so the grill
    // has to be cleared by a Georgian button as well.
    walk->press("onDoubleGeorgianClicked");
    EXPECT_FALSE(f._grillMesh->activeFlag());
    EXPECT_EQ(walk->shownOf(f.DoubleGeorgianCasement),
              std::string(f.DoubleGeorgianCasement.size(), '1'));
    // The second press on the same kind takes it off, and both labels go back to "None".
    walk->press("onDoubleGeorgianClicked");
    EXPECT_EQ(walk->shownOf(f.DoubleGeorgianCasement),
              std::string(f.DoubleGeorgianCasement.size(), '0'));
    EXPECT_EQ(walk->text(c._SelectedBarJourneyText), "None");
    EXPECT_EQ(walk->text(c._DynamicBarJourneyText), "None");
    // Position 3 is the bars marker, true again now that nothing is chosen; null for the live
    // window.
    if (bool* marker = GetParam()->markers(*walk)[3]) {
        EXPECT_TRUE(*marker);
    }
    EXPECT_EQ(f.grill->color, white);
    EXPECT_EQ(f.DoubleGeorgian->color, white);
}

INSTANTIATE_TEST_SUITE_P(Both, BarRules, testing::ValuesIn(kBoth),
                         [](const auto& info) { return std::string(info.param->name); });

// Handles: the colour button writes all three texts and puts its style on the window.
struct HandleCase {
    const char* family;
    const char* model;
    const char* style;
    // A full button name, except in the patio row, where it is the part that follows
    // Customiser::patio.
    const char* colour; // after the patio prefix for the patio row
    // Indexes both _HandleColorTypes and Customiser::types. The value 4 also means patio and makes
    // the test build the button's name.
    int styleIndex;
    // The text of the selected label, which both customisers write alike. It is separate from
    // types, as its letters can differ: style 1 is "Flush" here and "FLUSH" in the room window's
    // dynamic text.
    const char* word;
    const char* colourWord;
    // The position in _colors of the material that the button has to put on the handles.
    int colourIndex;
    // A pointer to member, so a row can name the list its style paints without having a scene at
    // hand; the test applies it to the scene it has built.
    Objects UpvcWindowOptionFields::*targets;
    bool tiltTurnShown;
    bool offsetShown;
    // Handles in _HandleComb1 come in threes, so group 2 is the entries 6, 7 and 8.
    int combGroup; // the group of _HandleComb1 on show, -1 none
};

// One colour button per row, run for both customisers.
class HandlesTable : public testing::TestWithParam<std::tuple<const Customiser*, HandleCase>> {};

TEST_P(HandlesTable, ColourButtonsPaintAndShowTheirStyle) {
    const auto& [cust, c] = GetParam();
    auto walk = cust->walk(Stage::handles, c.family, c.model, &RoomS::_BedroomSelected);
    auto& f = walk->f();
    auto& ctl = walk->c();
    // Taken before the style is pressed, so the next check compares with the real earlier text and
    // does not assume what it was.
    const std::string typeBefore = walk->text(ctl._DynamicHandleJourneyText);
    walk->press(c.style);
    // The style alone changes no text: the type is saved with its colour.
    EXPECT_EQ(walk->text(ctl._DynamicHandleJourneyText), typeBefore);
    // The press on a style opens the colour panel and that style's own set of buttons; the colour
    // button pressed below belongs to that set.
    EXPECT_TRUE(f._HandleColorPanel->activeFlag());
    EXPECT_TRUE(f._HandleColorTypes[size_t(c.styleIndex)]->activeFlag());
    // Kept in a named string because press() takes a pointer into it, which must stay valid for
    // the whole call.
    const std::string colour =
        c.styleIndex == 4 ? std::string(cust->patio) + c.colour : std::string(c.colour);
    walk->press(colour.c_str());
    EXPECT_EQ(walk->text(ctl._DynamicHandleJourneyText), cust->types[size_t(c.styleIndex)]);
    EXPECT_EQ(walk->text(ctl._SelectedHandleJourneyText), c.word);
    EXPECT_EQ(walk->text(ctl._DynamicHandleColorJourneyText), c.colourWord);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE((f.*c.targets).empty());
    // Materials are compared as the same object, so a copy in an equal colour would fail.
    for (auto* o : f.*c.targets)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(),
                  f._colors[size_t(c.colourIndex)]);
    EXPECT_EQ(cust->tiltTurn(*walk, 0)->activeFlag(), c.tiltTurnShown);
    EXPECT_EQ(cust->tiltTurn(*walk, 1)->activeFlag(), c.tiltTurnShown);
    // Looks at the first four entries alone. A list shorter than four gives a shorter string and
    // fails in either case.
    EXPECT_EQ(walk->shownOf(cust->villa2Handles(*walk)).substr(0, 4),
              c.offsetShown ? "1111" : "0000");
    std::set<int> group;
    // For combGroup 4 this gives 12, 13 and 14. With -1 the set stays empty and the pattern is all
    // zeros, so no handle of the list may be on show.
    if (c.combGroup >= 0)
        group = {3 * c.combGroup, 3 * c.combGroup + 1, 3 * c.combGroup + 2};
    EXPECT_EQ(walk->shownOf(f._HandleComb1), pattern(f._HandleComb1.size(), group));
    // A pick is never replaced by the family's default.
    walk->press("_forwardFromHandlePanel");
    EXPECT_EQ(walk->text(ctl._DynamicHandleJourneyText), cust->types[size_t(c.styleIndex)]);
    EXPECT_EQ(walk->text(ctl._DynamicHandleColorJourneyText), c.colourWord);
}

using F = UpvcWindowOptionFields;

// The combination groups 0 to 4 belong to the styles 0, 1, 2, 4 and 5 in turn, so group and style
// index differ from patio on. The D-line style has two rows because its two colour buttons write
// different words, "DLine" and "Dline".
INSTANTIATE_TEST_SUITE_P(
    Colours, HandlesTable,
    testing::Combine(testing::ValuesIn(kBoth),
                     testing::Values(HandleCase{"onTiltTurnClicked", "ontiltturn1Clicked",
                                                "onInlineClicked", "onInline2Clicked", 0, "Inline",
                                                "BLACK", 3, &F::_HandleMatinline, true, false, 0},
                                     HandleCase{"onSlidingWindowClicked", "onsliding1Clicked",
                                                "onFlushClicked", "onFlush1Clicked", 1, "Flush",
                                                "GOLD", 1, &F::_HandleMatFlush, false, false, 1},
                                     HandleCase{"onCombinationClicked", "oncomb1Clicked",
                                                "onPullClicked", "onPull2Clicked", 2, "PULL",
                                                "CHROME", 0, &F::_HandleMatPull, false, false, 2},
                                     HandleCase{"onCombinationClicked", "oncomb1Clicked",
                                                "onPatioFlushClicked", "3Clicked", 4, "PATIO",
                                                "WHITE", 2, &F::_HandleMatPatio, false, false, 3},
                                     HandleCase{"onSlidingWindowClicked", "onsliding4Clicked",
                                                "onDLineClicked", "onDLine1Clicked", 5, "DLine",
                                                "GOLD", 1, &F::_HandleMatDline, false, false, 4},
                                     HandleCase{"onSlidingWindowClicked", "onsliding4Clicked",
                                                "onDLineClicked", "onDline2Clicked", 5, "Dline",
                                                "CHROME", 0, &F::_HandleMatDline, false, false, 4},
                                     HandleCase{"onVillaClicked", "onVilla2Clicked",
                                                "onOffsetClicked", "onOffset4Clicked", 8, "Offset",
                                                "BLACK", 3, &F::_HandleMat, false, true, -1})),
    CaseName());

// Rules about several handle presses in a row, run once per customiser.
class HandleRules : public testing::TestWithParam<const Customiser*> {};

TEST_P(HandleRules, StylesWithoutHandlesChangeNothing) {
    auto walk = GetParam()->walk(Stage::handles, "onSlidingWindowClicked", "onsliding1Clicked",
                                 &RoomS::_BedroomSelected);
    auto& f = walk->f();
    // A flush handle in chrome is chosen first, so that there is a text, a shown group and an open
    // colour panel that the calls below could disturb.
    walk->press("onFlushClicked");
    walk->press("onFlush2Clicked");
    const std::string comb = walk->shownOf(f._HandleComb1);
    using C = talvero::choices::UpvcWindowChoices;
    // Three style handlers and three colour handlers, called directly through member pointers.
    // None of them may touch the choice made above.
    for (void (C::*h)() : {&C::onScrollClicked, &C::onBiFoldClicked, &C::onDSCClicked,
                           &C::onScroll1Clicked, &C::onBiFold2Clicked, &C::onDSC1Clicked})
        (f.*h)();
    EXPECT_EQ(walk->text(walk->c()._DynamicHandleJourneyText), GetParam()->types[1]);
    EXPECT_EQ(walk->text(walk->c()._DynamicHandleColorJourneyText), "CHROME");
    EXPECT_EQ(walk->shownOf(f._HandleComb1), comb);
    EXPECT_TRUE(f._HandleColorTypes[1]->activeFlag());
}

// Uses two different colours on purpose: gold is material 1 and chrome material 0, so if the
// second pick repainted the flush handles, the first loop would see it.
TEST_P(HandleRules, AColourKeepsOnItsOwnStyleWhenAnotherIsChosen) {
    auto walk = GetParam()->walk(Stage::handles, "onSlidingWindowClicked", "onsliding1Clicked",
                                 &RoomS::_BedroomSelected);
    auto& f = walk->f();
    walk->press("onFlushClicked");
    walk->press("onFlush1Clicked");
    walk->press("onPullClicked");
    walk->press("onPull2Clicked");
    for (auto* o : f._HandleMatFlush)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(), f._colors[1]);
    for (auto* o : f._HandleMatPull)
        EXPECT_EQ(o->getComponent<platform::Renderer>()->material(), f._colors[0]);
}

// Named by the customiser alone, as in the other suites without a table.
INSTANTIATE_TEST_SUITE_P(Both, HandleRules, testing::ValuesIn(kBoth),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
