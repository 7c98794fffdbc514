/*
 * Drives the aluminium customiser through its buttons and checks what the window, handle, glass
 * and mesh steps offer, show and write. Apart from the material test, which calls
 * M::HandleMaterialAssign on a small object tree of its own, each test builds an
 * AluminiumRoomWorld for one room, brings it to the state it needs and reads the fields of M and
 * the flags of S. The number given to forwardTo is how many steps are passed: 3 stands in the
 * handle step, 4 in glass, 5 in mesh. No world is shared between tests or loop turns, so no choice
 * leaks from one case into the next.
 */
#include "customise/room_window/RoomWindowWorld.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using room_window_testing::AluminiumRoomWorld;
using room_window_testing::S;
using M = talvero::stepsManager_AL;
using platform::Material;
using platform::Renderer;

const platform::Color white = platform::Color::white();

// Gives one character per entry in list order, so a whole row of buttons can be compared at once:
// three entries with just the middle one active give "010". A null entry counts as '0' instead of
// being dereferenced.
std::string shownOf(const M::Objects& list) {
    std::string s;
    for (auto* o : list)
        s += o && o->activeFlag() ? '1' : '0';
    return s;
}

// An empty list gives false whichever state is asked for, so a check on a list that was never
// filled fails instead of passing for lack of entries. Unlike shownOf, this needs entries that are
// not null.
bool allShown(const M::Objects& list, bool shown) {
    for (auto* o : list)
        if (o->activeFlag() != shown)
            return false;
    return !list.empty();
}

// A handle with a part, an inactive part and a part that keeps its own look.
TEST(HandleMaterialAssign, PaintsActiveRenderersExceptTheTaggedOnes) {
    // The tree separates the cases: lever is a plain child, hidden is switched off itself, under
    // is off just through its parent, rose carries the tag, and screw hangs below the tagged
    // object without a tag of its own.
    testing_support::TestWorld world;
    auto before = Material::make("before");
    auto after = Material::make("after");
    auto& handle = world->createObject("handle");
    handle.addComponent<Renderer>(platform::MeshKind::Box, before);
    auto& lever = world->createObject("lever", &handle);
    lever.addComponent<Renderer>(platform::MeshKind::Box, before);
    auto& hidden = world->createObject("hidden", &handle);
    hidden.addComponent<Renderer>(platform::MeshKind::Box, before);
    hidden.setActive(false);
    auto& under = world->createObject("under hidden", &hidden);
    under.addComponent<Renderer>(platform::MeshKind::Box, before);
    auto& rose = world->createObject("rose", &handle);
    rose.addComponent<Renderer>(platform::MeshKind::Box, before);
    rose.setTag("IgnoreHandleMat");
    auto& onRose = world->createObject("screw", &rose);
    onRose.addComponent<Renderer>(platform::MeshKind::Box, before);

    // The null entry stands for an empty slot in a handle list, which the call has to step over.
    // Every renderer starts with the same material, so one that still has it afterwards was left
    // alone.
    M::HandleMaterialAssign({&handle, nullptr}, after);
    EXPECT_EQ(handle.getComponent<Renderer>()->material(), after);
    EXPECT_EQ(lever.getComponent<Renderer>()->material(), after);
    EXPECT_EQ(hidden.getComponent<Renderer>()->material(), before);
    // This object's own flag was never cleared, so the result depends on the whole parent chain
    // being active and not on the object's flag alone.
    EXPECT_EQ(under.getComponent<Renderer>()->material(), before);
    EXPECT_EQ(rose.getComponent<Renderer>()->material(), before);
    // Only the tagged object's own renderer keeps its look.
    EXPECT_EQ(onRose.getComponent<Renderer>()->material(), after);
}

// A colour button: its texts, its family's handles shown and coloured, the other two hidden.
struct ColourCase {
    const char* family;
    const char* model;
    // The style and colour fields name the two buttons pressed in turn: the first opens the colour
    // panel, the second makes the choice.
    const char* style;
    const char* colour;
    // The saved text, which is also the value sent as HandleType. It can differ from the word
    // shown to the user: the casement rows save "OffSet" and show "Offset".
    const char* type;
    const char* word;
    const char* colourWord;
    // Index into M::_colors; the rows use 0 for White, 1 for Black and 2 for Titanium.
    size_t colourIndex;
    int list; // 0 sliding flush, 1 casement offset, 2 tilt & turn straight
};

class ALColours : public testing::TestWithParam<ColourCase> {};

TEST_P(ALColours, ShowOneListAndHideTheOtherTwo) {
    const ColourCase& c = GetParam();
    AluminiumRoomWorld w;
    w.forwardTo(3, c.family, c.model);
    M& m = w.m();
    // The order has to match ColourCase::list, which serves both as the index here and as the
    // position of the active entry in _HandleColorTypes.
    const std::vector<const M::Objects*> lists{&m._slidingHandles.sliderWindowFlushHandle.handles,
                                               &m._casementHandles.offsetHandle.handles,
                                               &m._tiltTurnHandles.straightHandle.handles};
    // Read after the handle step is entered and before the style is pressed, so the comparison
    // below covers the style press alone.
    const std::string typeBefore = m._DynamicHandleJourneyText->text;
    w.press(c.style);
    EXPECT_TRUE(m._HandleColorPanel->activeFlag());
    // Builds the expected row from the list number: list 1 turns "000" into "010", meaning that
    // the casement colours are open and the other two sets are closed.
    EXPECT_EQ(shownOf(m._HandleColorTypes), std::string(3, '0').replace(size_t(c.list), 1, "1"));
    // The style alone saves nothing: the type goes with its colour.
    EXPECT_EQ(m._DynamicHandleJourneyText->text, typeBefore);
    w.press(c.colour);
    EXPECT_EQ(m._DynamicHandleJourneyText->text, c.type);
    EXPECT_EQ(m._SelectedHandleJourneyText->text, c.word);
    EXPECT_EQ(m._DynamicHandleColorJourneyText->text, c.colourWord);
    EXPECT_FALSE(m._noHandleSelected);
    // Checks all three lists on each run, because showing the right handles is half of the rule
    // and hiding the others is the rest.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(allShown(*lists[size_t(i)], i == c.list));
    }
    for (auto* o : *lists[size_t(c.list)])
        EXPECT_EQ(o->getComponent<Renderer>()->material(), m._colors[c.colourIndex]);
    // Leaving the step keeps the choice: no default replaces it.
    w.press("_forwardFromHandlePanel");
    // Leaving the step without a choice would write the family's default, so an unchanged text
    // shows that the colour press was recorded as a choice.
    EXPECT_EQ(m._DynamicHandleJourneyText->text, c.type);
    EXPECT_EQ(w.events().back().values, (platform::AnalyticsValues{{"HandleType", c.type}}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ALColours,
    testing::Values(ColourCase{"onSlidingWindowClicked", "onsliding2Clicked", "onFlushClicked",
                               "onSliderFlush2Clicked", "Flush", "Flush", "Black", 1, 0},
                    ColourCase{"onCasementWindowClicked", "oncasement3Clicked", "onOffsetClicked",
                               "Offset3Clicked", "OffSet", "Offset", "Titanium", 2, 1},
                    ColourCase{"onCasementWindowClicked", "oncasement1Clicked", "onOffsetClicked",
                               "OffSet1Clicked", "OffSet", "Offset", "White", 0, 1},
                    ColourCase{"onTiltTurnClicked", "ontiltturn3Clicked", "StraightClicked",
                               "Straigh2Clicked", "Straight", "Straight", "Black", 1, 2}));

TEST(ALHandles, TheStyleOfTheFamilyIsTheOnlyOneOffered) {
    for (auto [family, model, style] :
         {std::tuple{"onSlidingWindowClicked", "onsliding1Clicked", 0},
          std::tuple{"onCasementWindowClicked", "oncasement1Clicked", 1},
          std::tuple{"onTiltTurnClicked", "ontiltturn1Clicked", 2}}) {
        SCOPED_TRACE(model);
        AluminiumRoomWorld w;
        w.forwardTo(3, family, model);
        // The tuple's last value is the position of the one active style button: 2 for tilt and
        // turn gives "001".
        EXPECT_EQ(shownOf(w.m()._handlesType), std::string(3, '0').replace(size_t(style), 1, "1"));
    }
}

// Glass: which panes show and with which look; frosted is single panes frosted.
TEST(ALGlass, EachChoiceShowsItsPanesAndFrostedDoesNotStick) {
    // The bathroom is needed here because the frosted button is not offered in the bedroom or the
    // kitchen.
    AluminiumRoomWorld w(&S::_BathroomSelected);
    w.forwardTo(4, "onCasementWindowClicked", "oncasement1Clicked");
    M& m = w.m();
    const auto& g = m._glasses;
    ASSERT_TRUE(w.shown(m.FrostedGlass));
    EXPECT_FALSE(w.shown(m.TripleGlass));
    w.press("onFrostedClicked");
    EXPECT_EQ(m._DynamicGlassJourneyText->text, "Frosted");
    EXPECT_TRUE(allShown(g.singleGlass, true));
    EXPECT_TRUE(allShown(g.doubleGlass, false));
    for (auto* o : g.singleGlass)
        EXPECT_EQ(o->getComponent<Renderer>()->material(), g.frostedGlassMat);
    // White is the tint of a button that is not chosen; any other colour marks the chosen one.
    EXPECT_NE(m.FrostedGlass->getComponent<platform::Image>()->color, white);
    w.press("onDoubleGlassClicked");
    EXPECT_TRUE(allShown(g.singleGlass, false));
    EXPECT_TRUE(allShown(g.doubleGlass, true));
    // The single panes keep the frosted material while they are hidden behind the double choice.
    // Pressing single glass therefore has to put the normal material back, which the last loop of
    // this test checks.
    EXPECT_EQ(g.singleGlass[0]->getComponent<Renderer>()->material(), g.frostedGlassMat);
    EXPECT_EQ(m.FrostedGlass->getComponent<platform::Image>()->color, white);
    w.press("onSingleGlassClicked");
    EXPECT_EQ(m._SelectedGlassJourneyText->text, "Single");
    EXPECT_TRUE(allShown(g.singleGlass, true));
    EXPECT_TRUE(allShown(g.doubleGlass, false));
    for (auto* o : g.singleGlass)
        EXPECT_EQ(o->getComponent<Renderer>()->material(), g.normalGlassMat);
}

TEST(ALGlass, FrostedIsOfferedInTheBathroomOnly) {
    for (auto [room, offered] :
         {std::pair{&S::_BathroomSelected, true}, std::pair{&S::_BedroomSelected, false},
          std::pair{&S::_KitchenSelected, false}}) {
        // The room goes in through the constructor, so each turn needs a world of its own.
        AluminiumRoomWorld w(room);
        w.forwardTo(4, "onSlidingWindowClicked", "onsliding1Clicked");
        EXPECT_EQ(w.shown(w.m().FrostedGlass), offered);
        EXPECT_FALSE(w.shown(w.m().TripleGlass));
    }
}

// Mesh: normal is a kind of its own, pull-down and pleated replace each other.
TEST(ALMesh, KindsSwitchAndComeOffWithTheirTexts) {
    AluminiumRoomWorld w;
    w.forwardTo(5, "onCasementWindowClicked", "oncasement2Clicked");
    M& m = w.m();
    EXPECT_TRUE(w.shown(m._PullDownMesh));
    EXPECT_TRUE(w.shown(m._pleatedMesh));
    EXPECT_FALSE(w.shown(m._NormalMesh));
    EXPECT_FALSE(w.shown(m._messageMesh));
    w.press("onPullDownMeshClicked");
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "PullDown");
    EXPECT_TRUE(allShown(m._pullDownMeshes, true));
    // The count is 1 with a mesh fitted and returns to 0 once the mesh is taken off again, as the
    // end of this test checks.
    EXPECT_EQ(m.meshClickCount, 1);
    w.press("onPleatedMeshClicked");
    EXPECT_EQ(m._SelectedMeshJourneyText->text, "Pleated");
    EXPECT_TRUE(allShown(m._pullDownMeshes, false));
    EXPECT_TRUE(allShown(m._pleatedMeshes, true));
    EXPECT_EQ(m._pulldownMeshImg->color, white);
    EXPECT_NE(m._pleatedlMeshImg->color, white);
    // A second press on the kind already fitted works as a switch: it hides the mesh, sets both
    // texts to "None" and raises _noMeshSelected.
    w.press("onPleatedMeshClicked");
    EXPECT_EQ(m._SelectedMeshJourneyText->text, "None");
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "None");
    EXPECT_TRUE(allShown(m._pleatedMeshes, false));
    EXPECT_TRUE(m._noMeshSelected);
    EXPECT_EQ(m.meshClickCount, 0);
}

TEST(ALMesh, SlidingThreeOffersTheNormalMeshAlone) {
    AluminiumRoomWorld w;
    w.forwardTo(5, "onSlidingWindowClicked", "onsliding3Clicked");
    M& m = w.m();
    EXPECT_TRUE(w.shown(m._NormalMesh));
    // Joined with ||, so the check fails as soon as one of the three other mesh buttons is shown.
    EXPECT_FALSE(w.shown(m._PullDownMesh) || w.shown(m._pleatedMesh) || w.shown(m._slidingMesh));
    w.press("onNormalMeshClicked");
    EXPECT_TRUE(allShown(m._normalMeshes, true));
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "Normal");
    w.press("onNormalMeshClicked");
    EXPECT_TRUE(allShown(m._normalMeshes, false));
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "None");
}

// The catalogue: each model's texts, flag, family and mesh offer.
struct ModelCase {
    const char* family;
    const char* model;
    // The label seen while still in the window step. It is not always the text saved on leaving:
    // "Tilt 3" here goes with "Tilt&Turn3" in journey.
    const char* text;
    // Pointers to members let one test body read a different flag for each row, here in S and for
    // familyFlag in M.
    bool S::*flag;
    const char* journey;
    bool M::*familyFlag;
    // Pleated and pull-down share one value because they are offered together. If both values are
    // false, the step has no mesh to offer and the message takes its place.
    bool pleatedAndPullDown, normal;
};

class ALCatalogue : public testing::TestWithParam<ModelCase> {};

TEST_P(ALCatalogue, AModelButtonPutsItsModelInTheRoom) {
    const ModelCase& c = GetParam();
    // The world starts with _Casement5Sel already set. In four of the five rows another model is
    // pressed, so the count of 1 below holds just when that press also clears the old flag.
    AluminiumRoomWorld w(&S::_BedroomSelected, [](S& s) { s._Casement5Sel = true; });
    w.press("_forwardFromColorPanel");
    w.press(c.family);
    w.press(c.model);
    M& m = w.m();
    EXPECT_EQ(m.windowTypeText->text, c.text);
    EXPECT_TRUE(w.flags().*c.flag);
    // Each bool adds 0 or 1, so the sum catches a second flag left set, which looking at the row's
    // own flag would miss.
    int flagsSet = 0;
    for (bool S::*f : {&S::_Casement1Sel, &S::_Casement2Sel, &S::_Casement3Sel, &S::_Casement4Sel,
                       &S::_Casement5Sel, &S::_TandT1Sel, &S::_TandT2Sel, &S::_TandT3Sel,
                       &S::_Sliding1Sel, &S::_Sliding2Sel, &S::_Sliding3Sel, &S::_Sliding4Sel})
        flagsSet += w.flags().*f;
    EXPECT_EQ(flagsSet, 1);
    EXPECT_TRUE(m.*c.familyFlag);
    EXPECT_EQ(m.isCasementWindowSelected + m.isTiltTurnWindowSelected + m.isSlidingWindowSelected,
              1);
    // Counts the windows in the same way: the picked one has to replace whichever was in the room
    // before, not join it.
    int windowsShown = 0;
    for (auto* o : {m._casementWindow1, m._casementWindow2, m._casementWindow3, m._casementWindow4,
                    m._casementWindow5, m._tiltTurnWindow1, m._tiltTurnWindow2, m._tiltTurnWindow3,
                    m._slidingWindow1, m._slidingWindow2, m._slidingWindow3, m._slidingWindow4})
        windowsShown += w.shown(o);
    EXPECT_EQ(windowsShown, 1);
    // What the mesh step will offer.
    EXPECT_EQ(m._pleatedMesh->activeFlag(), c.pleatedAndPullDown);
    // The mesh step has not been opened yet. Its buttons are already set by the model press, so a
    // change to the model handlers can alter what a later step offers.
    EXPECT_EQ(m._PullDownMesh->activeFlag(), c.pleatedAndPullDown);
    EXPECT_EQ(m._NormalMesh->activeFlag(), c.normal);
    EXPECT_FALSE(m._slidingMesh->activeFlag());
    // Tilt 3 and Sliding 4 have neither kind, so for them the message is active; for the other
    // rows it has to be off.
    EXPECT_EQ(m._messageMesh->activeFlag(), !c.pleatedAndPullDown && !c.normal);
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(m._SelectedWindowJourneyText->text, c.journey);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ALCatalogue,
    testing::Values(
        ModelCase{"onCasementWindowClicked", "oncasement1Clicked", "Casement1", &S::_Casement1Sel,
                  "Casement1", &M::isCasementWindowSelected, true, false},
        ModelCase{"onCasementWindowClicked", "oncasement5Clicked", "Casement5", &S::_Casement5Sel,
                  "Casement5", &M::isCasementWindowSelected, true, false},
        ModelCase{"onTiltTurnClicked", "ontiltturn3Clicked", "Tilt 3", &S::_TandT3Sel, "Tilt&Turn3",
                  &M::isTiltTurnWindowSelected, false, false},
        ModelCase{"onSlidingWindowClicked", "onsliding3Clicked", "Sliding 3", &S::_Sliding3Sel,
                  "Sliding3", &M::isSlidingWindowSelected, false, true},
        ModelCase{"onSlidingWindowClicked", "onsliding4Clicked", "Sliding 4", &S::_Sliding4Sel,
                  "Sliding4", &M::isSlidingWindowSelected, false, false}));

// What the window step offers in each room, by the order of the model buttons.
TEST(ALRooms, EachRoomOffersItsModelsAndPlacesThem) {
    struct Case {
        bool S::*room;
        // Expected result of shownOf for the twelve model buttons, one character each.
        const char* models;
        const char* category;
        const char* saved;
        // The room's slot in the position lists, with the drawing room at 0 and the kitchen at 3.
        // It does not follow the order of the rows below.
        int index;
    };
    for (const Case& c :
         {Case{&S::_BedroomSelected, "111011111111", "Bedroom", "Bedroom", 1},
          Case{&S::_BathroomSelected, "100101111000", "Bathroom", "Bathroom", 2},
          Case{&S::_KitchenSelected, "110011011001", "Kitchen", "Kitchen", 3},
          Case{&S::_DrawingRoomSelected, "111011111111", "DrawingRoom", "Drawing", 0}}) {
        SCOPED_TRACE(c.category);
        AluminiumRoomWorld w(c.room);
        M& m = w.m();
        EXPECT_EQ(m._customisedWindowCategory, c.category);
        EXPECT_EQ(m._selectedEnvironment->text, c.saved);
        // The comparison is exact: the window is expected to stand on the stored position itself,
        // already before the first button is pressed.
        EXPECT_EQ(m._casement3Pos[size_t(c.index)],
                  m._casementWindow3->transform().localPosition());
        w.press("_forwardFromColorPanel");
        EXPECT_EQ(shownOf(m.WindowTypeSelections), c.models);
        // The three family buttons stay on offer in all four rooms; what differs between rooms is
        // the models.
        EXPECT_EQ(shownOf(m.windowSelections), "111");
    }
}

TEST(ALRooms, TheKitchenLeavesTiltTwoWhereItStands) {
    AluminiumRoomWorld w(&S::_KitchenSelected);
    M& m = w.m();
    // Slot 3 is the kitchen's. Tilt 2 must not take its stored position there, while Tilt 3 on the
    // next line does, which shows that the room's placing has run.
    EXPECT_NE(m._tiltTurn2Pos[3], m._tiltTurnWindow2->transform().localPosition());
    EXPECT_EQ(m._tiltTurn3Pos[3], m._tiltTurnWindow3->transform().localPosition());
}

} // namespace
